#include "htmlviewer/layout/TextSection.h"

#include <algorithm>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

bool IsPlaceholder(char16_t ch) { return ch == ImageChar || ch == ControlChar; }
bool IsWide(char16_t ch) { return ch > 0x2FFF && !(ch >= 0xDC00 && ch <= 0xDFFF); }
bool IsHighSurrogate(char16_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }

char16_t Transform(char16_t ch, int transform) {
  if (ch > 0xFF || transform == 0) return ch;
  const unsigned char byte = static_cast<unsigned char>(ch);
  return transform == 1 ? common::Win1252Upper(byte) : common::Win1252Lower(byte);
}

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
  LineHeight = Metrics.Height + Metrics.ExternalLeading;
}

TSection::TSection(TSectionList* document, bool firstLineIndent, const TUrlTarget& link, TProperties& properties,
                   const TAttributeList* attributes)
    : TSectionBase(document), styles_(document->Styles), textTransform_(properties.TextTransform()) {
  TFontObj first;
  first.SetFont(properties.GetFont(styles_), document->Measurer());
  if (!link.Url.empty()) {
    first.Link = link;
    first.LinkFonts = properties.LinkFonts;
  }
  Fonts.push_back(first);
  LineHeightProp = properties.LineHeight(first.LineHeight, styles_);
  if (firstLineIndent) {
    const TProperties::TTextIndent indent = properties.TextIndent(styles_);
    IndentPercent = indent.percent;
    FirstLineIndent = indent.percent ? std::clamp(indent.value, 0, 90) : indent.value;
  }
  const std::string align = properties.StringValue(piTextAlign);
  Justify = align == "center" ? 2 : align == "right" ? 3 : align == "justify" ? 4 : 1;
  if (attributes) {
    if (const TAttribute* clear = attributes->Find(ClearAttrSym)) {
      const std::string side = LowerCase(clear->Text);
      Clear = side == "left" ? 1 : side == "right" ? 2 : 3;
    }
    if (const TAttribute* id = attributes->Find(IdAttrSym); id && !id->Text.empty()) {
      document->IdNameList.AddObject(id->Text, this);
      HoldsTarget = true;
    }
  }
  if (const auto clear = properties.ClearSides()) Clear = *clear;
}

TSection::~TSection() = default;

void TSection::AddChar(char16_t ch, int32_t sourcePos) {
  Buff += Transform(ch, textTransform_);
  Brk += (NoBreak || Preformatted) ? 'n' : 'y';
  SourcePos.push_back(sourcePos);
}

void TSection::AddTokenText(const TokenObj& token) {
  const std::u16string& text = token.GetString();
  const size_t start = Buff.size();
  Buff += text;
  if (textTransform_ != 0)
    for (size_t i = start; i < Buff.size(); ++i) Buff[i] = Transform(Buff[i], textTransform_);
  Brk.append(text.size(), (NoBreak || Preformatted) ? 'n' : 'y');
  SourcePos.insert(SourcePos.end(), token.Indices().begin(), token.Indices().end());
}

void TSection::ChangeFont(TProperties& properties) {
  textTransform_ = properties.TextTransform();
  TFontObj run;
  run.SetFont(properties.GetFont(styles_), Document->Measurer());
  if (const auto align = properties.VerticalAlign(); align && (*align == 8 || *align == 9)) run.Shift = *align;
  run.Link = Fonts.back().Link;
  run.LinkFonts = Fonts.back().LinkFonts;
  run.Pos = static_cast<int32_t>(Buff.size());
  if (Fonts.back().Pos == run.Pos) Fonts.back() = run;
  else Fonts.push_back(run);
}

void TSection::SetLink(bool start, TProperties& properties, const TUrlTarget& target) {
  ChangeFont(properties);
  if (start) {
    Fonts.back().Link = target;
    Fonts.back().LinkFonts = properties.LinkFonts;
  } else {
    Fonts.back().Link.Clear();
  }
}

TImageObj* TSection::AddImage(TAttributeList& attributes, int32_t sourcePos) {
  auto image = std::make_unique<TImageObj>(Document, static_cast<int32_t>(Buff.size()), attributes);
  image->InLink = Fonts.back().IsLink();
  Images.push_back(std::move(image));
  const bool saved = NoBreak;
  AddChar(ImageChar, sourcePos);
  NoBreak = saved;
  return Images.back().get();
}

// White space: leading spaces go, runs of spaces become one, and spaces next to line breaks and
// after floating images go. One pass marks what stays; the text is compacted only when something goes.
void TSection::Finish() {
  if (!Preformatted) {
    const std::vector<bool> keep = KeptCharacters();
    if (std::find(keep.begin(), keep.end(), false) != keep.end()) DropCharacters(keep);
  }
  Brk += 'y';
  Len = static_cast<int32_t>(Buff.size());
}

std::vector<bool> TSection::KeptCharacters() const {
  const size_t n = Buff.size();
  std::vector<bool> keep(n, true);
  long lastKept = -1;
  std::vector<bool> floating(n, false);
  for (const auto& image : Images)
    if (image->Floating() && static_cast<size_t>(image->Pos) < n) floating[static_cast<size_t>(image->Pos)] = true;
  for (size_t i = 0; i < n; ++i) {
    const char16_t ch = Buff[i];
    const char16_t previous = lastKept >= 0 ? Buff[lastKept] : 0;
    if (ch == u' ' && lastKept < 0) {
      keep[i] = false;  // leading
    } else if (ch == u' ' && previous == u' ') {
      if (Brk[lastKept] == 'y') {
        keep[i] = false;
      } else {
        keep[lastKept] = false;
        lastKept = static_cast<long>(i);
      }
    } else if (ch == u' ' && (previous == LineBreakChar || (previous == ImageChar && floating[lastKept]))) {
      keep[i] = false;
    } else {
      if (ch == LineBreakChar && previous == u' ') keep[lastKept] = false;
      lastKept = static_cast<long>(i);
    }
  }
  return keep;
}

// Removes the characters not kept, moving the font runs and pictures with the text.
void TSection::DropCharacters(const std::vector<bool>& keep) {
  const size_t n = Buff.size();
  std::vector<int32_t> newIndex(n + 1, 0);
  std::u16string buff;
  std::string brk;
  std::vector<int32_t> source;
  for (size_t i = 0; i < n; ++i) {
    newIndex[i] = static_cast<int32_t>(buff.size());
    if (!keep[i]) continue;
    buff += Buff[i];
    brk += Brk[i];
    source.push_back(SourcePos[i]);
  }
  newIndex[n] = static_cast<int32_t>(buff.size());
  Buff = std::move(buff);
  Brk = std::move(brk);
  SourcePos = std::move(source);
  for (TFontObj& run : Fonts) run.Pos = newIndex[static_cast<size_t>(run.Pos)];
  for (auto& image : Images) image->Pos = newIndex[static_cast<size_t>(image->Pos)];
  // Runs left without characters go; the later font of two at one place wins.
  std::vector<TFontObj> runs;
  for (size_t i = 0; i < Fonts.size(); ++i) {
    const bool emptied = i + 1 < Fonts.size() && Fonts[i + 1].Pos == Fonts[i].Pos;
    const bool trailing = i > 0 && Fonts[i].Pos >= static_cast<int32_t>(Buff.size());
    if (!emptied && !trailing) runs.push_back(Fonts[i]);
  }
  if (runs.empty()) runs.push_back(Fonts.back());
  runs.front().Pos = 0;
  Fonts = std::move(runs);
}

const TFontObj& TSection::FontAt(int32_t pos) const {
  auto it = std::upper_bound(Fonts.begin(), Fonts.end(), pos, [](int32_t p, const TFontObj& f) { return p < f.Pos; });
  return it == Fonts.begin() ? Fonts.front() : *(it - 1);
}

int32_t TSection::NextFontChange(int32_t pos) const {
  auto it = std::upper_bound(Fonts.begin(), Fonts.end(), pos, [](int32_t p, const TFontObj& f) { return p < f.Pos; });
  return it == Fonts.end() ? static_cast<int32_t>(Buff.size()) : it->Pos;
}

TImageObj* TSection::ImageAt(int32_t pos) const {
  auto it = std::lower_bound(Images.begin(), Images.end(), pos,
                             [](const std::unique_ptr<TImageObj>& img, int32_t p) { return img->Pos < p; });
  return it != Images.end() && (*it)->Pos == pos ? it->get() : nullptr;
}

// The end of the text piece starting at pos: the next font change, placeholder or line break.
static int32_t PieceEnd(const std::u16string& buff, int32_t pos, int32_t limit) {
  int32_t end = pos;
  while (end < limit && buff[end] != ImageChar && buff[end] != ControlChar && buff[end] != LineBreakChar) ++end;
  return end;
}

int32_t TSection::WidthOf(int32_t pos, int32_t count) const {
  ITextMeasurer& measurer = Document->Measurer();
  int64_t width = 0;
  const int32_t end = pos + count;
  for (int32_t i = pos; i < end;) {
    const char16_t ch = Buff[i];
    if (ch == ImageChar) {
      if (const TImageObj* image = ImageAt(i); image && !image->Floating()) width += image->BoxWidth();
      ++i;
    } else if (ch == ControlChar || ch == LineBreakChar) {
      ++i;
    } else {
      const int32_t stop = std::min(PieceEnd(Buff, i, end), NextFontChange(i));
      width += measurer.TextWidth(FontAt(i).Id, std::u16string_view(Buff).substr(i, stop - i));
      i = stop;
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(width, 1 << 30));
}

int32_t TSection::CountThatFits(int32_t pos, int32_t available) const {
  ITextMeasurer& measurer = Document->Measurer();
  int32_t limit = static_cast<int32_t>(Buff.size());
  for (int32_t i = pos; i < limit; ++i)
    if (Buff[i] == LineBreakChar) {
      limit = i + 1;
      break;
    }
  int64_t used = 0;
  for (int32_t i = pos; i < limit;) {
    const char16_t ch = Buff[i];
    if (ch == LineBreakChar) return i + 1 - pos;
    if (ch == ImageChar || ch == ControlChar) {
      const TImageObj* image = ch == ImageChar ? ImageAt(i) : nullptr;
      const int32_t w = image && !image->Floating() ? image->BoxWidth() : 0;
      if (used + w > available) return i - pos;
      used += w;
      ++i;
      continue;
    }
    const int32_t stop = std::min(PieceEnd(Buff, i, limit), NextFontChange(i));
    const std::u16string_view piece = std::u16string_view(Buff).substr(i, stop - i);
    const int64_t room = available - used;
    const size_t fits = room <= 0 ? 0 : measurer.CharsThatFit(FontAt(i).Id, piece, static_cast<int32_t>(std::min<int64_t>(room, 1 << 30)));
    if (fits < piece.size()) return i - pos + static_cast<int32_t>(fits);
    used += measurer.TextWidth(FontAt(i).Id, piece);
    i = stop;
  }
  return limit - pos;
}

int32_t TSection::FindLineEnd(int32_t pos, int32_t fit, int32_t y, IndentManager& im, bool& retryLower) const {
  const int32_t n = static_cast<int32_t>(Buff.size());
  auto absorbSpaces = [&](int32_t end) {
    while (end < n && Buff[end] == u' ') ++end;
    return end;
  };
  const int32_t last = pos + fit - 1, next = pos + fit;
  const char16_t L = Buff[last];
  const bool mayBreak = Brk[last] == 'y';
  if ((IsPlaceholder(L) || L == u' ') && mayBreak) return absorbSpaces(last + 1);
  if (L == LineBreakChar || IsWide(L)) return absorbSpaces(last + 1);
  if (Buff[next] == u' ' && mayBreak) return absorbSpaces(last + 1);
  if (IsPlaceholder(Buff[next]) && mayBreak) return last + 1;
  for (int32_t j = last; j >= pos; --j) {
    const char16_t c = Buff[j];
    const bool opportunity = Brk[j] == 'y' && (IsPlaceholder(c) || c == u' ' || c == u'-' || c == u'?' ||
                                               (j + 1 < n && IsWide(Buff[j + 1])));
    if (!opportunity) continue;
    if (j == pos && !IsPlaceholder(c)) break;
    return absorbSpaces(j + 1);
  }
  // One long word: the line ends at the first break opportunity after it.
  int32_t end = next;
  for (; end < n; ++end) {
    const char16_t before = Buff[end - 1], at = Buff[end];
    if (Brk[end - 1] != 'y') continue;
    if (before == u'-' || before == u'?' || IsPlaceholder(at) || at == LineBreakChar || at == u' ' || IsWide(at)) break;
  }
  if (im.NextWiderY(y) > y) {
    retryLower = true;
    return pos;
  }
  end = absorbSpaces(end);
  if (end < n && Buff[end] == LineBreakChar) ++end;
  return end;
}

void TSection::FinishLine(LineRec& line, IndentManager& im, int32_t x, int32_t y, bool firstLine, bool lastLine) {
  const int32_t end = line.Start + line.Count;
  int32_t height = 0, descent = 0;
  bool onlyPlaceholders = true;
  for (int32_t i = line.Start; i < end;) {
    const char16_t ch = Buff[i];
    if (ch == ImageChar || ch == ControlChar || ch == LineBreakChar) {
      ++i;
      continue;
    }
    onlyPlaceholders = false;
    const TFontObj& font = FontAt(i);
    height = std::max(height, font.LineHeight);
    descent = std::max(descent, font.Metrics.Descent);
    i = std::min(end, NextFontChange(i));
  }
  if (onlyPlaceholders && line.Count == 1 && Buff[line.Start] == LineBreakChar) {
    height = FontAt(line.Start).LineHeight;
    descent = FontAt(line.Start).Metrics.Descent;
  }
  line.LineHeight = height;
  line.Descent = descent;
  if (LineHeightProp >= 0) {
    const int32_t d = LineHeightProp - height;
    line.SpaceBelow = d - d / 2;
    line.SpaceAbove = d / 2;
  }
  for (int32_t i = line.Start; i < end; ++i) {
    if (Buff[i] != ImageChar) continue;
    TImageObj* image = ImageAt(i);
    if (!image || image->Floating()) continue;
    const int32_t h = image->BoxHeight();
    switch (image->Align) {
      case iaTop:
        line.SpaceBelow = std::max(line.SpaceBelow, h - line.LineHeight);
        break;
      case iaMiddle: {
        if (line.LineHeight == 0) {
          line.LineHeight = FontAt(line.Start).LineHeight;
          line.Descent = FontAt(line.Start).Metrics.Descent;
        }
        const int32_t excess = h - line.LineHeight;
        if (excess > 0) {
          line.SpaceBelow = std::max(line.SpaceBelow, excess / 2);
          line.SpaceAbove = std::max(line.SpaceAbove, excess - excess / 2);
        }
        break;
      }
      default:
        line.SpaceAbove = std::max(line.SpaceAbove, h + line.Descent - line.LineHeight);
    }
  }
  int32_t usedEnd = end;
  while (usedEnd > line.Start && (Buff[usedEnd - 1] == u' ' || Buff[usedEnd - 1] == LineBreakChar)) --usedEnd;
  const int32_t used = WidthOf(line.Start, usedEnd - line.Start);
  line.Used = used;
  const int32_t indent = firstLine ? (IndentPercent ? 0 : FirstLineIndent) : 0;
  const int32_t left = im.LeftEdge(y) + indent, right = im.RightEdge(y);
  switch (Justify) {
    case 2: line.LineIndent = (left + right - used) / 2 - x; break;
    case 3: line.LineIndent = right - x - used; break;
    default: line.LineIndent = left - x;
  }
  if (Justify == 4 && !lastLine) {
    line.Extra = std::max(0, right - left - used);
    for (int32_t i = line.Start; i + 1 < usedEnd; ++i)
      if (Buff[i] == u' ') ++line.Spaces;
    if (line.Spaces == 0) line.Extra = 0;  // nothing to stretch: no division by zero when drawing
  }
  line.Top = y;
  line.DrawHeight = line.Total();
}

int32_t TSection::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth) {
  X = x;
  Width = width;
  StartCurs = context.CharPos;
  YDraw = DrawTop = y;
  Lines.clear();
  const int32_t n = static_cast<int32_t>(Buff.size());
  int32_t top = y;
  if (Clear) top = std::max(top, im.ClearY(Clear) - 1);
  if (n == 0) {
    SectionHeight = DrawHeight = top - y;
    if (Preformatted && !Fonts.empty()) SectionHeight = DrawHeight = Fonts.front().Font.Info.Size;
    DrawBot = y + DrawHeight;
    context.CharPos += Len;
    return SectionHeight;
  }
  const int32_t available = std::min(im.RightEdge(y) - im.LeftEdge(y), width);
  if (IndentPercent) FirstLineIndent = static_cast<int32_t>(static_cast<int64_t>(available) * FirstLineIndent / 100);
  maxWidth = std::max(maxWidth, available);
  for (auto& image : Images) {
    image->LayOut(available);
    maxWidth = std::max(maxWidth, image->BoxWidth());
  }
  int32_t floatBottom = 0;
  int32_t pos = 0;
  int32_t lineY = top;
  bool first = true;
  while (pos < n) {
    // A floating image that starts the line is placed at once; the line then fits beside it.
    while (pos < n && Buff[pos] == ImageChar && ImageAt(pos) && ImageAt(pos)->Floating()) {
      TImageObj* image = ImageAt(pos);
      image->FloatX = im.AddFloatImage(image->Align == iaLeft, lineY, image->BoxWidth(), image->BoxHeight(), image->HSpace);
      image->DrawY = lineY + image->VSpace;
      floatBottom = std::max(floatBottom, lineY + image->BoxHeight());
      ++pos;
      if (pos == n) {
        Lines.push_back(LineRec{pos - 1, 1});
        FinishLine(Lines.back(), im, x, lineY, first, true);
      }
    }
    if (pos >= n) break;
    const int32_t indent = first && !IndentPercent ? FirstLineIndent : first ? FirstLineIndent : 0;
    const int32_t room = im.RightEdge(lineY) - (im.LeftEdge(lineY) + indent);
    int32_t fit = Preformatted ? n - pos : CountThatFits(pos, room);
    if (fit == 0 && im.NextWiderY(lineY) > lineY) {
      lineY = im.NextWiderY(lineY);
      continue;
    }
    fit = std::max(fit, 1);
    int32_t end;
    if (pos + fit >= n) {
      end = n;
    } else {
      bool retryLower = false;
      end = FindLineEnd(pos, fit, lineY, im, retryLower);
      if (retryLower) {
        lineY = im.NextWiderY(lineY);
        continue;
      }
    }
    if (end < n && IsHighSurrogate(Buff[end - 1])) ++end;  // never split a surrogate pair
    LineRec line{pos, end - pos};
    FinishLine(line, im, x, lineY, first, end >= n);
    maxWidth = std::max(maxWidth, line.LineIndent + line.Used);
    Lines.push_back(line);
    lineY = AddClamped(lineY, line.Total());
    // Floating images met inside the line are placed below it.
    for (int32_t i = pos; i < end; ++i) {
      TImageObj* image = Buff[i] == ImageChar ? ImageAt(i) : nullptr;
      if (!image || !image->Floating() || i == pos) continue;
      image->FloatX = im.AddFloatImage(image->Align == iaLeft, lineY, image->BoxWidth(), image->BoxHeight(), image->HSpace);
      image->DrawY = lineY + image->VSpace;
      floatBottom = std::max(floatBottom, lineY + image->BoxHeight());
    }
    pos = end;
    first = false;
  }
  SectionHeight = lineY - y;
  DrawHeight = std::max(SectionHeight, floatBottom - y);
  DrawBot = y + DrawHeight;
  if (context.FirstLineBaseline && *context.FirstLineBaseline < 0 && !Lines.empty()) {
    const LineRec& firstLine = Lines.front();
    *context.FirstLineBaseline = firstLine.Top + firstLine.SpaceAbove + firstLine.LineHeight - firstLine.Descent;
  }
  context.CharPos += Len;
  return SectionHeight;
}

int32_t TSection::Draw(TPaintContext& context, int32_t, int32_t y) {
  ICanvas& canvas = context.Canvas;
  const TClipRect& clip = context.Clip;
  const int32_t offset = context.YOffset;
  if (Buff.empty() || !clip.Intersects(DrawTop - offset, DrawBot - offset)) return y + SectionHeight;
  for (const LineRec& line : Lines) {
    if (context.Printing) {
      if (line.Top < context.PageTop) continue;  // printed on an earlier page
      const int32_t pageHeight = context.PageBottom - context.PageTop;
      if (line.Top >= context.PageBottom) break;
      if (line.Top + line.Total() > context.PageBottom && line.Total() < pageHeight) {
        context.PageBottom = line.Top;  // the page ends before this line
        break;
      }
    }
    if (!clip.Intersects(line.Top - offset, line.Top + line.DrawHeight - offset)) continue;
    const int32_t baseline = line.Top + line.SpaceAbove + line.LineHeight - line.Descent - offset;
    int32_t cx = X + line.LineIndent;  // where the section was laid out
    const int32_t end = line.Start + line.Count;
    int32_t drawEnd = end;
    while (drawEnd > line.Start && (Buff[drawEnd - 1] == u' ' || Buff[drawEnd - 1] == LineBreakChar)) --drawEnd;
    int32_t spacesSeen = 0, extraGiven = 0;
    for (int32_t i = line.Start; i < drawEnd;) {
      const char16_t ch = Buff[i];
      if (ch == ImageChar) {
        TImageObj* image = ImageAt(i);
        if (image && image->Floating()) {
          context.DrawList.push_back({image, image->FloatX, image->DrawY - offset});
        } else if (image) {
          const TFontObj& font = FontAt(i);
          int32_t top;
          switch (image->Align) {
            case iaTop: top = line.Top - offset + image->VSpace; break;
            case iaMiddle:
              top = baseline + font.Metrics.Descent - font.Metrics.Height / 2 - image->Height / 2;
              break;
            default: top = baseline - image->Height - image->VSpace;
          }
          image->Draw(canvas, cx + image->HSpace, top, font.LinkFonts[lfLink].Color);
          cx += image->BoxWidth();
        }
        ++i;
        continue;
      }
      if (ch == ControlChar || ch == LineBreakChar) {
        ++i;
        continue;
      }
      const int32_t stop = std::min(PieceEnd(Buff, i, drawEnd), NextFontChange(i));
      const std::u16string_view piece = std::u16string_view(Buff).substr(i, stop - i);
      const TFontObj& font = FontAt(i);
      int32_t pieceSpaces = 0, pieceExtra = 0;
      if (line.Spaces > 0) {
        pieceSpaces = static_cast<int32_t>(std::count(piece.begin(), piece.end(), u' '));
        spacesSeen += pieceSpaces;
        const int32_t due = static_cast<int32_t>(static_cast<int64_t>(line.Extra) * std::min(spacesSeen, line.Spaces) / line.Spaces);
        pieceExtra = due - extraGiven;
        extraGiven = due;
      }
      const int32_t shift = font.Shift == 9 ? -(line.LineHeight / 3) : font.Shift == 8 ? font.Metrics.Descent / 2 + 1 : 0;
      canvas.Text(cx, baseline + shift, font.Id, piece, font.Font.Info.Color & 0xFFFFFF, font.Font.Background,
                  pieceExtra, pieceSpaces);
      cx += Document->Measurer().TextWidth(font.Id, piece) + pieceExtra;
      i = stop;
    }
  }
  return y + SectionHeight;
}

void TSection::MeasureWidths(int32_t& minWidth, int32_t& maxWidth) {
  if (!minMaxValid_) {
    for (auto& image : Images) image->LayOut(0);
    int32_t floats = 0, widestImage = 0;
    for (auto& image : Images) {
      if (image->Floating()) floats += image->BoxWidth();
      else widestImage = std::max(widestImage, image->BoxWidth());
    }
    const int32_t n = static_cast<int32_t>(Buff.size());
    int32_t widestStretch = 0, widestWord = 0;
    const int32_t indent = IndentPercent ? 0 : FirstLineIndent;
    for (int32_t start = 0, i = 0; i <= n; ++i) {
      if (i == n || Buff[i] == LineBreakChar) {
        widestStretch = std::max(widestStretch, WidthOf(start, i - start) + (start == 0 ? indent : 0));
        start = i + 1;
      }
    }
    for (int32_t start = 0, i = 0; i <= n; ++i) {
      const bool ends = i == n || (Brk[i] == 'y' && (Buff[i] == u' ' || Buff[i] == u'-' || Buff[i] == u'?' ||
                                                     IsPlaceholder(Buff[i]) || Buff[i] == LineBreakChar)) ||
                        (i < n && IsWide(Buff[i]));
      if (!ends) continue;
      int32_t wordEnd = i;
      if (i < n && (Buff[i] == u'-' || Buff[i] == u'?')) ++wordEnd;
      widestWord = std::max(widestWord, WidthOf(start, wordEnd - start) + (start == 0 ? indent : 0));
      start = i + 1;
    }
    if (Preformatted) {
      max_ = WidthOf(0, n);
      min_ = std::min(2000, max_);
    } else {
      max_ = floats + widestStretch;
      min_ = std::max({floats, widestImage, widestWord});
    }
    minMaxValid_ = true;
  }
  minWidth = min_;
  maxWidth = max_;
}

void TSection::Offset(int32_t dx, int32_t dy) {
  TSectionBase::Offset(dx, dy);
  for (LineRec& line : Lines) line.Top = AddClamped(line.Top, dy);
  for (auto& image : Images) {
    if (!image->Floating()) continue;
    image->FloatX = AddClamped(image->FloatX, dx);
    image->DrawY = AddClamped(image->DrawY, dy);
  }
}

const TUrlTarget* TSection::LinkAt(int32_t x, int32_t y) const {
  // A floating picture in a link.
  for (const auto& image : Images)
    if (image->Floating() && x >= image->FloatX && x < image->FloatX + image->Width && y >= image->DrawY &&
        y < image->DrawY + image->Height && FontAt(image->Pos).IsLink())
      return &FontAt(image->Pos).Link;
  for (const LineRec& line : Lines) {
    if (y < line.Top || y >= line.Top + line.Total()) continue;
    int32_t left = X + line.LineIndent;
    if (x < left) return nullptr;
    for (int32_t i = line.Start; i < line.Start + line.Count; ++i) {
      int32_t width = 0;
      if (Buff[i] == ImageChar) {
        const TImageObj* image = ImageAt(i);
        width = image && !image->Floating() ? image->BoxWidth() : 0;
      } else if (Buff[i] != ControlChar && Buff[i] != LineBreakChar) {
        width = Document->Measurer().TextWidth(FontAt(i).Id, std::u16string_view(Buff).substr(i, 1));
      }
      if (x < left + width) return FontAt(i).IsLink() ? &FontAt(i).Link : nullptr;
      left += width;
    }
    return nullptr;
  }
  return nullptr;
}

void TSection::Dump(std::string& out, int depth) const {
  TSectionBase::Dump(out, depth);
  const std::string pad(static_cast<size_t>(depth) * 2 + 2, ' ');
  for (const LineRec& line : Lines) {
    const int32_t baseline = line.Top + line.SpaceAbove + line.LineHeight - line.Descent;
    out += pad + "line x=" + std::to_string(X + line.LineIndent) + " y=" + std::to_string(line.Top) +
           " w=" + std::to_string(WidthOf(line.Start, line.Count)) + " h=" + std::to_string(line.Total()) + " baseline=" + std::to_string(baseline) + " \"" +
           Utf8(std::u16string_view(Buff).substr(line.Start, line.Count)) + "\"\n";
  }
  for (const auto& image : Images)
    out += pad + "image " + image->Source + " x=" + std::to_string(image->DrawX) + " w=" +
           std::to_string(image->Width) + " h=" + std::to_string(image->Height) +
           (image->Floating() ? " float" : "") + "\n";
}

}  // namespace htmlviewer
