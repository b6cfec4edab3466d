#pragma once
// Undo and redo of the changes made to the question list in a session. A step records only what
// it changed (an entry inserted or removed, a question replaced, a move, a check mark, a caption),
// so undoing a change to one question of a large bank costs no copy of the bank.
#include <string>
#include <vector>

#include "questions/QuestionList.h"

namespace editor {

class TUndoHistory {
public:
  // Recording a step: Begin, then the list changes made through the calls below, then Commit.
  // A step with no changes is dropped. Recording a new step discards what could be redone.
  void Begin(std::string name, int selectionBefore);
  void Insert(questions::TQuestionList& list, size_t index, questions::TQuestionEntry entry);
  void Remove(questions::TQuestionList& list, size_t index);
  void Replace(questions::TQuestionList& list, size_t index, const questions::TMechQuestion& question);
  void Move(questions::TQuestionList& list, size_t from, size_t to);
  void SetChecked(questions::TQuestionList& list, size_t index, bool checked);
  void SetCaption(questions::TQuestionList& list, size_t index, std::string caption);
  // Changes already made to the list by other code: count entries appended from first on.
  void Appended(size_t first, size_t count);
  // documentChange: whether the step changes what a save writes (check marks do not).
  void Commit(int selectionAfter, bool documentChange = true);

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ < steps_.size(); }
  std::string UndoName() const { return CanUndo() ? steps_[position_ - 1].Name : std::string(); }
  std::string RedoName() const { return CanRedo() ? steps_[position_].Name : std::string(); }
  // Each gives the selection to show afterwards and whether the step changed the document.
  struct TResult {
    int Selection = -1;
    bool DocumentChange = false;
  };
  TResult Undo(questions::TQuestionList& list);
  TResult Redo(questions::TQuestionList& list);

  void Clear();
  // The list now matches its file (it was loaded or saved); AtSavedPoint tells when it does again.
  void MarkSaved() { savedAt_ = static_cast<long>(position_); }
  // The list matches its file at no point of the history (a document restored from a recovery copy).
  void MarkUnsaved() { savedAt_ = -1; }
  bool AtSavedPoint() const { return savedAt_ == static_cast<long>(position_); }
  // Changes whenever a step is recorded, undone or redone, or the history is cleared.
  unsigned Revision() const { return revision_; }

private:
  enum TKind { ckInsert, ckRemove, ckReplace, ckMove, ckCheck, ckCaption };
  struct TChange {
    TKind Kind;
    size_t Index = 0, To = 0;
    questions::TQuestionEntry Held{};  // an entry while it is out of the list; a replaced question
    bool Checked = false;
  };
  struct TStep {
    std::string Name;
    std::vector<TChange> Changes;
    int SelectionBefore = -1, SelectionAfter = -1;
    bool DocumentChange = true;
  };

  static void Apply(questions::TQuestionList& list, TChange& change, bool forward);
  void Record(questions::TQuestionList& list, TChange change);

  std::vector<TStep> steps_;
  size_t position_ = 0;  // steps before it are done, steps from it on are undone
  long savedAt_ = 0;     // -1 when no position matches the file
  TStep recording_;
  bool isRecording_ = false;
  unsigned revision_ = 0;
};

}  // namespace editor
