#pragma once
// What a screen reader is told of a laid-out page: its text in reading order, and its links with
// the names they are read by, each a stop of the Tab order.
#include <cstdint>
#include <string>
#include <vector>

#include "htmlviewer/layout/FocusOrder.h"

namespace htmlviewer {

struct TAccessibleLink {
  int Item = TFocusOrder::PageItself;  // its stop in the Tab order
  std::string Url;
  // Its own text; for a link of pictures only, their ALT or TITLE; failing both, the text that
  // follows it on the page (a button picture before its caption), and at last its URL.
  std::u16string Name;
  // The text that follows it up to the next link or the end of its paragraph, for a host that
  // names links by their caption.
  std::u16string Caption;
  int32_t TextStart = 0, TextEnd = 0;  // its characters in the page's text
};

class TAccessiblePage {
public:
  TAccessiblePage() = default;
  TAccessiblePage(const TSectionList& document, const TFocusOrder& order);

  // Every character of the page's text sections, in page order, one for each document position:
  // pictures and controls read as spaces, line breaks as line ends; paragraphs are set apart by a
  // line end of their own.
  const std::u16string& Text() const { return text_; }
  // From document positions to offsets in Text and back.
  int32_t OffsetOf(int32_t position) const;
  int32_t PositionOf(int32_t offset) const;
  // The links in reading order.
  const std::vector<TAccessibleLink>& Links() const { return links_; }
  // The link of a Tab stop, as an index into Links(); -1 when the stop is none.
  int LinkOfItem(int item) const;

private:
  struct TPiece {
    int32_t Position, Offset, Length;
  };
  std::vector<TPiece> pieces_;  // one per text section with characters
  std::u16string text_;
  std::vector<TAccessibleLink> links_;
};

}  // namespace htmlviewer
