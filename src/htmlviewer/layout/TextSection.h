#pragma once
// A run of inline content — the characters of a paragraph with their font runs, links and images —
// broken into lines for the width between the floats at each line.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/layout/Forms.h"
#include "htmlviewer/layout/ImageObj.h"
#include "htmlviewer/layout/PanelObj.h"
#include "htmlviewer/parse/Attributes.h"
#include "htmlviewer/parse/TextTokens.h"

namespace htmlviewer {

constexpr char16_t ImageChar = 4;      // placeholder of a picture or a panel
constexpr char16_t ControlChar = 2;    // placeholder of a form control
constexpr char16_t LineBreakChar = 8;  // a BR

inline bool IsPlaceholder(char16_t ch) { return ch == ImageChar || ch == ControlChar; }
// Ideographs and the like: a line may break before and after each.
inline bool IsWide(char16_t ch) { return ch > 0x2FFF && !(ch >= 0xDC00 && ch <= 0xDFFF); }
inline bool IsHighSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
// Lower case for searches without regard to case: Latin, Greek and Cyrillic letters.
char16_t FoldCase(char16_t ch);
std::u16string FoldCase(std::u16string_view text);

enum TVShift : uint8_t { vsNone, vsSub, vsSuper };
// May a line break after a character?
enum TBreak : uint8_t { brNo, brYes };

// A font as text is drawn with it: the font, its metrics and the link it belongs to.
class TFontObj {
public:
  TMyFont Font;
  TFontId Id = 0;
  TFontMetrics Metrics;
  int32_t LineHeight = 0;  // height + external leading
  TVShift Shift = vsNone;
  TUrlTarget Link;         // URL empty when the run is not a link
  TLinkFonts LinkFonts;
  std::string Title;       // the TITLE of the element the run belongs to, for a tooltip
  bool IsLink() const { return !Link.Url.empty(); }
  void SetFont(const TMyFont& font, ITextMeasurer& measurer);
  bool SameAs(const TFontObj& other) const;
};

// The characters from Pos on are drawn with Font. Runs share their fonts, so that a page of many
// short runs (a word in bold after each plain one) costs a few bytes per run, not a font each.
struct TFontRun {
  int32_t Pos = 0;
  std::shared_ptr<const TFontObj> Font;
};

struct LineRec {
  int32_t Start = 0;  // first character
  int32_t Count = 0;
  int32_t SpaceAbove = 0, SpaceBelow = 0;
  int32_t LineHeight = 0;
  int32_t Descent = 0;
  int32_t DrawHeight = 0;
  int32_t LineIndent = 0;  // X of the first character relative to the section's X
  int32_t Extra = 0, Spaces = 0;  // justification
  int32_t Used = 0;                // the width of its characters, trailing spaces left out
  int32_t Top = 0;
  int32_t Total() const { return SpaceAbove + LineHeight + SpaceBelow; }
  int32_t Baseline() const { return Top + SpaceAbove + LineHeight - Descent; }
};

// The lines of a text section, in order. Most sections are a single line: that one is kept in the
// list itself, inside the section, so that laying out a page of thousands of sections makes no
// allocation for each (a plain vector costs parse + layout about 2%). Two lines and more lie
// together in an array.
class TLineList {
public:
  LineRec* begin() { return data(); }
  LineRec* end() { return data() + count_; }
  const LineRec* begin() const { return data(); }
  const LineRec* end() const { return data() + count_; }
  LineRec* data() { return count_ > 1 ? more_.data() : &first_; }
  const LineRec* data() const { return count_ > 1 ? more_.data() : &first_; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  LineRec& front() { return *begin(); }
  const LineRec& front() const { return *begin(); }
  LineRec& back() { return end()[-1]; }
  const LineRec& back() const { return end()[-1]; }
  LineRec& operator[](size_t i) { return data()[i]; }
  const LineRec& operator[](size_t i) const { return data()[i]; }
  const LineRec& at(size_t i) const {
    if (i >= count_) throw std::out_of_range("no such line");
    return data()[i];
  }
  // Keeps the array's room for the next layout.
  void clear() {
    count_ = 0;
    more_.clear();
  }
  void push_back(const LineRec& line) {
    if (count_ == 0) {
      first_ = line;
    } else {
      if (count_ == 1) more_.push_back(first_);
      more_.push_back(line);
    }
    ++count_;
  }

private:
  size_t count_ = 0;
  LineRec first_;
  std::vector<LineRec> more_;
};

// A picture or form control inline on a line: where on the line it stands, its height and the
// space above and below it. The line grows to hold it.
struct TInlineBox {
  enum TPlace : uint8_t { Top, Middle, Baseline, Bottom, Sub, Super };
  TPlace Place;
  int32_t Height, SpaceTop, SpaceBottom;

  // Pictures and panels at the bottom stand on the baseline, as those aligned to it do.
  static TInlineBox Of(const TFloatingObj& object);
  static TInlineBox Of(const TFormControlObj& control);
  // Makes room on the line for the box; font is that of the run the box stands in.
  void MakeRoom(LineRec& line, const TFontObj& font) const;
  // The box's top on the laid-out line.
  int32_t TopOn(const LineRec& line, const TFontMetrics& font) const;
  // How far a sub- or superscript box stands below (positive) or above the baseline.
  int32_t BaselineShift(const LineRec& line, const TFontMetrics& font) const;
};

class TSection : public TSectionBase {
public:
  TSection(TSectionList* document, bool firstLineIndent, const TUrlTarget& link, TProperties& properties,
           const TAttributeList* attributes);
  ~TSection() override;

  // The text is kept in the document's store once the section is finished; until then it grows in
  // building_. What the page's text queries ask of it is also kept in the document's text places.
  std::u16string_view Buff;
  TLineList Lines;
  std::vector<TBreak> Brk;  // one per character, and one more at the end
  std::vector<int32_t> SourcePos;
  std::vector<TFontRun> Fonts;
  std::vector<std::unique_ptr<TFloatingObj>> Objects;  // pictures and panels, in text order
  std::vector<TFormControlObj*> Controls;  // owned by their forms; in text order
  TJustify Justify = jLeft;
  TClearSides Clear = clNone;
  int32_t LineHeightProp = -1;
  int32_t FirstLineIndent = 0;
  bool IndentPercent = false;
  bool NoBreak = false;   // characters added now may not break
  bool HoldsTarget = false;
  bool Preformatted = false;

  void AddTokenText(const TokenObj& token);
  void AddChar(char16_t ch, int32_t sourcePos);
  void ChangeFont(TProperties& properties);
  // kind true starts a link run (target), false ends it.
  void SetLink(bool start, TProperties& properties, const TUrlTarget& target);
  TImageObj* AddImage(TAttributeList& attributes, int32_t sourcePos);
  TPanelObj* AddPanel(const TAttributeList& attributes, int32_t sourcePos);
  void AddFormControl(TFormControlObj& control, int32_t sourcePos);
  void Finish();
  bool IsEmpty() const { return Buff.empty() && building_.empty() && Clear == clNone && !HoldsTarget; }

  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  int32_t Draw(TPaintContext& context, int32_t x, int32_t y) override;
  void FindPageEnd(TPageBreakContext& page) const override;
  void MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) override;
  void Offset(int32_t dx, int32_t dy) override;
  const TUrlTarget* LinkAt(int32_t x, int32_t y) const override;
  std::string TitleAt(int32_t x, int32_t y) const override;
  void Dump(std::string& out, int depth) const override;
  const char* Kind() const override { return Preformatted ? "pre" : "text"; }
  TSection* AsTextSection() override { return this; }

  const TFontObj& FontAt(int32_t pos) const;
  int32_t NextFontChange(int32_t pos) const;
  TFloatingObj* ObjectAt(int32_t pos) const;
  TFormControlObj* ControlAt(int32_t pos) const;
  // The width a placeholder takes on its line: an inline picture's or a control's box, else 0.
  int32_t PlaceholderWidth(int32_t pos) const;
  // The end of the text piece from pos: the next placeholder or line break, at most limit.
  int32_t PieceEnd(int32_t pos, int32_t limit) const;
  // The width of count characters from pos (floating images count nothing).
  int32_t WidthOf(int32_t pos, int32_t count) const;
  // The width of the widest character from pos to end.
  int32_t WidestCharacter(int32_t pos, int32_t end) const;
  // How many characters from pos fit into available pixels on the line at y.
  int32_t CountThatFits(int32_t pos, int32_t available) const;
  // The character (buffer index) under a point of the laid-out section, or -1; floating pictures
  // are found apart from the lines.
  int32_t CharAtPoint(int32_t x, int32_t y) const;
  const TFloatingObj* FloatAtPoint(int32_t x, int32_t y) const;
  // The top in the page of an inline picture or panel on a line.
  int32_t ImageTop(const LineRec& line, const TFloatingObj& image) const;
  int32_t ControlTop(const LineRec& line, const TFormControlObj& control) const;
  // The picture under a point, and the point inside it; nullptr when none.
  const TImageObj* ImageAtPoint(int32_t x, int32_t y, int32_t& imageX, int32_t& imageY) const;

  // Queries of the laid-out section, in document positions (TextQueries.cpp).
  // The line holding y, or the nearest one when y is above or below them all; nullptr without lines.
  const LineRec* LineAt(int32_t y) const;
  // The position nearest to the point; inText when the point is over the line's characters.
  int32_t CaretAt(int32_t x, int32_t y, bool* inText) const;
  // Where a caret at pos stands: its X, and the top and height of its line. False when pos is not here.
  bool CaretPoint(int32_t pos, int32_t& x, int32_t& top, int32_t& height) const;
  // The first match of needle at or after from (the last one ending at or before before); -1 when
  // none. Without matchCase the needle must already be folded (FoldCase).
  int32_t FindForward(std::u16string_view needle, int32_t from, bool matchCase) const;
  int32_t FindBackward(std::u16string_view needle, int32_t before, bool matchCase) const;
  // The word around pos as [first, end); false when the character at pos is no word character.
  bool WordAt(int32_t pos, int32_t& first, int32_t& end) const;
  int32_t EndPos() const { return StartCurs + Len; }

private:
  void AddRun(TFontObj font);
  void AddObject(std::unique_ptr<TFloatingObj> object, int32_t sourcePos);
  bool MayDropSpaces() const;
  std::vector<bool> KeptCharacters() const;
  void DropCharacters(const std::vector<bool>& keep);
  bool minMaxValid_ = false;
  TLongWords minMaxFor_ = TLongWords::lwOverflow;  // the kind of layout min_ and max_ are for
  int32_t min_ = 0, max_ = 0;
  TStyleList& styles_;
  int textTransform_ = 0;  // of the current font run: 1 upper case, 2 lower case
  std::u16string building_;  // the text until the section is finished
};

}  // namespace htmlviewer
