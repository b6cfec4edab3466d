/*
 * Owns one viewed page: a style list and a document built from HTML, plain text or a single
 * picture, which is then laid out and painted. Every load starts with Reset, which makes a new
 * style list and a document tied to it, and copies the page's public hooks and paths into that
 * document. Changes to those members therefore take effect on the next load. Each load records its
 * kind and source so that LoadLike can repeat it, and sets progressBase_ so the first LayOut
 * afterwards reports progress from 75 percent. The image cache lives on across documents.
 */
#include "htmlviewer/layout/Page.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "common/Exception.h"
#include "common/Translate.h"
#include "htmlviewer/layout/HtmlParser.h"
#include "htmlviewer/parse/TextUtil.h"
#include "htmlviewer/parse/UrlHelpers.h"

namespace htmlviewer {

THtmlPage::THtmlPage(ITextMeasurer& measurer) : measurer_(measurer) {
  imageCache_.SetSorted();
  // Apply runs before Reset so that the first style list is built from clamped settings.
  Apply();
  Reset();
}

void THtmlPage::Apply() {
  Settings.FontSize = std::max(6, Settings.FontSize);
  Settings.ImageCacheCount = std::clamp(Settings.ImageCacheCount, 0, 20);
  if (Settings.PreFontName.size() > 32) Settings.PreFontName.resize(32);
  imageCache_.SetCacheLimit(Settings.ImageCacheCount);
}

THtmlPage::~THtmlPage() = default;

// The document goes before the style sheet it was built with.
void THtmlPage::Reset() {
  kind_ = TPageKind::pkNone;  // until a load succeeds
  document_.reset();
  imageCache_.BeginNewDocument();  // pictures unused for a few pages go
  styles_ = std::make_unique<TStyleList>(measurer_);
  const TPageSettings& s = Settings;
  styles_->Initialize(s.FontName, s.PreFontName, s.MarginWidth, s.MarginHeight, s.CharSet, !s.NoLinkUnderline,
                      s.OverLinkColor | PaletteRelative, s.VisitedLinkColor, s.HotSpotColor, s.FontColor, s.FontSize);
  document_ = std::make_unique<TSectionList>(*styles_);
  document_->ImageCache = &imageCache_;
  document_->ShowImages = s.ViewImages;
  document_->ServerRoot = ServerRoot;
  document_->CurrentFile = CurrentFile;
  document_->GetImageHook = GetImageHook;
  document_->ImageRequests = ImageRequests;
  document_->GetStyleSheetHook = Events.OnhtStreamRequest;
  document_->FormEvents = FormEvents;
  document_->PanelPainter = PanelPainter;
  source_.clear();
  title_.clear();
  metas_.clear();
  maxWidth_ = 0;
  // -1 marks a document that has never been laid out: InsertImage then skips the layout, and
  // NeedsLayout is true for any non-negative width.
  width_ = -1;
}

void THtmlPage::Clear() { Reset(); }

void THtmlPage::LoadLike(const THtmlPage& shown) {
  // Copies are taken first because shown may be this page, and the load resets it and clears
  // source_.
  const std::string source = shown.source_, picture = shown.picture_;
  switch (shown.kind_) {
    case TPageKind::pkNone: Clear(); break;
    case TPageKind::pkHtml: LoadHtml(source); break;
    case TPageKind::pkText: LoadText(source); break;
    case TPageKind::pkPicture: LoadPicture(picture); break;
  }
}

namespace {

void CheckPageSize(const std::string& source) {
  if (source.size() <= MaxPageSize) return;
  // Rounds up to whole megabytes: a source one byte over 8 MB is reported as 9.
  const auto megabytes = [](size_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); };
  throw common::Exception(
      common::Args(common::Tr("Page", "The page is too large to show: it has %1 MB, and at most %2 MB can be shown."),
                   {megabytes(source.size()), megabytes(MaxPageSize)}));
}

constexpr int LoadProgress = 75;  // percent of a load's progress that parsing counts for

}  // namespace

void THtmlPage::LoadHtml(const std::string& source) {
  Reset();
  // Checked before anything is stored, so a source that is too large leaves the empty document
  // Reset made.
  CheckPageSize(source);
  if (Events.OnSoundRequest) Events.OnSoundRequest("", 0, true);  // the last page's sound stops
  source_ = source;
  kind_ = TPageKind::pkHtml;
  if (Events.OnParseBegin) {
    Events.OnParseBegin(source_);
    // The handler may have enlarged the source, so the limit is checked again before parsing.
    CheckPageSize(source_);
  }
  TParseResult result = HtmlParse(*document_, source_, &Events, LoadProgress);
  title_ = std::move(result.Title);
  metas_ = std::move(result.Metas);
  // Only the next LayOut continues from here; see LayOut.
  progressBase_ = LoadProgress;
  if (Events.OnParseEnd) Events.OnParseEnd();
}

std::string TrimmedServerRoot(std::string_view root) {
  std::string trimmed(Trim(root));
  // Only one trailing separator is removed, and a root of just one character keeps it: "/srv/"
  // becomes "/srv", "/" stays "/".
  if (trimmed.size() > 1 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  return trimmed;
}

// Looks at every META and keeps the last valid refresh; a delay that is not wholly a non-negative
// integer skips that META.
std::optional<TMetaRefresh> MetaRefreshOf(const std::vector<TMeta>& metas) {
  std::optional<TMetaRefresh> found;
  for (const TMeta& meta : metas) {
    if (!EqualsNoCase(meta.HttpEquiv, "refresh")) continue;
    // "5; url=next.html": the delay in seconds before the first ";", then the address as written.
    const std::string_view content = meta.Content;
    const std::string_view delay = Trim(content.substr(0, content.find(';')));
    int seconds = -1;
    if (const auto [end, error] = std::from_chars(delay.data(), delay.data() + delay.size(), seconds);
        error != std::errc() || end != delay.data() + delay.size() || seconds < 0)
      continue;
    // The address is whatever follows the first "url=" in any letter case, taken from the content
    // as written: "5; URL=Next.html" gives delay 5 and "Next.html". A delay of 0 becomes 1.
    const size_t url = LowerCase(meta.Content).find("url=");
    found = TMetaRefresh{std::max(1, seconds), url == std::string::npos ? std::string() : meta.Content.substr(url + 4)};
  }
  return found;
}

void THtmlPage::LoadText(const std::string& source) {
  Reset();
  CheckPageSize(source);
  if (Events.OnSoundRequest) Events.OnSoundRequest("", 0, true);  // the last page's sound stops
  source_ = source;
  kind_ = TPageKind::pkText;
  if (Events.OnParseBegin) {
    Events.OnParseBegin(source_);
    CheckPageSize(source_);
  }
  HtmlParseText(*document_, source_);
  progressBase_ = LoadProgress;
  if (Events.OnParseEnd) Events.OnParseEnd();
}

void THtmlPage::LoadPicture(const std::string& fileName) {
  Reset();
  if (Events.OnSoundRequest) Events.OnSoundRequest("", 0, true);
  source_.clear();
  kind_ = TPageKind::pkPicture;
  picture_ = fileName;
  // The picture is shown by parsing a document of one IMG element whose SRC is the file name.
  TParseResult result = HtmlParse(*document_, "<img src=\"" + fileName + "\">", &Events, LoadProgress);
  title_ = std::move(result.Title);
  metas_ = std::move(result.Metas);
  progressBase_ = LoadProgress;
}

// An empty name gives the current file, and "#x" is appended to it. A full URL other than file: is
// returned after the base is applied. Anything else is mapped under ServerRoot and, unless it is
// rooted, joined to the current file's directory.
std::string THtmlPage::ExpandName(const std::string& name) const {
  const std::string trimmed(Trim(name));
  if (trimmed.empty()) return CurrentFile;
  if (trimmed[0] == '#') return CurrentFile + trimmed;
  const std::string named = document_->WithBase(trimmed);
  if (IsFullURL(named) && named.rfind("file:", 0) != 0) return named;
  std::string file = HTMLServerToDos(named, ServerRoot);
  const bool rooted = named[0] == '/' || named[0] == '\\';
  if (!rooted && !file.empty() && file[0] != '/' && !CurrentFile.empty())
    file = (std::filesystem::path(CurrentFile).parent_path() / file).string();
  return file;
}

int32_t THtmlPage::LayOut(int32_t width, TLongWords longWords, int32_t windowHeight) {
  width_ = width;
  windowHeight_ = windowHeight;
  longWords_ = longWords;
  std::function<void(int)> progress;
  if (Events.OnProgress) progress = [this](int percent) { Events.OnProgress(TProgressStage::psRunning, percent); };
  // std::exchange makes only the first layout after a load start at progressBase_; every later
  // layout starts at 0.
  const int base = std::exchange(progressBase_, 0);
  return document_->DoLayout(width, maxWidth_, longWords, progress, base, windowHeight);
}

bool THtmlPage::InsertImage(const std::string& source, std::string_view data) {
  const bool loaded = document_->InsertImage(source, data);
  // Lays out again with the last width, long-word mode and window height, and reports no progress.
  if (width_ >= 0) document_->DoLayout(width_, maxWidth_, longWords_, {}, 0, windowHeight_);
  return loaded;
}

bool THtmlPage::NeedsLayout(int32_t width, int32_t windowHeight) const {
  return width != width_ || (document_->SizedByWindowHeight && windowHeight != windowHeight_);
}

void THtmlPage::Paint(ICanvas& canvas, const TClipRect& clip, int32_t yOffset) {
  document_->Paint(canvas, clip, yOffset);
}

}  // namespace htmlviewer
