#pragma once
// One page as its users see it — the viewer, the printer, vktool, tests and benchmarks: the style
// sheet and the document built from a source, laid out for a width and painted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/layout/PageEvents.h"

namespace htmlviewer {

// The largest page source that is shown. Laid out, a page takes up to about 120 times its size in
// memory (a page of one-letter table cells), so a larger one is refused with a message instead of
// running the computer out of memory.
constexpr size_t MaxPageSize = 8 << 20;

// The viewer's defaults for pages that do not set their own.
struct TPageSettings {
  std::string FontName = "Times New Roman";
  std::string PreFontName = "Courier New";  // at most 32 characters are used
  int32_t FontSize = 12;                    // points; below 6 counts as 6
  // Colours are 0x00BBGGRR: 0xFF0000 is blue.
  TColor FontColor = 0;                     // black
  TColor HotSpotColor = 0xFF0000;           // links: blue
  TColor VisitedLinkColor = 0x800080;       // purple
  TColor OverLinkColor = 0xFF0000;          // a link under the mouse, with OverLinksActive: blue
  TColor Background = NoColor;              // the colour of the window's buttons
  int32_t MarginWidth = 10, MarginHeight = 5;
  bool OverLinksActive = false;
  bool NoLinkUnderline = false;
  bool ViewImages = true;
  int ImageCacheCount = 5;  // how many pages an unused picture stays cached; 0 .. 20
  uint8_t CharSet = 1;      // of the default fonts, and so the code page of pages that name none
};

// A META element as written.
struct TMeta {
  std::string HttpEquiv, Name, Content;
};

// What a page's refresh META asks for: go to Url (empty: this page again) after Delay seconds.
struct TMetaRefresh {
  int Delay = 1;
  std::string Url;
};
// The refresh the last valid refresh META of a page asks for, if any.
std::optional<TMetaRefresh> MetaRefreshOf(const std::vector<TMeta>& metas);

// A server root as the viewer keeps it: blanks around it go, and one separator at its end.
std::string TrimmedServerRoot(std::string_view root);

class THtmlPage {
public:
  explicit THtmlPage(ITextMeasurer& measurer);
  ~THtmlPage();

  // Where names rooted at "/" are found, and the page's own file (for relative names).
  std::string ServerRoot;
  std::string CurrentFile;
  // Replaces the way pictures are found (tests and fuzzing serve them from memory).
  TImageGetter GetImageHook;
  // A host that supplies the pictures itself (OnBitmapRequest, OnImageRequest).
  TImageRequests ImageRequests;
  // What the page's forms tell their host, and who paints its panels where they have no window.
  TFormEvents FormEvents;
  TPanelPainter PanelPainter;
  // What a load and the layout after it tell the host. Loading counts as the first 75 percent of the
  // progress and that first layout as the rest; a later layout reports from 0.
  TPageEvents Events;
  // Used by the next load; see Apply.
  TPageSettings Settings;
  // Clamps the settings to what they allow (font size, cache count) and applies the cache count.
  void Apply();

  // Replaces the document by one built from source (HTML, or plain text shown line by line).
  // A source larger than MaxPageSize leaves the page empty and throws common::Exception.
  void LoadHtml(const std::string& source);
  void LoadText(const std::string& source);
  // A picture file shown as a page of one picture: it has no source of its own, so nothing is
  // parsed for the host (no OnParseBegin or OnParseEnd).
  void LoadPicture(const std::string& fileName);
  void Clear();
  // How the page was loaded, so that it can be loaded again: with new settings, or for printing.
  enum class TPageKind { pkNone, pkHtml, pkText, pkPicture };
  TPageKind Kind() const { return kind_; }
  // Loads what shown holds, the way it was loaded there (shown may be this page).
  void LoadLike(const THtmlPage& shown);
  // A picture the host said would come later (TImageAnswer::iaWait) has come; see
  // TSectionList::InsertImage. The page is laid out again as it was last.
  bool InsertImage(const std::string& source, std::string_view data);
  // Lays the document out for a width; gives its height. MaxWidth is then the widest line.
  // A printed page breaks words wider than a line (longWords), the screen does not. windowHeight is
  // the height of the window it is shown in, which a table's percentage HEIGHT is a share of.
  int32_t LayOut(int32_t width, TLongWords longWords = TLongWords::lwOverflow, int32_t windowHeight = 0);
  // Whether a window of this size needs a new layout: another width, or another height when the
  // page has something sized by the window's height.
  bool NeedsLayout(int32_t width, int32_t windowHeight) const;
  // Paints the part within clip of the page scrolled down by yOffset.
  void Paint(ICanvas& canvas, const TClipRect& clip, int32_t yOffset);
  void Paint(TPaintContext& context) { document_->Paint(context); }

  TSectionList& Document() { return *document_; }
  const TSectionList& Document() const { return *document_; }
  TStyleList& Styles() { return *styles_; }
  ITextMeasurer& Measurer() const { return measurer_; }
  int32_t Height() const { return document_->Height; }
  int32_t MaxWidth() const { return maxWidth_; }
  int32_t LaidOutWidth() const { return width_; }
  const std::string& Title() const { return title_; }
  const std::vector<TMeta>& Metas() const { return metas_; }
  const std::string& Source() const { return source_; }
  const std::vector<std::string>& Errors() const { return document_->LayoutErrors; }
  // A link's target as a file name: "/" names below ServerRoot, "#x" in this page, others beside it.
  std::string ExpandName(const std::string& name) const;
  images::TStringBitmapList& ImageCache() { return imageCache_; }

private:
  void Reset();
  ITextMeasurer& measurer_;
  images::TStringBitmapList imageCache_;  // kept across pages; outlives every document
  std::unique_ptr<TStyleList> styles_;
  std::unique_ptr<TSectionList> document_;
  std::string source_, title_;
  TPageKind kind_ = TPageKind::pkNone;
  std::string picture_;  // of a picture file shown as a page
  std::vector<TMeta> metas_;
  int32_t maxWidth_ = 0;
  int32_t width_ = -1, windowHeight_ = 0;
  TLongWords longWords_ = TLongWords::lwOverflow;  // of the last layout
  int progressBase_ = 0;  // where the next layout's progress starts
};

}  // namespace htmlviewer
