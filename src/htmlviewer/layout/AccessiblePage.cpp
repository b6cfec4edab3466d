/*
 * Builds what a screen reader reads from a laid-out page. All text sections are joined into one
 * UTF-16 text, and pieces_ maps each section's document positions to offsets in that text. Each
 * Tab stop that has a link becomes an entry whose name comes from its text, its pictures, its
 * caption or its URL. OffsetOf and PositionOf both binary-search pieces_, whose offsets rise as
 * sections are appended. The constructor fills pieces_ before it resolves links, because link
 * offsets go through OffsetOf.
 */
#include "htmlviewer/layout/AccessiblePage.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/ImageObj.h"
#include "htmlviewer/layout/TextSection.h"

namespace htmlviewer {
namespace {

constexpr size_t MaxCaption = 160;  // a caption is read as a name: a whole paragraph would not do

// 0xA0, the no-break space, also counts as blank.
bool IsBlank(char16_t ch) { return ch == u' ' || ch == u'\n' || ch == u'\t' || ch == u'\r' || ch == 0xA0; }

// Runs of blanks become one space; none is left at either end.
std::u16string Collapsed(std::u16string_view text, size_t limit = std::u16string::npos) {
  std::u16string out;
  for (const char16_t ch : text) {
    // limit caps the output length, collapsed spaces included; a trailing space is then dropped,
    // so a capped result can be one short of limit. For example, "  a \n b " becomes "a b".
    if (out.size() >= limit) break;
    if (!IsBlank(ch)) out += ch;
    else if (!out.empty() && out.back() != u' ') out += u' ';
  }
  if (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

char16_t ReadAs(char16_t ch) {
  // Each character maps to exactly one character, so text_ keeps one character per section
  // position and OffsetOf stays a plain subtraction.
  if (IsPlaceholder(ch)) return u' ';
  return ch == LineBreakChar ? u'\n' : ch;
}

// The ALT (or else the TITLE) of each picture among a link's characters.
std::u16string PictureNames(const TFocusItem& item) {
  std::u16string names;
  for (const TLinkSpan& span : item.Spans)
    for (int32_t i = span.First - span.Section->StartCurs; i < span.End - span.Section->StartCurs; ++i) {
      if (span.Section->Buff[i] != ImageChar) continue;
      const TFloatingObj* object = span.Section->ObjectAt(i);
      const TImageObj* image = object ? object->AsImage() : nullptr;
      if (!image) continue;
      // Alt is used first and Title only when Alt is empty; a picture with neither adds nothing.
      const std::string& name = !image->Alt.empty() ? image->Alt : image->Title;
      if (name.empty()) continue;
      if (!names.empty()) names += u' ';
      names += common::Win1252ToUtf16(name);
    }
  return Collapsed(names);
}

// The section's characters after a link's last span, up to the next link or the section's end.
std::u16string CaptionAfter(const TLinkSpan& last, const std::u16string& text, int32_t offset) {
  const TSection& section = *last.Section;
  int32_t end = section.EndPos();
  for (const TFontRun& run : section.Fonts) {
    const int32_t start = section.StartCurs + run.Pos;
    // The caption stops at the first link-font run, in Fonts order, that starts at or after the
    // link's end.
    if (start >= last.End && run.Font->IsLink()) {
      end = start;
      break;
    }
  }
  // The length is counted in document positions from last.End, while offset is in text_; the two
  // agree because characters within a section map one to one. substr stops at the text's end.
  return Collapsed(std::u16string_view(text).substr(static_cast<size_t>(offset), static_cast<size_t>(end - last.End)),
                   MaxCaption);
}

}  // namespace

TAccessiblePage::TAccessiblePage(const TSectionList& document, const TFocusOrder& order) {
  for (const TTextPlace& place : document.TextSections()) {
    const TSection* section = place.Section;
    if (section->Buff.empty()) continue;
    // This separating line end belongs to no document position, which is why each piece keeps its
    // own Offset.
    if (!text_.empty() && text_.back() != u'\n') text_ += u'\n';  // a section after a BR starts on a line already
    // For example, sections at position 0 with 5 characters and at position 5 with 3 characters
    // give the pieces (0,0,5) and (5,6,3), since the line end takes offset 5.
    pieces_.push_back({section->StartCurs, static_cast<int32_t>(text_.size()), static_cast<int32_t>(section->Buff.size())});
    for (const char16_t ch : section->Buff) text_ += ReadAs(ch);
  }
  for (size_t i = 0; i < order.Items().size(); ++i) {
    const TFocusItem& item = order.Items()[i];
    // Item keeps the stop's index in order.Items(), so LinkOfItem can still find the link after
    // the sort below.
    if (!item.Link || item.Spans.empty()) continue;
    TAccessibleLink link;
    link.Item = static_cast<int>(i);
    link.Url = item.Link->Url;
    link.TextStart = OffsetOf(item.Spans.front().First);
    link.TextEnd = OffsetOf(item.Spans.back().End);
    for (const TLinkSpan& span : item.Spans) {
      const int32_t from = OffsetOf(span.First);
      link.Name += std::u16string_view(text_).substr(static_cast<size_t>(from), static_cast<size_t>(OffsetOf(span.End) - from));
      // A space after each span keeps words from separate spans apart; Collapsed later removes
      // doubled and trailing spaces.
      link.Name += u' ';
    }
    link.Name = Collapsed(link.Name);
    link.Caption = CaptionAfter(item.Spans.back(), text_, link.TextEnd);
    if (link.Name.empty()) link.Name = PictureNames(item);
    if (link.Name.empty()) link.Name = link.Caption;
    if (link.Name.empty()) link.Name = common::Win1252ToUtf16(link.Url);
    links_.push_back(std::move(link));
  }
  // After this sort, indexes into links_ no longer match Tab stop numbers; LinkOfItem maps between
  // the two.
  std::sort(links_.begin(), links_.end(), [](const TAccessibleLink& a, const TAccessibleLink& b) { return a.TextStart < b.TextStart; });
}

int32_t TAccessiblePage::OffsetOf(int32_t position) const {
  auto it = std::upper_bound(pieces_.begin(), pieces_.end(), position, [](int32_t v, const TPiece& p) { return v < p.Position; });
  // Positions before the first piece map to offset 0.
  if (it == pieces_.begin()) return 0;
  --it;
  // With the pieces above, position 6 finds (5,6,3) and gives 6 + 1 = 7. std::min limits a
  // position past a section's end to the offset just after its last character.
  return it->Offset + std::min(position - it->Position, it->Length);
}

int32_t TAccessiblePage::PositionOf(int32_t offset) const {
  auto it = std::upper_bound(pieces_.begin(), pieces_.end(), offset, [](int32_t v, const TPiece& p) { return v < p.Offset; });
  if (it == pieces_.begin()) return 0;
  --it;
  // With the pieces above, offset 5 (the separating line end) finds (0,0,5) and maps to position
  // 5, the end of the first section.
  return it->Position + std::clamp(offset - it->Offset, 0, it->Length);
}

// This is a linear scan; it returns -1 when no link has the given stop.
int TAccessiblePage::LinkOfItem(int item) const {
  for (size_t i = 0; i < links_.size(); ++i)
    if (links_[i].Item == item) return static_cast<int>(i);
  return -1;
}

}  // namespace htmlviewer
