/*
 * Builds a text section while the document is parsed, then answers layout, painting and hit-test
 * queries about it. While parsing, characters, token text, pictures, panels and form controls are
 * appended to a growing buffer, with one break flag and one source position per character.
 * Pictures and controls stand in the text as placeholder characters, and font changes add runs
 * keyed by character position. Finish collapses white space, takes Buff from the document's text
 * store and frees the growth space; layout, measuring and the queries all read Buff and Len, so
 * they need Finish to have run. Text is measured through the document's measurer, a piece at a
 * time between font changes and placeholders.
 */
#include "htmlviewer/layout/TextSection.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/layout/LineBuilder.h"
#include "htmlviewer/layout/TextPainting.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

// Only code units up to 0xFF are transformed, through Windows-1252 tables: transform 1 gives upper
// case and any other nonzero value gives lower case.
char16_t Transform(char16_t ch, int transform) {
  if (ch > 0xFF || transform == 0) return ch;
  const unsigned char byte = static_cast<unsigned char>(ch);
  return transform == 1 ? common::Win1252Upper(byte) : common::Win1252Lower(byte);
}

// The text is used only for Dump. Code units below 32 are made visible: '#' for a picture, '|' for
// a line break, '?' for any other.
std::string Utf8(std::u16string_view text) {
  std::u16string shown(text);
  for (char16_t& c : shown)
    if (c < 32) c = c == ImageChar ? u'#' : c == LineBreakChar ? u'|' : u'?';
  return common::Utf16ToUtf8(shown);
}

}  // namespace

void TFontObj::SetFont(const TMyFont& font, ITextMeasurer& measurer) {
  Font = font;
  Id = measurer.CreateFont(font.Info);
  Metrics = measurer.Metrics(Id);
  // The line height is the font's height plus its external leading.
  LineHeight = Metrics.Height + Metrics.ExternalLeading;
}

// Every field a run shows or links by is compared, so AddRun shares one object only between runs
// that would paint and behave alike.
bool TFontObj::SameAs(const TFontObj& other) const {
  return Id == other.Id && Font.Info == other.Font.Info && Font.Background == other.Font.Background &&
         Shift == other.Shift && Link.Url == other.Link.Url && Link.Target == other.Link.Target &&
         Link.ID == other.Link.ID && Link.TabIndex == other.Link.TabIndex && LinkFonts == other.LinkFonts &&
         Title == other.Title;
}

TSection::TSection(TSectionList* document, bool firstLineIndent, const TUrlTarget& link, TProperties& properties,
                   const TAttributeList* attributes)
    : TSectionBase(document), styles_(document->Styles), textTransform_(properties.TextTransform()) {
  TFontObj first;
  first.SetFont(properties.GetFont(styles_), document->Measurer());
  first.Title = properties.PropTitle;
  if (!link.Url.empty()) {
    first.Link = link;
    first.LinkFonts = properties.LinkFonts;
  }
  LineHeightProp = properties.LineHeight(first.LineHeight, styles_);
  // The first run sits at position 0, so Fonts is never empty and the later Fonts.back() calls
  // always have a run.
  AddRun(std::move(first));
  if (firstLineIndent) {
    const TProperties::TTextIndent indent = properties.TextIndent(styles_);
    IndentPercent = indent.percent;
    // A percentage indent is clamped to 0–90; a pixel indent is kept as given.
    FirstLineIndent = indent.percent ? std::clamp(indent.value, 0, 90) : indent.value;
  }
  const std::string align = properties.StringValue(piTextAlign);
  Justify = align == "center" ? jCenter : align == "right" ? jRight : align == "justify" ? jFull : jLeft;
  if (attributes) {
    if (const TAttribute* clear = attributes->Find(ClearAttrSym)) {
      const std::string side = LowerCase(clear->Text);
      // Any CLEAR value other than left or right clears both sides.
      Clear = side == "left" ? clLeft : side == "right" ? clRight : clBoth;
    }
    if (const TAttribute* id = attributes->Find(IdAttrSym); id && !id->Text.empty()) {
      document->IdNameList.AddObject(id->Text, this);
      // HoldsTarget tells the destructor to take this section back out of the id list.
      HoldsTarget = true;
    }
  }
  // A clear from the style overrides the CLEAR attribute.
  if (const auto clear = properties.ClearSides()) Clear = *clear;
}

TSection::~TSection() {
  // Anchors must not lead to a freed section; a document being destroyed has forgotten them all.
  if (HoldsTarget && !Document->Destroying) Document->IdNameList.Remove(this);
}

void TSection::AddChar(char16_t ch, int32_t sourcePos) {
  // Each character adds exactly one break flag and one source position, which keeps building_, Brk
  // and SourcePos aligned by index.
  building_ += Transform(ch, textTransform_);
  Brk.push_back(NoBreak || Preformatted ? brNo : brYes);
  SourcePos.push_back(sourcePos);
}

void TSection::AddTokenText(const TokenObj& token) {
  const std::u16string& text = token.GetString();
  const size_t start = building_.size();
  building_ += text;
  if (textTransform_ != 0)
    for (size_t i = start; i < building_.size(); ++i) building_[i] = Transform(building_[i], textTransform_);
  // The arrays stay aligned only if the token gives one index per character of its text.
  Brk.insert(Brk.end(), text.size(), NoBreak || Preformatted ? brNo : brYes);
  SourcePos.insert(SourcePos.end(), token.Indices().begin(), token.Indices().end());
}

void TSection::ChangeFont(TProperties& properties) {
  textTransform_ = properties.TextTransform();
  TFontObj run;
  run.SetFont(properties.GetFont(styles_), Document->Measurer());
  if (const auto align = properties.VerticalAlign(); align && (*align == aSub || *align == aSuper))
    run.Shift = *align == aSub ? vsSub : vsSuper;
  run.Title = properties.PropTitle;
  // A font change inside a link keeps the link and its colours.
  run.Link = Fonts.back().Font->Link;
  run.LinkFonts = Fonts.back().Font->LinkFonts;
  AddRun(std::move(run));
}

void TSection::SetLink(bool start, TProperties& properties, const TUrlTarget& target) {
  ChangeFont(properties);
  // ChangeFont has just added a run at this position. The copy with the link set or cleared
  // replaces that run, because AddRun replaces a run that starts at the same place.
  TFontObj run = *Fonts.back().Font;
  if (start) {
    run.Link = target;
    run.LinkFonts = properties.LinkFonts;
  } else {
    run.Link.Clear();
  }
  AddRun(std::move(run));
}

// A run starting where the last one does replaces it; its font is shared with an equal recent one
// of the document, so that many small sections (table cells) do not hold a font each.
void TSection::AddRun(TFontObj font) {
  constexpr size_t RecentFonts = 8;
  // The fonts most recently used stay at the end of the list.
  auto& recent = Document->RecentFonts;
  // The document keeps up to 8 recent fonts, the most recently used last. A match is rotated to
  // the end; otherwise the oldest is evicted. Either way, the run takes recent.back().
  auto found = std::find_if(recent.begin(), recent.end(), [&](const auto& other) { return other->SameAs(font); });
  if (found != recent.end()) {
    std::rotate(found, found + 1, recent.end());
  } else {
    if (recent.size() == RecentFonts) recent.erase(recent.begin());
    recent.push_back(std::make_shared<const TFontObj>(std::move(font)));
  }
  std::shared_ptr<const TFontObj> shared = recent.back();
  const auto pos = static_cast<int32_t>(building_.size());
  // Two font changes with no text between them leave one run, holding the later font.
  if (!Fonts.empty() && Fonts.back().Pos == pos) Fonts.back().Font = std::move(shared);
  else Fonts.push_back(TFontRun{pos, std::move(shared)});
}

TImageObj* TSection::AddImage(TAttributeList& attributes, int32_t sourcePos) {
  auto image = std::make_unique<TImageObj>(Document, static_cast<int32_t>(building_.size()), attributes);
  // A picture remembers whether its run was a link when it was added.
  image->InLink = Fonts.back().Font->IsLink();
  image->RegisterNames(attributes);
  TImageObj* added = image.get();
  AddObject(std::move(image), sourcePos);
  return added;
}

TPanelObj* TSection::AddPanel(const TAttributeList& attributes, int32_t sourcePos) {
  auto panel = std::make_unique<TPanelObj>(Document, static_cast<int32_t>(building_.size()), attributes);
  TPanelObj* added = panel.get();
  AddObject(std::move(panel), sourcePos);
  return added;
}

void TSection::AddObject(std::unique_ptr<TFloatingObj> object, int32_t sourcePos) {
  Objects.push_back(std::move(object));
  const bool saved = NoBreak;
  AddChar(ImageChar, sourcePos);
  NoBreak = saved;
}

void TSection::AddFormControl(TFormControlObj& control, int32_t sourcePos) {
  // The control's Pos is its placeholder's index, so ControlAt can find it by binary search;
  // controls are added in text order.
  control.Pos = static_cast<int32_t>(building_.size());
  Controls.push_back(&control);
  const bool saved = NoBreak;
  AddChar(ControlChar, sourcePos);
  NoBreak = saved;
}

// White space: leading spaces go, runs of spaces become one, and spaces next to line breaks and
// after floating images go. One pass marks what stays; the text is compacted only when something goes.
void TSection::Finish() {
  // The cheap check runs first, so sections with clean text skip marking and copying.
  if (!Preformatted && MayDropSpaces()) {
    const std::vector<bool> keep = KeptCharacters();
    if (std::find(keep.begin(), keep.end(), false) != keep.end()) DropCharacters(keep);
  }
  // One extra break flag after the last character makes Brk[Len] valid; MeasureWidths reads that
  // entry.
  Brk.push_back(brYes);
  Len = static_cast<int32_t>(building_.size());
  Buff = Document->Texts.Keep(building_);
  // The section is complete: what it reserved while growing goes back.
  building_ = std::u16string();
  Brk.shrink_to_fit();
  SourcePos.shrink_to_fit();
  Fonts.shrink_to_fit();
}

// Whether the white space rules may drop anything. Until they first drop a character, the last
// character kept is the one just before, so the first place they would drop at shows in pairs of
// neighbours (a picture counts as floating here): most sections' text is clean already, and needs
// no marking.
bool TSection::MayDropSpaces() const {
  if (building_.empty()) return false;
  // A leading space is always dropped.
  if (building_.front() == u' ') return true;
  for (size_t i = 1; i < building_.size(); ++i) {
    const char16_t ch = building_[i], before = building_[i - 1];
    if (ch == u' ' && (before == u' ' || before == LineBreakChar || before == ImageChar)) return true;
    if (ch == LineBreakChar && before == u' ') return true;
  }
  return false;
}

std::vector<bool> TSection::KeptCharacters() const {
  const size_t n = building_.size();
  std::vector<bool> keep(n, true);
  // lastKept is the index of the last kept character, -1 before any; the rules compare against it,
  // not against the raw previous character.
  long lastKept = -1;
  std::vector<bool> floating(n, false);
  for (const auto& image : Objects)
    if (image->Floating() && static_cast<size_t>(image->Pos) < n) floating[static_cast<size_t>(image->Pos)] = true;
  for (size_t i = 0; i < n; ++i) {
    const char16_t ch = building_[i];
    const char16_t previous = lastKept >= 0 ? building_[lastKept] : 0;
    if (ch == u' ' && lastKept < 0) {
      keep[i] = false;  // leading
    } else if (ch == u' ' && previous == u' ') {
      // Of two spaces in a row, the later one goes if the kept one is a break. Otherwise the
      // earlier one goes and the later one is kept, along with its break flag.
      if (Brk[lastKept] == brYes) {
        keep[i] = false;
      } else {
        keep[lastKept] = false;
        lastKept = static_cast<long>(i);
      }
    } else if (ch == u' ' && (previous == LineBreakChar || (previous == ImageChar && floating[lastKept]))) {
      keep[i] = false;
    } else {
      // A space kept just before a line break is dropped on reaching the break.
      if (ch == LineBreakChar && previous == u' ') keep[lastKept] = false;
      lastKept = static_cast<long>(i);
    }
  }
  return keep;
}

// Removes the characters not kept, moving the font runs and pictures with the text.
void TSection::DropCharacters(const std::vector<bool>& keep) {
  const size_t n = building_.size();
  // Each old index maps to the number of characters kept before it, so a dropped position maps to
  // the next kept one. Example: keep F,T,F,T gives 0,0,1,1 and then 2 for the end.
  std::vector<int32_t> newIndex(n + 1, 0);
  std::u16string buff;
  std::vector<TBreak> brk;
  std::vector<int32_t> source;
  for (size_t i = 0; i < n; ++i) {
    newIndex[i] = static_cast<int32_t>(buff.size());
    if (!keep[i]) continue;
    buff += building_[i];
    brk.push_back(Brk[i]);
    source.push_back(SourcePos[i]);
  }
  newIndex[n] = static_cast<int32_t>(buff.size());
  building_ = std::move(buff);
  Brk = std::move(brk);
  SourcePos = std::move(source);
  for (TFontRun& run : Fonts) run.Pos = newIndex[static_cast<size_t>(run.Pos)];
  for (auto& image : Objects) image->Pos = newIndex[static_cast<size_t>(image->Pos)];
  for (TFormControlObj* control : Controls) control->Pos = newIndex[static_cast<size_t>(control->Pos)];
  // Runs left without characters go; the later font of two at one place wins.
  std::vector<TFontRun> runs;
  for (size_t i = 0; i < Fonts.size(); ++i) {
    // A run is dropped if the next run now starts at the same place, or if it starts at or past
    // the end of the text; the first run is never dropped as trailing.
    const bool emptied = i + 1 < Fonts.size() && Fonts[i + 1].Pos == Fonts[i].Pos;
    const bool trailing = i > 0 && Fonts[i].Pos >= static_cast<int32_t>(building_.size());
    if (!emptied && !trailing) runs.push_back(Fonts[i]);
  }
  // If every run was dropped, the last one stays. The first run is then moved to 0, so FontAt
  // always has a run covering position 0.
  if (runs.empty()) runs.push_back(Fonts.back());
  runs.front().Pos = 0;
  Fonts = std::move(runs);
}

const TFontObj& TSection::FontAt(int32_t pos) const {
  // This returns the last run starting at or before pos; the runs are sorted by Pos.
  auto it = std::upper_bound(Fonts.begin(), Fonts.end(), pos, [](int32_t p, const TFontRun& f) { return p < f.Pos; });
  return *(it == Fonts.begin() ? Fonts.front() : *(it - 1)).Font;
}

int32_t TSection::NextFontChange(int32_t pos) const {
  auto it = std::upper_bound(Fonts.begin(), Fonts.end(), pos, [](int32_t p, const TFontRun& f) { return p < f.Pos; });
  // Returns the next run's start, or the text's length when no run follows.
  return it == Fonts.end() ? static_cast<int32_t>(Buff.size()) : it->Pos;
}

TFloatingObj* TSection::ObjectAt(int32_t pos) const {
  auto it = std::lower_bound(Objects.begin(), Objects.end(), pos,
                             [](const std::unique_ptr<TFloatingObj>& object, int32_t p) { return object->Pos < p; });
  // Only a placeholder at exactly this position counts; Objects are in text order, so the search
  // is valid.
  return it != Objects.end() && (*it)->Pos == pos ? it->get() : nullptr;
}

TFormControlObj* TSection::ControlAt(int32_t pos) const {
  auto it = std::lower_bound(Controls.begin(), Controls.end(), pos,
                             [](const TFormControlObj* control, int32_t p) { return control->Pos < p; });
  return it != Controls.end() && (*it)->Pos == pos ? *it : nullptr;
}

int32_t TSection::PlaceholderWidth(int32_t pos) const {
  if (Buff[pos] == ImageChar) {
    const TFloatingObj* image = ObjectAt(pos);
    // A floating picture takes no width on the line; a missing object also counts as 0.
    return image && !image->Floating() ? image->BoxWidth() : 0;
  }
  const TFormControlObj* control = Buff[pos] == ControlChar ? ControlAt(pos) : nullptr;
  return control ? control->BoxWidth() : 0;
}

int32_t TSection::PieceEnd(int32_t pos, int32_t limit) const {
  int32_t end = pos;
  while (end < limit && Buff[end] != ImageChar && Buff[end] != ControlChar && Buff[end] != LineBreakChar) ++end;
  return end;
}

int32_t TSection::WidthOf(int32_t pos, int32_t count) const {
  ITextMeasurer& measurer = Document->Measurer();
  int64_t width = 0;
  const int32_t end = pos + count;
  for (int32_t i = pos; i < end;) {
    const char16_t ch = Buff[i];
    if (IsPlaceholder(ch)) {
      width += PlaceholderWidth(i);
      ++i;
    } else if (ch == LineBreakChar) {
      ++i;
    } else {
      const int32_t stop = PieceEnd(i, std::min(end, NextFontChange(i)));
      width += measurer.TextWidth(FontAt(i).Id, std::u16string_view(Buff).substr(i, stop - i));
      i = stop;
    }
  }
  // The width is capped at 2^30, so long text cannot overflow int32.
  return static_cast<int32_t>(std::min<int64_t>(width, 1 << 30));
}

int32_t TSection::CountThatFits(int32_t pos, int32_t available) const {
  // Text is measured in windows of this many characters, so that a line costs time in proportion
  // to its own length, never to what follows it in the paragraph.
  constexpr int32_t Window = 1024;
  ITextMeasurer& measurer = Document->Measurer();
  const int32_t limit = static_cast<int32_t>(Buff.size());
  int64_t used = 0;
  for (int32_t i = pos; i < limit;) {
    const char16_t ch = Buff[i];
    // A line break ends the count and is itself included in it.
    if (ch == LineBreakChar) return i + 1 - pos;
    if (ch == ImageChar || ch == ControlChar) {
      const int32_t w = PlaceholderWidth(i);
      // A placeholder either fits whole or ends the count before it.
      if (used + w > available) return i - pos;
      used += w;
      ++i;
      continue;
    }
    int32_t stop = PieceEnd(i, std::min({limit, NextFontChange(i), i + Window}));
    // If the window would end on the first half of a surrogate pair, it is shortened by one, so
    // both halves are measured together.
    if (stop == i + Window && IsHighSurrogate(Buff[stop - 1])) --stop;  // a window never splits a pair
    const std::u16string_view piece = std::u16string_view(Buff).substr(i, stop - i);
    const int64_t room = available - used;
    // With no room left, the fit is empty and the count stops at this piece's start.
    const TTextFit fit =
        room <= 0 ? TTextFit{} : measurer.CharsThatFit(FontAt(i).Id, piece, static_cast<int32_t>(std::min<int64_t>(room, 1 << 30)));
    // A partial fit means the count ends inside this piece.
    if (fit.Count < piece.size()) return i - pos + static_cast<int32_t>(fit.Count);
    // A negative width means the measurer gave none, so the piece is measured again.
    used += fit.Width >= 0 ? fit.Width : measurer.TextWidth(FontAt(i).Id, piece);
    i = stop;
  }
  return limit - pos;
}

int32_t TSection::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth) {
  context.SectionLaidOut();
  return TLineBuilder(*this, context, im).LayOut(x, y, width, maxWidth);
}

int32_t TSection::Draw(TPaintContext& context, int32_t, int32_t y) {
  TTextPainter(*this, context).Paint();
  // The x argument is unused: the painter places lines from the section's own X.
  return y + SectionHeight;
}

int32_t TSection::WidestCharacter(int32_t pos, int32_t end) const {
  int32_t widest = 0;
  for (int32_t i = pos; i < end;) {
    // A surrogate pair counts as one character, unless its second half lies past `end`.
    const int32_t count = IsHighSurrogate(Buff[i]) && i + 1 < end ? 2 : 1;
    widest = std::max(widest, WidthOf(i, count));
    i += count;
  }
  return widest;
}

void TSection::MeasureWidths(int32_t& minWidth, int32_t& maxWidth, TLongWords longWords) {
  // A printed line breaks a word it cannot hold, so a long one (a number, a formula, a link)
  // needs no more room than its widest character; shorter words keep theirs, so that a narrow
  // column does not cut ordinary words.
  constexpr int32_t LongWordChars = 30;
  // The result is cached and is recomputed only when the long-word rule differs from the cached
  // one.
  if (!minMaxValid_ || minMaxFor_ != longWords) {
    // Every object is laid out first, so that its box width is known.
    for (auto& image : Objects) image->LayOut(0);
    int32_t floats = 0, widestImage = 0;
    for (auto& image : Objects) {
      if (image->Floating()) floats += image->BoxWidth();
      else widestImage = std::max(widestImage, image->BoxWidth());
    }
    const int32_t n = static_cast<int32_t>(Buff.size());
    int32_t widestStretch = 0, widestWord = 0;
    // A percentage indent is left out of the widths, since no width exists yet to take a
    // percentage of.
    const int32_t indent = IndentPercent ? 0 : FirstLineIndent;
    // The widest stretch between line breaks, measured unbroken, is the section's preferred width.
    for (int32_t start = 0, i = 0; i <= n; ++i) {
      if (i == n || Buff[i] == LineBreakChar) {
        widestStretch = std::max(widestStretch, WidthOf(start, i - start) + (start == 0 ? indent : 0));
        start = i + 1;
      }
    }
    for (int32_t start = 0, i = 0; i <= n; ++i) {
      // A word ends at a breakable space, hyphen or '?', at a placeholder or line break, or at a
      // wide character. A hyphen or '?' stays with its word through wordEnd.
      const bool ends = i == n || (Brk[i] == brYes && (Buff[i] == u' ' || Buff[i] == u'-' || Buff[i] == u'?' ||
                                                     IsPlaceholder(Buff[i]) || Buff[i] == LineBreakChar)) ||
                        (i < n && IsWide(Buff[i]));
      if (!ends) continue;
      int32_t wordEnd = i;
      if (i < n && (Buff[i] == u'-' || Buff[i] == u'?')) ++wordEnd;
      const int32_t room = longWords == TLongWords::lwBreak && wordEnd - start > LongWordChars
                               ? WidestCharacter(start, wordEnd)
                               : WidthOf(start, wordEnd - start);
      widestWord = std::max(widestWord, room + (start == 0 ? indent : 0));
      start = i + 1;
    }
    if (Preformatted) {
      max_ = WidthOf(0, n);
      // A printed line breaks where the page ends (see the line builder).
      min_ = longWords == TLongWords::lwBreak ? std::min(WidestCharacter(0, n), max_) : std::min(2000, max_);
    } else {
      // Floating pictures are summed into both widths. The minimum is the largest of that sum, the
      // widest inline picture and the widest word.
      max_ = floats + widestStretch;
      min_ = std::max({floats, widestImage, widestWord});
    }
    minMaxValid_ = true;
    minMaxFor_ = longWords;
  }
  minWidth = min_;
  maxWidth = max_;
}

void TSection::Offset(int32_t dx, int32_t dy) {
  TSectionBase::Offset(dx, dy);
  // AddClamped keeps moved coordinates from overflowing.
  for (LineRec& line : Lines) line.Top = AddClamped(line.Top, dy);
  for (auto& object : Objects) {
    // A floating object is moved by FloatX and an inline one by DrawX; both move DrawY.
    int32_t& x = object->Floating() ? object->FloatX : object->DrawX;
    x = AddClamped(x, dx);
    object->DrawY = AddClamped(object->DrawY, dy);
  }
  for (TFormControlObj* control : Controls) {
    control->Left = AddClamped(control->Left, dx);
    control->Top = AddClamped(control->Top, dy);
  }
}

const TFloatingObj* TSection::FloatAtPoint(int32_t x, int32_t y) const {
  // Returns the first floating object whose box holds the point; inline objects are found through
  // the characters instead.
  for (const auto& image : Objects)
    if (image->Floating() && x >= image->FloatX && x < image->FloatX + image->Width && y >= image->DrawY &&
        y < image->DrawY + image->Height)
      return image.get();
  return nullptr;
}

TInlineBox TInlineBox::Of(const TFloatingObj& object) {
  TPlace place = Baseline;
  switch (object.Align) {
    case iaTop: place = Top; break;
    case iaMiddle: place = Middle; break;
    case iaSub: place = Sub; break;
    case iaSuper: place = Super; break;
    default: break;
  }
  // A picture's VSpace pads it both above and below.
  return {place, object.Height, object.VSpace, object.VSpace};
}

TInlineBox TInlineBox::Of(const TFormControlObj& control) {
  // A control with no recognised alignment sits on the bottom.
  TPlace place = Bottom;
  switch (control.Align) {
    case caTop: place = Top; break;
    case caMiddle: place = Middle; break;
    case caBaseline: place = Baseline; break;
    case caBottom: place = Bottom; break;
  }
  return {place, control.Height, control.SpaceTop, control.SpaceBottom};
}

// Grows the line's space above and below until the box fits. Example for Baseline: a box of 30 on
// a line of height 16 with descent 4 needs SpaceAbove of at least 18.
void TInlineBox::MakeRoom(LineRec& line, const TFontObj& font) const {
  const int32_t box = Height + SpaceTop + SpaceBottom;
  switch (Place) {
    case Top: line.SpaceBelow = std::max(line.SpaceBelow, box - line.LineHeight); break;
    case Middle: {
      if (line.LineHeight == 0) {  // a line of pictures and controls only: the run's font centres them
        line.LineHeight = font.LineHeight;
        line.Descent = font.Metrics.Descent;
      }
      const int32_t excess = box - line.LineHeight;
      if (excess > 0) {
        // An odd excess puts its extra pixel above. Example: an excess of 11 gives 5 below and 6
        // above.
        line.SpaceBelow = std::max(line.SpaceBelow, excess / 2);
        line.SpaceAbove = std::max(line.SpaceAbove, excess - excess / 2);
      }
      break;
    }
    case Baseline: line.SpaceAbove = std::max(line.SpaceAbove, box + line.Descent - line.LineHeight); break;
    case Bottom: line.SpaceAbove = std::max(line.SpaceAbove, box - line.LineHeight); break;
    case Sub:
    case Super: {
      // On the baseline, moved as sub- and superscript text is.
      const int32_t shift = BaselineShift(line, font.Metrics);
      line.SpaceAbove = std::max(line.SpaceAbove, box - shift + line.Descent - line.LineHeight);
      line.SpaceBelow = std::max(line.SpaceBelow, shift - line.Descent);
      break;
    }
  }
}

int32_t TInlineBox::BaselineShift(const LineRec& line, const TFontMetrics& font) const {
  switch (Place) {
    case Sub: return font.Descent / 2 + 1;
    case Super: return -(line.LineHeight / 3);
    default: return 0;
  }
}

// The tops computed here are the counterparts of the room MakeRoom made, so a box lands inside the
// space reserved for it.
int32_t TInlineBox::TopOn(const LineRec& line, const TFontMetrics& font) const {
  const int32_t baseline = line.Baseline();
  switch (Place) {
    case Top: return line.Top + SpaceTop;
    // Centred on the middle of the run's text, halves rounded toward zero.
    case Middle: return baseline + font.Descent - font.Height / 2 - (Height + SpaceBottom - SpaceTop) / 2;
    case Baseline: return baseline - Height - SpaceBottom;
    case Bottom: return baseline + line.Descent - Height - SpaceBottom;
    case Sub:
    case Super: return baseline + BaselineShift(line, font) - Height - SpaceBottom;
  }
  return line.Top;
}

int32_t TSection::ImageTop(const LineRec& line, const TFloatingObj& image) const {
  return TInlineBox::Of(image).TopOn(line, FontAt(image.Pos).Metrics);
}

int32_t TSection::ControlTop(const LineRec& line, const TFormControlObj& control) const {
  return TInlineBox::Of(control).TopOn(line, FontAt(control.Pos).Metrics);
}

const TImageObj* TSection::ImageAtPoint(int32_t x, int32_t y, int32_t& imageX, int32_t& imageY) const {
  if (const TFloatingObj* object = FloatAtPoint(x, y)) {
    imageX = x - object->FloatX;
    imageY = y - object->DrawY;
    return object->AsImage();
  }
  // An inline picture is hit through its character. Its x is then measured from the caret before
  // it plus HSpace, and its y from its top on the line.
  const int32_t i = CharAtPoint(x, y);
  const TImageObj* image = i >= 0 && Buff[i] == ImageChar && ObjectAt(i) ? ObjectAt(i)->AsImage() : nullptr;
  int32_t left, lineTop, lineHeight;
  if (!image || !CaretPoint(StartCurs + i, left, lineTop, lineHeight)) return nullptr;
  imageX = x - left - image->HSpace;
  // LineAt cannot be null here: CharAtPoint found a character on a line.
  imageY = y - ImageTop(*LineAt(y), *image);
  return image;
}

int32_t TSection::CharAtPoint(int32_t x, int32_t y) const {
  const LineRec* line = LineAt(y);
  // A point above, below or left of the found line, or right of its last character, hits no
  // character.
  if (!line || y < line->Top || y >= line->Top + line->Total()) return -1;
  int32_t left = X + line->LineIndent;
  if (x < left) return -1;
  for (int32_t i = line->Start; i < line->Start + line->Count; ++i) {
    int32_t width = 0;
    if (IsPlaceholder(Buff[i])) {
      width = PlaceholderWidth(i);
    } else if (Buff[i] != LineBreakChar) {
      width = Document->Measurer().TextWidth(FontAt(i).Id, std::u16string_view(Buff).substr(i, 1));
    }
    if (x < left + width) return i;
    left += width;
  }
  return -1;
}

// A picture with a map links where its areas are; elsewhere it takes its run's link, as text does.
const TUrlTarget* TSection::LinkAt(int32_t x, int32_t y) const {
  const TFloatingObj* object = FloatAtPoint(x, y);
  // A floating object takes the link of the run at its own position.
  const int32_t i = object ? object->Pos : CharAtPoint(x, y);
  if (i < 0) return nullptr;
  if (!object && Buff[i] == ImageChar) object = ObjectAt(i);
  if (const TImageObj* image = object ? object->AsImage() : nullptr) {
    // A client-side map area wins over a server-side map, which wins over the run's link.
    if (const TUrlTarget* area = image->MapLinkAt(x, y)) return area;
    if (const TUrlTarget* point = image->ServerMapLinkAt(FontAt(i).Link, x, y)) return point;
  }
  return FontAt(i).IsLink() ? &FontAt(i).Link : nullptr;
}

std::string TSection::TitleAt(int32_t x, int32_t y) const {
  const TFloatingObj* image = FloatAtPoint(x, y);
  if (!image) {
    const int32_t i = CharAtPoint(x, y);
    if (i < 0) return {};
    // A text character gives its run's title; a picture gives its own tooltip.
    if (Buff[i] != ImageChar) return FontAt(i).Title;
    image = ObjectAt(i);
  }
  if (!image) return {};
  return image->Tooltip();
}

void TSection::Dump(std::string& out, int depth) const {
  TSectionBase::Dump(out, depth);
  const std::string pad(static_cast<size_t>(depth) * 2 + 2, ' ');
  for (const LineRec& line : Lines) {
    // The baseline is computed the same way as in the painter, without the scroll offset.
    const int32_t baseline = line.Top + line.SpaceAbove + line.LineHeight - line.Descent;
    out += pad + "line x=" + std::to_string(X + line.LineIndent) + " y=" + std::to_string(line.Top) +
           " w=" + std::to_string(WidthOf(line.Start, line.Count)) + " h=" + std::to_string(line.Total()) + " baseline=" + std::to_string(baseline) + " \"" +
           Utf8(std::u16string_view(Buff).substr(line.Start, line.Count)) + "\"\n";
  }
  for (const auto& image : Objects) {
    int32_t x = image->FloatX, top, height;
    // An inline object's x is its caret point plus HSpace; a floating one reports FloatX.
    if (!image->Floating() && CaretPoint(StartCurs + image->Pos, x, top, height)) x += image->HSpace;
    const TImageObj* picture = image->AsImage();
    out += pad + (picture ? "image " + picture->Source : std::string("panel")) + " x=" + std::to_string(x) + " w=" +
           std::to_string(image->Width) + " h=" + std::to_string(image->Height) +
           (image->Floating() ? " float" : "") + "\n";
  }
}

}  // namespace htmlviewer
