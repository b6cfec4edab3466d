/*
 * Keeps undo and redo for the question list as steps made of small changes that can be reversed.
 * Begin opens a step. Each edit call builds a change, applies it to the list at once through
 * Record and, while a step is open, adds it to that step. Commit files the step at position_ and
 * cuts off the redo tail. Undo replays a step's changes backwards in reverse order and Redo
 * replays them forwards in order, each bumping revision_. savedAt_ marks the position that matches
 * the file.
 */
#include "editor/UndoHistory.h"

#include <utility>

namespace editor {

using questions::TQuestionEntry;
using questions::TQuestionList;

void TUndoHistory::Begin(std::string name, int selectionBefore) {
  // Both selections start at selectionBefore until Commit sets SelectionAfter. A Begin made while
  // a step is still open throws away the unfinished step.
  recording_ = TStep{std::move(name), {}, selectionBefore, selectionBefore, true};
  isRecording_ = true;
}

void TUndoHistory::Commit(int selectionAfter, bool documentChange) {
  if (!isRecording_) return;
  isRecording_ = false;
  // An empty step is dropped before the redo tail is cut and before revision_ moves, so a command
  // that changed nothing leaves redo available.
  if (recording_.Changes.empty()) return;
  recording_.SelectionAfter = selectionAfter;
  recording_.DocumentChange = documentChange;
  steps_.resize(position_);  // what was undone can no longer be redone
  // A saved point among the discarded steps can no longer be reached. For example, saved at 3,
  // undone to 2, then a new step: savedAt_ becomes -1, and AtSavedPoint stays false until the next
  // MarkSaved.
  if (savedAt_ > static_cast<long>(position_)) savedAt_ = -1;
  steps_.push_back(std::move(recording_));
  ++position_;
  ++revision_;
}

// Replacements, check marks and captions swap the value held with the list's, so applying them
// either way is the same; insertions, removals and moves run forwards or backwards.
void TUndoHistory::Apply(TQuestionList& list, TChange& change, bool forward) {
  auto& entries = list.Entries;
  // insert moves Held into the list and remove moves the list's entry into Held, so each change
  // owns the entry exactly while that entry is out of the list.
  auto insert = [&] { entries.insert(entries.begin() + static_cast<long>(change.Index), std::move(change.Held)); };
  auto remove = [&] {
    change.Held = std::move(entries[change.Index]);
    entries.erase(entries.begin() + static_cast<long>(change.Index));
  };
  // to is the entry's final index. Moving from 1 to 3 in [a,b,c,d,e] gives [a,c,d,b,e], and moving
  // back from 3 to 1 restores it.
  auto move = [&](size_t from, size_t to) {
    TQuestionEntry entry = std::move(entries[from]);
    entries.erase(entries.begin() + static_cast<long>(from));
    entries.insert(entries.begin() + static_cast<long>(to), std::move(entry));
  };
  switch (change.Kind) {
    case ckInsert: forward ? insert() : remove(); break;
    case ckRemove: forward ? remove() : insert(); break;
    // Swaps the question objects the pointers point to, not the pointers, so the list entry keeps
    // its own pointer and Held ends up with the other version.
    case ckReplace: std::swap(*entries[change.Index].Question, *change.Held.Question); break;
    case ckMove: forward ? move(change.Index, change.To) : move(change.To, change.Index); break;
    case ckCheck: std::swap(entries[change.Index].Checked, change.Checked); break;
    case ckCaption: std::swap(entries[change.Index].Caption, change.Held.Caption); break;
  }
}

void TUndoHistory::Record(TQuestionList& list, TChange change) {
  // The change is applied even when no step is open; it is then not recorded and cannot be undone.
  Apply(list, change, true);
  if (isRecording_) recording_.Changes.push_back(std::move(change));
}

void TUndoHistory::Insert(TQuestionList& list, size_t index, TQuestionEntry entry) {
  // The 0 is To, which insertions do not use; the entry travels in Held until Apply moves it into
  // the list.
  Record(list, TChange{ckInsert, index, 0, std::move(entry)});
}

// Held starts empty; Apply's remove fills it with the removed entry so that Undo can put it back.
void TUndoHistory::Remove(TQuestionList& list, size_t index) { Record(list, TChange{ckRemove, index}); }

void TUndoHistory::Replace(TQuestionList& list, size_t index, const questions::TMechQuestion& question) {
  TChange change{ckReplace, index};
  // Held carries a copy of the new question; after Apply it carries the old one.
  change.Held.Question = std::make_unique<questions::TMechQuestion>(question);
  Record(list, std::move(change));
}

void TUndoHistory::Move(TQuestionList& list, size_t from, size_t to) {
  // A move to the same place records nothing, so it cannot make an empty step count as a change.
  if (from != to) Record(list, TChange{ckMove, from, to});
}

void TUndoHistory::SetChecked(TQuestionList& list, size_t index, bool checked) {
  // Setting the value it already has records nothing, as SetCaption does below, so a step made
  // only of such calls is dropped at Commit.
  if (list.Entries[index].Checked == checked) return;
  TChange change{ckCheck, index};
  change.Checked = checked;
  Record(list, std::move(change));
}

void TUndoHistory::SetCaption(TQuestionList& list, size_t index, std::string caption) {
  if (list.Entries[index].Caption == caption) return;
  TChange change{ckCaption, index};
  change.Held.Caption = std::move(caption);
  Record(list, std::move(change));
}

void TUndoHistory::Appended(size_t first, size_t count) {
  if (!isRecording_) return;
  // Each appended entry becomes an insertion with an empty Held. Nothing is applied now because
  // the entries are already in the list, and undoing one first removes it, which fills Held for a
  // Redo.
  for (size_t i = 0; i < count; ++i) recording_.Changes.push_back(TChange{ckInsert, first + i});
}

TUndoHistory::TResult TUndoHistory::Undo(TQuestionList& list) {
  // With nothing to undo, the list's own selection comes back and the document counts as
  // unchanged.
  if (!CanUndo()) return {list.ItemIndex, false};
  TStep& step = steps_[--position_];
  ++revision_;
  // Reverse order undoes each change against the list as it stood just after that change, so the
  // stored indices stay valid.
  for (auto change = step.Changes.rbegin(); change != step.Changes.rend(); ++change) Apply(list, *change, false);
  return {step.SelectionBefore, step.DocumentChange};
}

TUndoHistory::TResult TUndoHistory::Redo(TQuestionList& list) {
  if (!CanRedo()) return {list.ItemIndex, false};
  TStep& step = steps_[position_++];
  ++revision_;
  for (TChange& change : step.Changes) Apply(list, change, true);
  return {step.SelectionAfter, step.DocumentChange};
}

void TUndoHistory::Clear() {
  steps_.clear();
  position_ = 0;
  // After Clear, position 0 is the saved point, so the empty history matches the file until
  // MarkUnsaved is called or a step is recorded.
  savedAt_ = 0;
  isRecording_ = false;
  ++revision_;
}

}  // namespace editor
