#include "htmlviewer/layout/Document.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "common/Base64.h"
#include "common/Files.h"
#include "htmlviewer/layout/Backgrounds.h"
#include "htmlviewer/layout/Blocks.h"
#include "htmlviewer/layout/Tables.h"
#include "htmlviewer/layout/TextSection.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/parse/UrlHelpers.h"

namespace htmlviewer {

// ---- TSectionBase ----

int32_t TSectionBase::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager&, int32_t&) {
  X = x;
  Width = width;
  StartCurs = context.CharPos;
  YDraw = DrawTop = y;
  DrawBot = y + DrawHeight;
  context.CharPos += Len;
  return SectionHeight;
}

int32_t TSectionBase::Draw(TPaintContext&, int32_t, int32_t y) { return y + SectionHeight; }

void TSectionBase::ForEachCell(const std::function<void(const TCellBasic&)>& visit) const {
  const_cast<TSectionBase*>(this)->ForEachCell([&](TCellBasic& cell) { visit(cell); });
}

std::string TSectionBase::TitleAt(int32_t x, int32_t y) const {
  std::string found;
  ForEachCell([&](const TCellBasic& cell) {
    if (found.empty()) found = cell.TitleAt(x, y);
  });
  return found;
}

std::string TCellBasic::TitleAt(int32_t x, int32_t y) const {
  const auto [first, end] = SectionsAcross(y);
  for (size_t i = first; i < end; ++i)
    if (const TSectionBase& section = *Sections[i]; section.DrawTop <= y && y < section.DrawBot)
      if (std::string title = section.TitleAt(x, y); !title.empty()) return title;
  return {};
}

std::pair<size_t, size_t> TCellBasic::SectionsAcross(int32_t y) const {
  if (!stacked_) return {0, Sections.size()};
  // Stacked sections: those that end at or above y come first, those that start below it last.
  const auto first = std::partition_point(Sections.begin(), Sections.end(), [y](const auto& s) { return s->DrawBot <= y; });
  const auto end = std::partition_point(first, Sections.end(), [y](const auto& s) { return s->DrawTop <= y; });
  return {static_cast<size_t>(first - Sections.begin()), static_cast<size_t>(end - Sections.begin())};
}

const TUrlTarget* TSectionBase::LinkAt(int32_t x, int32_t y) const {
  const TUrlTarget* found = nullptr;
  ForEachCell([&](const TCellBasic& cell) {
    if (!found) found = cell.LinkAt(x, y);
  });
  return found;
}

void TSectionBase::Offset(int32_t dx, int32_t dy) {
  X = AddClamped(X, dx);
  YDraw = AddClamped(YDraw, dy);
  DrawTop = AddClamped(DrawTop, dy);
  DrawBot = AddClamped(DrawBot, dy);
}

void TSectionBase::Dump(std::string& out, int depth) const {
  out += std::string(static_cast<size_t>(depth) * 2, ' ') + Kind() + " x=" + std::to_string(X) +
         " y=" + std::to_string(YDraw) + " w=" + std::to_string(Width) + " h=" + std::to_string(SectionHeight) + "\n";
}

// ---- Cells ----

void TCellBasic::AddSection(std::unique_ptr<TSectionBase> section) {
  if (!section) return;
  if (auto* text = dynamic_cast<TSection*>(section.get())) {
    text->Finish();
    if (text->IsEmpty() && !text->Preformatted) return;
  }
  section->Document = Document;
  Sections.push_back(std::move(section));
  if (Document) Document->SectionsChanged();
}

bool TCellBasic::DropLastBottomMargin() {
  for (auto it = Sections.rbegin(); it != Sections.rend(); ++it) {
    auto* block = dynamic_cast<TBlock*>(it->get());
    if (!block) continue;
    if (block->Positioning == poAbsolute) continue;
    if (block->DefaultBottom) {
      block->MarginBottom = 0;
      block->DefaultBottom = false;
      return true;
    }
    if (auto* item = dynamic_cast<TBlockLI*>(block)) return item->Content.DropLastBottomMargin();
    return false;
  }
  return false;
}

int32_t TCellBasic::LayOutSections(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                                   int32_t& maxWidth) {
  const int32_t top = y;
  MaxDrawBottom = y;
  MinDrawTop = y;
  LayoutX = x;
  LayoutTop = y;
  LayoutWidth = width;
  for (size_t i = 0; i < Sections.size();) {
    auto& section = Sections[i];
    int32_t height;
    try {
      height = section->LayOut(context, x, y, width, im, maxWidth);
    } catch (const EProcessError& error) {
      Document->LayoutErrors.push_back(error.what());
      Sections.erase(Sections.begin() + static_cast<long>(i));
      Document->SectionsChanged();
      continue;
    }
    ++i;
    MaxDrawBottom = std::max(MaxDrawBottom, section->DrawBot);
    MinDrawTop = std::min(MinDrawTop, section->DrawTop);
    y = AddClamped(y, height);
  }
  TextHeight = AddClamped(y, -static_cast<int64_t>(top));
  sortedByTop_ = std::is_sorted(Sections.begin(), Sections.end(),
                                [](const auto& a, const auto& b) { return a->YDraw < b->YDraw; });
  stacked_ = std::is_sorted(Sections.begin(), Sections.end(),
                            [](const auto& a, const auto& b) { return a->DrawTop < b->DrawTop; }) &&
             std::is_sorted(Sections.begin(), Sections.end(),
                            [](const auto& a, const auto& b) { return a->DrawBot < b->DrawBot; });
  layered_ = std::any_of(Sections.begin(), Sections.end(), [](const auto& s) { return s->ZIndex != 0; });
  if (Sections.size() <= 8) {
    // A few sections are simply walked: no search, and no bytes kept for it in every small block.
    std::vector<int32_t>().swap(reach_);
    return TextHeight;
  }
  reach_.resize(Sections.size());
  int32_t reach = MaxCoordinate * -1;
  for (size_t i = 0; i < Sections.size(); ++i) reach_[i] = reach = std::max(reach, Sections[i]->DrawBot);
  return TextHeight;
}

size_t TCellBasic::FirstReaching(int32_t y) const {
  if (reach_.size() != Sections.size()) return 0;
  return static_cast<size_t>(std::partition_point(reach_.begin(), reach_.end(), [&](int32_t r) { return r <= y; }) -
                             reach_.begin());
}

int32_t TCellBasic::DrawSections(TPaintContext& context, int32_t x, int32_t y) {
  if (!layered_) {
    // On a long page only the sections that reach the clip are visited: a paint, and a printed
    // page, cost what shows, not the whole document.
    const int32_t clipTop = AddClamped(context.Clip.Top, context.YOffset);
    const int32_t clipBottom = AddClamped(context.Clip.Bottom, context.YOffset);
    size_t i = sortedByTop_ ? FirstReaching(clipTop) : 0;
    if (i > 0 && i < Sections.size()) y = Sections[i]->YDraw;
    for (; i < Sections.size(); ++i) {
      if (sortedByTop_ && Sections[i]->YDraw >= clipBottom && Sections[i]->DrawTop >= clipBottom) {
        return AddClamped(LayoutTop, TextHeight);
      }
      y = Sections[i]->Draw(context, x, y);
    }
    return y;
  }
  std::vector<TSectionBase*> order;
  for (auto& section : Sections) order.push_back(section.get());
  std::stable_sort(order.begin(), order.end(), [](const TSectionBase* a, const TSectionBase* b) {
    return a->ZIndex < b->ZIndex;
  });
  for (TSectionBase* section : order) section->Draw(context, x, section->YDraw);
  return y + TextHeight;
}

const TUrlTarget* TCellBasic::LinkAt(int32_t x, int32_t y) const {
  const auto [first, end] = SectionsAcross(y);
  for (size_t i = first; i < end; ++i)
    if (const TSectionBase& section = *Sections[i]; section.DrawTop <= y && y < section.DrawBot)
      if (const TUrlTarget* link = section.LinkAt(x, y)) return link;
  return nullptr;
}

void TCellBasic::Offset(int32_t dx, int32_t dy) {
  LayoutX = AddClamped(LayoutX, dx);
  LayoutTop = AddClamped(LayoutTop, dy);
  MinDrawTop = AddClamped(MinDrawTop, dy);
  MaxDrawBottom = AddClamped(MaxDrawBottom, dy);
  for (auto& section : Sections) section->Offset(dx, dy);  // all alike: their order stays
  for (int32_t& reach : reach_) reach = AddClamped(reach, dy);
}

const TSection* TCellBasic::TextSectionAt(int32_t x, int32_t y) const {
  size_t end = Sections.size();
  if (sortedByTop_)
    end = static_cast<size_t>(std::upper_bound(Sections.begin(), Sections.end(), y,
                                               [](int32_t v, const auto& s) { return v < s->YDraw; }) -
                              Sections.begin());
  for (size_t i = end; i-- > 0;) {
    const TSectionBase* section = Sections[i].get();
    if (!sortedByTop_ && section->YDraw > y) continue;
    if (auto* text = dynamic_cast<const TSection*>(section)) {
      if (!text->Lines.empty()) return text;
      continue;
    }
    // Of the cells inside (a table's), the lowest one started above the point, across it if any is.
    const TCellBasic* best = nullptr;
    bool bestAcross = false;
    section->ForEachCell([&](const TCellBasic& cell) {
      if (cell.Sections.empty() || cell.LayoutTop > y) return;
      const bool across = x >= cell.LayoutX && x < cell.LayoutX + cell.LayoutWidth;
      if (!best || across || !bestAcross) {
        best = &cell;
        bestAcross = across;
      }
    });
    if (best)
      if (const TSection* found = best->TextSectionAt(x, y)) return found;
  }
  return nullptr;
}

void TCellBasic::MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) {
  min = max = 0;
  for (auto& section : Sections) {
    int32_t sectionMin, sectionMax;
    section->MeasureWidths(sectionMin, sectionMax, longWords);
    min = std::max(min, sectionMin);
    max = std::max(max, sectionMax);
  }
}

void TCellBasic::Dump(std::string& out, int depth) const {
  for (const auto& section : Sections) section->Dump(out, depth);
}

int32_t TCell::LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, int32_t& maxWidth) {
  // The edges and floats matter only while the cell is laid out: a page of many small cells
  // keeps none of them.
  IndentManager indents;
  indents.Reset(x, width);
  indents.CurrentOwner = this;
  const int left = indents.PushLeftEdge(x, y);
  const int right = indents.PushRightEdge(x + width, y);
  const int32_t height = LayOutSections(context, x, y, width, indents, maxWidth);
  indents.PopRightEdge(right);
  indents.PopLeftEdge(left);
  indents.CurrentOwner = nullptr;
  return std::max(height, indents.FloatBottom() - y);
}

int32_t TCell::Draw(TPaintContext& context, int32_t x, int32_t y) { return DrawSections(context, x, y); }

// ---- The document ----

TSectionList::TSectionList(TStyleList& styles) : TCell(this, "default"), Styles(styles) {}
TSectionList::~TSectionList() {
  Destroying = true;
  IdNameList.Clear();
  Sections.clear();
  for (const std::string& name : usedImages_) ImageCache->ReleaseUse(name);
}

const TProperties::TBox& TLayoutContext::BoxOf(const TProperties& properties, int32_t width, const TStyleList& styles) {
  for (const TConvertedBox& known : boxes_)
    if (known.Properties == &properties && known.Width == width) return known.Box;
  TConvertedBox& added = boxes_[nextBox_];
  nextBox_ = (nextBox_ + 1) % boxes_.size();
  added = {&properties, width, properties.ConvertMargins(width, 1000, styles)};
  return added.Box;
}

void TLayoutContext::SectionLaidOut() {
  if (!Progress || ++sectionsLaidOut_ % 50 != 0) return;
  const int64_t done = std::min(sectionsLaidOut_, TextSections);
  const int percent = ProgressBase + static_cast<int>(done * (100 - ProgressBase) / std::max<int32_t>(1, TextSections));
  if (percent <= lastPercent_) return;  // a table lays its cells out more than once
  lastPercent_ = percent;
  Progress(percent);
}

int32_t TSectionList::DoLayout(int32_t width, int32_t& maxWidth, TLongWords longWords,
                               const std::function<void(int percent)>& progress, int progressBase,
                               int32_t windowHeight) {
  TLayoutContext context(Measurer(), longWords);
  context.WindowHeight = windowHeight;
  if (progress) {
    RegisterPositions();
    context.Progress = progress;
    context.ProgressBase = progressBase;
    context.TextSections = static_cast<int32_t>(textSections_.size());
  }
  for (TFormControlObj* control : FormControls) {
    control->SizeControl(Measurer());
    control->Placed = false;
  }
  maxWidth = width;
  Height = LayOut(context, 0, 0, width, maxWidth);
  if (!backgroundFetched_) {
    backgroundFetched_ = true;
    if (ShowImages && !BackgroundImage.empty()) backgroundItem_ = GetTheImage(BackgroundImage);
  }
  RegisterPositions();
  PlaceTextSections();
  for (TImageObj* image : AnimList) {
    image->Animation->SetCurrentFrame(1);
    image->Animation->SetAnimate(false);
    image->Animation->SetAnimate(true);
  }
  return Height;
}

TFormControlObj* TSectionList::FormControlAt(int32_t x, int32_t y) const {
  for (TFormControlObj* control : FormControls)
    if (control->InWindowOf(x, y)) return control;
  return nullptr;
}

bool TSectionList::StepAnimations() {
  bool changed = false;
  for (TImageObj* image : AnimList) changed |= image->Animation->CheckTime();
  return changed;
}

namespace {
void PaintWith(TSectionList& document, TPaintContext& context) {
  document.Draw(context, 0, 0);
  for (const TDrawItem& item : context.DrawList)
    item.Object->Draw(context.Canvas, item.X, item.Y, item.LinkColor, item.TextColor, context.Printing);
}
}  // namespace

void TSectionList::Paint(ICanvas& canvas, const TClipRect& clip, int32_t yOffset) {
  TPaintContext context(canvas, clip, yOffset);
  PaintWith(*this, context);
}

void TSectionList::Paint(TPaintContext& context) { PaintWith(*this, context); }

void TSectionList::PaintBackground(ICanvas& canvas, const TClipRect& window, int32_t yOffset, int32_t xOffset,
                                   int32_t scrollWidth) {
  if (!backgroundItem_) return;
  const bool fixed = BackgroundAxes[0].fixed || BackgroundAxes[1].fixed;
  const TClipRect page = fixed ? window
                               : TClipRect{-xOffset, -yOffset, AddClamped(scrollWidth, -int64_t{xOffset}),
                                           AddClamped(std::max(Height, window.Bottom - window.Top), -int64_t{yOffset})};
  TileBackground(canvas, *backgroundItem_, BackgroundAxes, page, window);
}

void TSectionList::PrintPage(ICanvas& canvas, int32_t pageTop, int32_t pageEnd, int32_t width,
                             const TPrintColors& colors) {
  const TClipRect page{0, 0, width, std::max(0, pageEnd - pageTop)};
  TPaintContext context(canvas, page, pageTop);
  context.Printing = true;
  context.Print = colors;
  canvas.PushClip(page);
  PaintWith(*this, context);
  canvas.PopClip();
}

TColor TPaintContext::PrintedColor(TColor color) const {
  if (!Printing) return color;
  const TColor rgb = color & 0xFFFFFF;
  if (Print.Black) return rgb == 0xFFFFFF ? rgb : 0;
  const bool light = (rgb & 0xFF) >= 0xE0 && ((rgb >> 8) & 0xFF) >= 0xE0;
  return !Print.Backgrounds && light ? 0xA0A0A0 : color;
}

images::TBitmapItem* TSectionList::GetTheImage(const std::string& source, bool transparent) {
  images::TBitmapItem* item = GetImageHook            ? GetImageHook(source)
                              : ImageRequests.Any()   ? RequestImage(source)
                                                      : LoadCachedImage(source);
  if (!item || !transparent || item->Mask() || !item->Bitmap() || item->Transparency != images::TTransparency::tpNone)
    return item;
  // The cached picture is shared with the uses without TRANSP, which must stay opaque: the
  // see-through one is a copy of the page's own.
  std::unique_ptr<images::TBitmapItem>& copy = lowerLeftTransparent_[item];
  if (!copy) copy = images::WithLowerLeftMask(std::make_unique<images::TBitmap>(*item->Bitmap()));
  return copy.get();
}

// The host's pictures are cached by their names as the page writes them, and kept opaque: a
// transparent colour the host names is masked, the lower-left one is left to GetTheImage.
images::TBitmapItem* TSectionList::RequestImage(const std::string& source) {
  const std::string key = images::TStringBitmapList::Key(source);
  if (awaitedImages_.count(key)) return nullptr;
  if (const int index = ImageCache->IndexOf(key); index >= 0) {
    usedImages_.push_back(key);
    return ImageCache->GetImage(index);
  }
  std::unique_ptr<images::TBitmapItem> item;
  if (ImageRequests.OnBitmapRequest) {
    std::unique_ptr<images::TBitmap> bitmap;
    TColor color = NoColor;
    ImageRequests.OnBitmapRequest(source, bitmap, color);
    if (!bitmap || bitmap->Empty()) return nullptr;
    std::unique_ptr<images::TBitmap> mask;
    if (color != NoColor) {
      const images::TRgb rgb{static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color >> 16)};
      mask = images::MakeMask(*bitmap, true, rgb);
    }
    const auto transparency = mask ? images::TTransparency::tpColor : images::TTransparency::tpNone;
    item = std::make_unique<images::TBitmapItem>(std::move(bitmap), std::move(mask), transparency);
  } else {
    const TImageReply reply = ImageRequests.OnImageRequest(source);
    switch (reply.Answer) {
      case TImageAnswer::iaLoadFile: return LoadCachedImage(source);
      case TImageAnswer::iaWait: awaitedImages_.insert(key); return nullptr;
      case TImageAnswer::iaData: item = images::LoadImageItemFromStream(reply.Data, false, Clock); break;
    }
  }
  return item ? AddToCache(key, std::move(item)) : nullptr;
}

bool TSectionList::IsAwaited(const std::string& source) const {
  return awaitedImages_.count(images::TStringBitmapList::Key(source)) > 0;
}

void TSectionList::WaitForImage(TImageObj* image) { waitingImages_.push_back(image); }

void TSectionList::StopWaiting(TImageObj* image) { std::erase(waitingImages_, image); }

bool TSectionList::InsertImage(const std::string& source, std::string_view data) {
  const std::string key = images::TStringBitmapList::Key(source);
  awaitedImages_.erase(key);
  bool loaded = ImageCache->IndexOf(key) >= 0;  // given twice: the first stays
  if (!loaded)
    if (auto item = images::LoadImageItemFromStream(data, false, Clock)) loaded = AddToCache(key, std::move(item));
  std::vector<TImageObj*> waiting;
  std::erase_if(waitingImages_, [&](TImageObj* image) {
    if (images::TStringBitmapList::Key(image->Source) != key) return false;
    waiting.push_back(image);
    return true;
  });
  for (TImageObj* image : waiting) image->ShowPicture(loaded ? GetTheImage(image->Source, image->Transparent) : nullptr);
  if (ShowImages && images::TStringBitmapList::Key(BackgroundImage) == key) backgroundItem_ = GetTheImage(BackgroundImage);
  return loaded;
}

std::string TSectionList::WithBase(std::string_view name) const {
  const std::string_view base = Trim(BaseHref), relative = Trim(name);
  if (base.empty() || EqualsNoCase(base, "DosPath") || relative.empty() || relative[0] == '#' || relative[0] == '/' ||
      relative[0] == '\\' || IsFullURL(relative) || StartsWith(LowerCase(relative), "file:"))
    return std::string(name);
  if (IsFullURL(base) && !StartsWith(LowerCase(base), "file:")) return CombineURL(GetURLBase(base), relative);
  // A folder as the page writes it (".." is left to the file system, within the bounds of LocalFile):
  // up to its last separator, or the whole base when it has none.
  std::string folder(base);
  const size_t separator = folder.find_last_of("/\\");
  if (separator == std::string::npos) folder += '/';
  else folder.erase(separator + 1);
  return folder + std::string(relative);
}

std::filesystem::path TSectionList::LocalFile(const std::string& source) const {
  const std::string name = WithBase(source);
  std::string file = HTMLServerToDos(name, ServerRoot);
  const bool rooted = !name.empty() && (name[0] == '/' || name[0] == '\\');
  const std::filesystem::path folder =
      CurrentFile.empty() ? std::filesystem::path() : std::filesystem::path(CurrentFile).parent_path();
  if (!rooted && !file.empty() && file[0] != '/' && !folder.empty()) file = (folder / file).string();
  return common::ResolveInside(common::ResolvePathNoCase(file), {ServerRoot, folder});
}

namespace {

// The picture a data URL carries ("data:image/png;base64,..."), or nothing when it is no data URL
// of Base64 data. The URL is part of the page, which is bounded, and so is what it decodes to.
std::optional<std::string> DataUrlBytes(std::string_view source) {
  const std::string_view trimmed = Trim(source);
  if (trimmed.size() < 5 || LowerCase(std::string(trimmed.substr(0, 5))) != "data:") return std::nullopt;
  const size_t comma = trimmed.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string header = LowerCase(std::string(trimmed.substr(5, comma - 5)));
  if (header.size() < 7 || header.compare(header.size() - 7, 7, ";base64") != 0) return std::nullopt;
  return common::DecodeBase64(trimmed.substr(comma + 1));
}

}  // namespace

images::TBitmapItem* TSectionList::LoadCachedImage(const std::string& source) {
  // A picture inside the page (a data URL) is cached by a digest of its text.
  if (const std::optional<std::string> bytes = DataUrlBytes(source)) {
    const std::string key = "data:" + std::to_string(std::hash<std::string>{}(*bytes)) + ":" + std::to_string(bytes->size());
    if (const int index = ImageCache->IndexOf(key); index >= 0) {
      usedImages_.push_back(key);
      return ImageCache->GetImage(index);
    }
    auto item = images::LoadImageItemFromStream(*bytes, false, Clock);
    return item ? AddToCache(key, std::move(item)) : nullptr;
  }
  // Cached by the file it names: the same relative name means another file on another page.
  const std::string& file = PictureFile(source);
  if (file.empty()) return nullptr;
  if (const int index = ImageCache->IndexOf(file); index >= 0) {
    usedImages_.push_back(file);
    return ImageCache->GetImage(index);
  }
  if (unloadablePictures_.count(file)) return nullptr;
  auto item = images::LoadImageItem(file, false, Clock);
  if (!item) {
    unloadablePictures_.insert(file);
    return nullptr;
  }
  return AddToCache(file, std::move(item));
}

// A page names the same few pictures again and again (every question its button): the file a
// name leads to is looked up on the disk once per page.
const std::string& TSectionList::PictureFile(const std::string& source) {
  auto known = pictureFiles_.find(source);
  if (known == pictureFiles_.end()) known = pictureFiles_.emplace(source, LocalFile(source).string()).first;
  return known->second;
}

// Adding counts a use of its own, and so does the use it is added for.
images::TBitmapItem* TSectionList::AddToCache(const std::string& key, std::unique_ptr<images::TBitmapItem> item) {
  if (!ImageCache->MakeRoom(item->SizeInBytes())) {
    PicturesLeftOut = true;
    return nullptr;
  }
  const int index = ImageCache->AddObject(key, std::move(item));
  usedImages_.push_back(key);
  usedImages_.push_back(key);
  return ImageCache->GetImage(index);
}

namespace {
// Writes the characters [first, last) as they are copied: a BR as a line end, a no-break space as a
// space, and the placeholders of pictures and controls left out. Gives the end of what it wrote.
char16_t* CopyShownText(const char16_t* first, const char16_t* last, char16_t* write) {
  // Copied whole, in a loop without branches that the compiler can vectorise; the placeholders, rare
  // in text, come out after. (A bool or-ed into would stop the vectoriser.)
  uint16_t placeholders = 0;
  char16_t* const start = write;
  for (const char16_t* ch = first; ch != last; ++ch) {
    *write++ = *ch == LineBreakChar ? u'\n' : *ch == 0xA0 ? u' ' : *ch;
    placeholders |= static_cast<uint16_t>(IsPlaceholder(*ch));
  }
  return placeholders != 0 ? std::remove_if(start, write, IsPlaceholder) : write;
}

// Writes the characters [from, to) of a section's text (counted from its first) as they are copied,
// with a line end wherever a line breaks; the spaces that end a line are left out. Writes at most
// one character for each and one line end for each line; gives the end of what it wrote.
char16_t* CopyLaidOutText(std::u16string_view text, std::span<const TLineChars> lines, int32_t from, int32_t to,
                          char16_t* write) {
  const int32_t a = std::max(0, from), b = std::min(static_cast<int32_t>(text.size()), to);
  if (a >= b) return write;
  auto first = lines.begin();
  if (a > 0) {
    first = std::upper_bound(lines.begin(), lines.end(), a, [](int32_t v, const TLineChars& line) { return v < line.Start; });
    if (first != lines.begin()) --first;
  }
  for (auto line = first; line != lines.end() && line->Start < b; ++line) {
    const int32_t end = line->Start + line->Count;
    const int32_t s = std::max(a, line->Start), e = std::min(b, end);
    int32_t shown = e;
    if (e == end)
      while (shown > s && text[shown - 1] == u' ') --shown;
    write = CopyShownText(text.data() + s, text.data() + shown, write);
    const bool brokeByItself = end > line->Start && text[end - 1] == LineBreakChar;
    if (e == end && b > end && !brokeByItself) *write++ = u'\n';
  }
  return write;
}

void CollectTextSections(TCellBasic& cell, std::vector<TTextPlace>& out) {
  for (auto& section : cell.Sections) {
    if (TSection* text = section->AsTextSection()) out.emplace_back().Section = text;  // holds no cells
    else section->ForEachCell([&](TCellBasic& inner) { CollectTextSections(inner, out); });
  }
}
}  // namespace

void TSectionList::RegisterPositions() {
  if (!textSectionsStale_) return;
  textSections_.clear();
  CollectTextSections(*this, textSections_);
  textSectionsStale_ = false;
}

// Layout gives each section its position and its lines anew.
void TSectionList::PlaceTextSections() {
  textLines_.clear();
  for (TTextPlace& place : textSections_) {
    const TSection& section = *place.Section;
    place.Text = section.Buff;
    place.Start = section.StartCurs;
    place.FirstLine = static_cast<int32_t>(textLines_.size());
    place.LineCount = static_cast<int32_t>(section.Lines.size());
    for (const LineRec& line : section.Lines) textLines_.push_back({line.Start, line.Count});
  }
}

int32_t TSectionList::CharCount() const { return textSections_.empty() ? 0 : textSections_.back().End(); }

int32_t TSectionList::CaretFromPoint(int32_t x, int32_t y, bool* inText) const {
  if (inText) *inText = false;
  if (const TSection* section = TextSectionAt(x, y)) return section->CaretAt(x, y, inText);
  return 0;  // above all the text
}

bool TSectionList::WordAtPoint(int32_t x, int32_t y, int32_t& first, int32_t& end) const {
  const TSection* section = TextSectionAt(x, y);
  const int32_t index = section ? section->CharAtPoint(x, y) : -1;
  return index >= 0 && section->WordAt(section->StartCurs + index, first, end);
}

const TImageObj* TSectionList::ImageAtPoint(int32_t x, int32_t y, int32_t& imageX, int32_t& imageY) const {
  const TSection* section = TextSectionAt(x, y);
  return section ? section->ImageAtPoint(x, y, imageX, imageY) : nullptr;
}

const TSection* TSectionList::SectionOfPos(int32_t pos) const {
  auto it = std::upper_bound(textSections_.begin(), textSections_.end(), pos,
                             [](int32_t v, const TTextPlace& place) { return v < place.Start; });
  if (it == textSections_.begin()) return nullptr;
  --it;
  return pos <= it->End() ? it->Section : nullptr;
}

bool TSectionList::CaretToPoint(int32_t pos, int32_t& x, int32_t& top, int32_t& height) const {
  const TSection* section = SectionOfPos(pos);
  return section && section->CaretPoint(pos, x, top, height);
}

std::u16string TSectionList::CopyText(int32_t from, int32_t to) const {
  auto first = std::upper_bound(textSections_.begin(), textSections_.end(), from,
                                [](int32_t v, const TTextPlace& place) { return v < place.Start; });
  if (first != textSections_.begin()) --first;
  const auto last = std::lower_bound(first, textSections_.end(), to,
                                     [](const TTextPlace& place, int32_t v) { return place.Start < v; });
  if (first >= last) return {};
  // The text is made in one piece, written through a pointer and trimmed to what was written: each
  // position gives at most one character, each line at most one line end, and each section at most
  // one before and one after it.
  const size_t lines = static_cast<size_t>(last[-1].FirstLine + last[-1].LineCount - first->FirstLine);
  std::u16string text(static_cast<size_t>(std::max(0, to - from)) + lines + 2 * static_cast<size_t>(last - first), u'\0');
  char16_t* const begin = text.data();
  char16_t* write = begin;
  for (auto it = first; it != last; ++it) {
    // Blocks break lines: a section that follows text starts on a line of its own, and one that the
    // selection leaves for the next ends its line. The line end goes in first and comes out again
    // when the section gives no text.
    char16_t* const before = write;
    if (write != begin && write[-1] != u'\n') *write++ = u'\n';
    char16_t* const piece = write;
    const std::span<const TLineChars> sectionLines(textLines_.data() + it->FirstLine, static_cast<size_t>(it->LineCount));
    write = CopyLaidOutText(it->Text, sectionLines, from - it->Start, to - it->Start, write);
    if (write == piece) {
      write = before;
      continue;
    }
    if (to >= it->End() && it + 1 != textSections_.end() && write[-1] != u'\n') *write++ = u'\n';
  }
  text.resize(static_cast<size_t>(write - begin));
  return text;
}

int32_t TSectionList::LineTopOfSourcePos(int32_t sourcePos) const {
  for (const TTextPlace& place : textSections_) {
    const TSection* section = place.Section;
    const auto& sources = section->SourcePos;
    const auto at = std::find_if(sources.begin(), sources.end(), [&](int32_t p) { return p >= sourcePos; });
    if (at == sources.end()) continue;
    int32_t x, top, height;
    if (section->CaretPoint(section->StartCurs + static_cast<int32_t>(at - sources.begin()), x, top, height)) {
      const LineRec* line = section->LineAt(top);
      return line ? line->Top : top;
    }
  }
  return 0;
}

std::string TSectionList::DumpLayout() const {
  std::string out = "document h=" + std::to_string(Height) + "\n";
  Dump(out, 1);
  return out;
}

}  // namespace htmlviewer
