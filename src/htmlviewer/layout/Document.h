#pragma once
// The laid-out page: a tree of sections held in cells, the float bookkeeping, and the document
// that owns it all (style sheet, names, images, maps, animation).
#include <cstdint>
#include <filesystem>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "htmlviewer/layout/ImageRequests.h"
#include "htmlviewer/layout/TextPlace.h"
#include "htmlviewer/layout/TextStore.h"
#include "htmlviewer/layout/Canvas.h"
#include "htmlviewer/layout/Floats.h"
#include "htmlviewer/layout/Forms.h"
#include "htmlviewer/parse/Links.h"
#include "htmlviewer/parse/Positions.h"
#include "htmlviewer/parse/Properties.h"
#include "htmlviewer/parse/StylePool.h"
#include "images/ImageCache.h"

namespace htmlviewer {

class TSectionList;
class TSection;
class TFloatingObj;
class TImageObj;
class TPanelObj;
class TFontObj;

// Y and X arithmetic saturates: a hostile page cannot wrap coordinates around.
constexpr int32_t MaxCoordinate = 1000000000;
inline int32_t AddClamped(int64_t a, int64_t b) {
  const int64_t sum = a + b;
  return static_cast<int32_t>(sum > MaxCoordinate ? MaxCoordinate : sum < -MaxCoordinate ? -MaxCoordinate : sum);
}

class TCellBasic;
struct TPageBreakContext;

// Horizontal alignment of lines in a text section, or of a table in its block (none, centre, right).
enum TJustify : uint8_t { jNone, jLeft, jCenter, jRight, jFull };

// What a line does with a word wider than itself: on screen it stands out and the page scrolls
// sideways; paper has no scroll bar, so a printed line breaks it where the line ends.
enum class TLongWords : uint8_t { lwOverflow, lwBreak };

// What a layout pass carries down the tree.
struct TLayoutContext {
  TLayoutContext(ITextMeasurer& measurer, TLongWords longWords) : Measurer(measurer), LongWords(longWords) {}
  ITextMeasurer& Measurer;
  TLongWords LongWords;
  int32_t WindowHeight = 0;  // the height the page is shown in (0: unknown), for percentage heights
  int32_t CharPos = 0;                   // the document position of the next character laid out
  int32_t* FirstLineBaseline = nullptr;  // set while a list item is laid out: its first baseline goes here
  // Progress, when wanted: every 50 text sections laid out, from ProgressBase up to 100 percent.
  std::function<void(int percent)> Progress;
  int ProgressBase = 0;
  int32_t TextSections = 0;
  void SectionLaidOut();
  // A block's box values for a containing width. Blocks of one style share their properties, and
  // the blocks of a page repeat a few styles at a few widths (the items of each list, their
  // paragraphs): the last few conversions are kept for the next blocks. The properties outlive
  // the pass.
  const TProperties::TBox& BoxOf(const TProperties& properties, int32_t width, const TStyleList& styles);

private:
  int32_t sectionsLaidOut_ = 0;
  int lastPercent_ = -1;
  struct TConvertedBox {
    const TProperties* Properties = nullptr;
    int32_t Width = 0;
    TProperties::TBox Box{};
  };
  std::array<TConvertedBox, 4> boxes_{};
  size_t nextBox_ = 0;  // the oldest, replaced next
};

// Deferred painting of floating pictures and panels, so that they cover text.
struct TDrawItem {
  TFloatingObj* Object;
  int32_t X, Y;
  TColor LinkColor, TextColor;
};

// How a page prints: backgrounds of blocks and cells only when asked for (without them, very light
// text prints grey), and on a printer of black and white, everything that is not white in black.
struct TPrintColors {
  bool Backgrounds = true;
  bool Black = false;
};

// What a paint pass carries down the tree: where it paints, and the part of the page it shows.
struct TPaintContext {
  TPaintContext(ICanvas& canvas, const TClipRect& clip, int32_t yOffset)
      : Canvas(canvas), Clip(clip), YOffset(yOffset) {}
  ICanvas& Canvas;
  TClipRect Clip;     // in window coordinates
  int32_t YOffset;    // the document Y at the window's top
  std::vector<TDrawItem> DrawList;
  bool Printing = false;
  TPrintColors Print;
  // A text or frame colour as it is painted; a background colour, or NoColor when it is not.
  TColor PrintedColor(TColor color) const;
  bool PaintsBackgrounds() const { return !Printing || Print.Backgrounds; }
  TColor PrintedBackground(TColor color) const { return PaintsBackgrounds() ? color : NoColor; }
  // On screen: the selection in document positions, the link under the mouse (its ID, 0 for none),
  // and which links were visited.
  int32_t SelStart = 0, SelEnd = 0;
  int32_t HoverLink = 0;
  std::function<bool(const std::string& url)> IsVisited;
};

class TSectionBase : public TIDObject {
public:
  explicit TSectionBase(TSectionList* document) : Document(document) {}
  TSectionList* Document;
  int32_t SectionHeight = 0;
  int32_t DrawHeight = 0;
  int32_t StartCurs = 0, Len = 0;
  int32_t YDraw = 999999999;  // top when laid out
  int32_t DrawTop = 0, DrawBot = 0;
  int32_t X = 0;
  int32_t Width = 0;  // the width it was laid out in
  int32_t ZIndex = 0;  // blocks paint in z order: below zero first, then in document order, then above

  int32_t YPosition() const override { return YDraw; }
  virtual int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth);
  // Paints the section; gives the Y after it.
  virtual int32_t Draw(TPaintContext& context, int32_t x, int32_t y);
  // Applies the section's page-break rules to the printed page (Pagination.cpp).
  virtual void FindPageEnd(TPageBreakContext& page) const {}
  // Calls visit with every cell directly inside the section, in document order.
  virtual void ForEachCell(const std::function<void(TCellBasic&)>& visit) {}
  void ForEachCell(const std::function<void(const TCellBasic&)>& visit) const;
  // The link under a point of the document, if any.
  virtual const TUrlTarget* LinkAt(int32_t x, int32_t y) const;
  // The TITLE (or ALT) of a picture under the point, for a tooltip; empty when none.
  virtual std::string TitleAt(int32_t x, int32_t y) const;
  // Moves the laid-out section (relative and absolute positioning).
  virtual void Offset(int32_t dx, int32_t dy);
  virtual void MeasureWidths(int32_t& min, int32_t& max, TLongWords) {
    min = 0;
    max = 0;
  }
  // The laid-out geometry as text, one line per section or box.
  virtual void Dump(std::string& out, int depth) const;
  virtual const char* Kind() const { return "section"; }
  // The section as a text section, or nullptr: asked of every section whenever a page is laid
  // out, where a dynamic_cast cost a third of laying out again.
  virtual TSection* AsTextSection() { return nullptr; }
};

// An ordered list of sections that it owns.
class TCellBasic {
public:
  TCellBasic(TSectionList* document, std::string_view ownerTag) : Document(document), OwnerTag(ownerTag) {}
  virtual ~TCellBasic() = default;
  TSectionList* Document;
  std::string_view OwnerTag;  // "default", "body", "td", or the tag of the owning block's own style
  std::vector<std::unique_ptr<TSectionBase>> Sections;
  int32_t TextHeight = 0, MaxDrawBottom = 0, MinDrawTop = 0;
  int32_t LayoutX = 0, LayoutTop = 0, LayoutWidth = 0;  // where it was laid out

  // Appends a section; an empty text section is dropped.
  void AddSection(std::unique_ptr<TSectionBase> section);
  // Zeroes the default bottom margin of the last block (descending into a last list item).
  bool DropLastBottomMargin();
  int32_t LayOutSections(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                         int32_t& maxWidth);
  int32_t DrawSections(TPaintContext& context, int32_t x, int32_t y);
  void FindPageEnd(TPageBreakContext& page) const;
  void Offset(int32_t dx, int32_t dy);
  const TUrlTarget* LinkAt(int32_t x, int32_t y) const;
  std::string TitleAt(int32_t x, int32_t y) const;
  // The text section at the point, or the last one above it; nullptr when none is.
  const TSection* TextSectionAt(int32_t x, int32_t y) const;
  void MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords);
  void Dump(std::string& out, int depth) const;

private:
  // The range of sections that may reach down across y (all of them unless they are stacked).
  std::pair<size_t, size_t> SectionsAcross(int32_t y) const;
  bool sortedByTop_ = false;  // the sections' tops never go up (no positioned blocks moved them)
  bool stacked_ = false;      // neither the tops nor the bottoms of the drawn sections ever go up
  // The first section that reaches below y; those before it lie wholly above (0 in a small cell).
  size_t FirstReaching(int32_t y) const;
  std::vector<int32_t> reach_;  // the lowest draw bottom of the sections up to each one; empty when few
  bool layered_ = false;        // some sections have a z-index: they paint in its order
};

// A cell that keeps its own edges and floats while it is laid out: the document, and table cells.
class TCell : public TCellBasic {
public:
  using TCellBasic::TCellBasic;
  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, int32_t& maxWidth);
  int32_t Draw(TPaintContext& context, int32_t x, int32_t y);
};

// Paints a panel into picture (white, of the panel's size) for a page printed or shown without the
// panel's window; false leaves the panel its plain look.
using TPanelPainter = std::function<bool(const TPanelObj& panel, images::TBitmap& picture)>;

// Gets pictures for a document: from its image cache, or by loading them.
using TImageGetter = std::function<images::TBitmapItem*(const std::string& source)>;
// Gets a linked style sheet's text by the name the page gives it; nothing when it cannot.
using TStyleSheetGetter = std::function<std::optional<std::string>(const std::string& name)>;

class TSectionList : public TCell, public ISourcePositionLocator {
public:
  explicit TSectionList(TStyleList& styles);
  ~TSectionList() override;
  bool Destroying = false;

  TStyleList& Styles;
  ITextMeasurer& Measurer() const { return Styles.Measurer(); }
  TIDNameList IdNameList;
  std::vector<std::unique_ptr<TMapItem>> MapList;
  std::vector<TImageObj*> AnimList;
  std::string ServerRoot;   // where "/"-rooted image names are found
  std::string CurrentFile;  // the page's own file, for relative names
  // The page's BASE: its relative names are relative to this folder or URL instead of its file.
  std::string BaseHref;
  // A name the page gives with the BASE applied: a relative name joins the BASE's folder (or is
  // resolved against its URL); names rooted at "/", full URLs, "file:" names and anchors stay.
  std::string WithBase(std::string_view name) const;
  bool ShowImages = true;
  // Something on the page (a table's percentage HEIGHT) is sized by the window's height.
  bool SizedByWindowHeight = false;
  // The page asks for links to change colour under the mouse (BODY OLINK).
  bool LinksActive = false;
  TColor Background = NoColor;
  // The body's background picture, which covers the whole window, and where its tiles start.
  std::string BackgroundImage;
  std::array<TProperties::TBackgroundAxis, 2> BackgroundAxes{};
  TImageGetter GetImageHook;             // replaces the file route when set
  TImageRequests ImageRequests;          // a host that supplies the pictures itself
  TStyleSheetGetter GetStyleSheetHook;   // likewise for linked style sheets
  // The pictures of the pages shown one after the other; owned by the page object, or by the
  // document itself when it has none.
  images::TStringBitmapList* ImageCache = &ownCache_;
  // Pictures were shown as broken because the cache's byte limit left no room for them.
  bool PicturesLeftOut = false;
  // The page's forms, and all their controls in document order; what the host hears of them.
  std::vector<std::unique_ptr<ThtmlForm>> Forms;
  std::vector<TFormControlObj*> FormControls;
  TFormEvents FormEvents;
  // The page's panels in document order, for the host to give them windows; a panel dropped with
  // its section leaves an empty place (nullptr).
  std::vector<TPanelObj*> Panels;
  TPanelPainter PanelPainter;
  // What the reader entered in the forms, and giving it back to the same page loaded again.
  TFormData FormData() const;
  void RestoreFormData(const TFormData& data);
  // The laid-out control whose box holds the point, or nullptr.
  TFormControlObj* FormControlAt(int32_t x, int32_t y) const;
  // Sections that could not be built or laid out (a table of too many columns) are dropped;
  // their messages wait here for the viewer to show.
  std::vector<std::string> LayoutErrors;
  // The text of the finished text sections.
  TTextStore Texts;
  // The fonts of the text runs built last, most recent at the end: runs share equal fonts.
  std::vector<std::shared_ptr<const TFontObj>> RecentFonts;
  // The computed styles of the blocks, one copy of each distinct style.
  TStylePool BlockStyles;

  // Lays the document out for a width; gives its height, and the widest line in maxWidth. Animated
  // pictures start again from their first frame.
  // Progress, when given, hears of the layout going from progressBase up to 100 percent.
  // windowHeight is the height of the window the page is shown in, the base of percentage heights.
  int32_t DoLayout(int32_t width, int32_t& maxWidth, TLongWords longWords = TLongWords::lwOverflow,
                   const std::function<void(int percent)>& progress = {}, int progressBase = 0,
                   int32_t windowHeight = 0);
  // The animation timer's tick: steps every animation whose time has come; true when one changed
  // and the page needs painting again.
  bool StepAnimations();
  images::TClock Clock = images::SystemClock();  // the animations' clock (tests step their own)
  // Paints the part of the document within clip, scrolled down by yOffset.
  void Paint(ICanvas& canvas, const TClipRect& clip, int32_t yOffset);
  void Paint(TPaintContext& context);
  // Tiles the body's background picture over window (window coordinates), for the page scrolled
  // down by yOffset and across by xOffset; scrollWidth is the width the page is laid out to.
  // A fixed picture stays put in the window. Printed pages get no page background.
  void PaintBackground(ICanvas& canvas, const TClipRect& window, int32_t yOffset, int32_t xOffset, int32_t scrollWidth);
  // Prints the page from pageTop to pageEnd (where Pagination puts it), drawn at the canvas's
  // origin and clipped to the page; context's colour rules apply.
  void PrintPage(ICanvas& canvas, int32_t pageTop, int32_t pageEnd, int32_t width, const TPrintColors& colors = {});
  // Finds a picture by its SRC: "/" names below ServerRoot (letter case ignored), others beside
  // the page. nullptr when it cannot be loaded.
  // transparent asks for the lower-left pixel's colour to be see-through (TRANSP): a picture
  // without transparency of its own is then a masked copy, made once per page, and the uses
  // without TRANSP keep the opaque one.
  // With ImageRequests set, the host is asked first, once per name: a picture it gives is cached
  // by its name as written; one it says will come later is awaited and nullptr stands in for it.
  images::TBitmapItem* GetTheImage(const std::string& source, bool transparent = false);
  // Whether the host said the picture comes later and it has not come yet.
  bool IsAwaited(const std::string& source) const;
  // A picture shown by its placeholder until it comes, and one that is gone before it came.
  void WaitForImage(TImageObj* image);
  void StopWaiting(TImageObj* image);
  // An awaited picture has come: the pictures and the page background waiting for it show it, or
  // the broken-picture placeholder when the data is no picture (then false). The page needs
  // laying out again. Data for a picture nobody waits for is cached for the next use.
  bool InsertImage(const std::string& source, std::string_view data);
  // The file a page names for a picture or a style sheet, resolved through its BASE, "//", "file:",
  // ".." and links: only an existing entry inside ServerRoot or the folder of the page's own file is
  // given, and an empty path for anything else, so that a page cannot read the rest of the disk.
  std::filesystem::path LocalFile(const std::string& name) const;
  // Every text line laid out, in document order (for the layout dump and tests).
  std::string DumpLayout() const;

  // Queries of the laid-out page in document positions: every character of a text section has one,
  // in document order.
  const std::vector<TTextPlace>& TextSections() const { return textSections_; }
  // A section was added to the page or dropped from it: the text sections are gathered again at
  // the next layout (laying out again at a new width leaves them as they are).
  void SectionsChanged() { textSectionsStale_ = true; }
  int32_t CharCount() const;
  // The position nearest to a point of the page; inText when the point is over characters.
  int32_t CaretFromPoint(int32_t x, int32_t y, bool* inText = nullptr) const;
  // Where a caret at pos stands: X, and the top and height of its line.
  bool CaretToPoint(int32_t pos, int32_t& x, int32_t& top, int32_t& height) const;
  // The word under a point as [first, end); false when the point is over no word character.
  bool WordAtPoint(int32_t x, int32_t y, int32_t& first, int32_t& end) const;
  // The picture under a point, and the point inside it; nullptr when none.
  const TImageObj* ImageAtPoint(int32_t x, int32_t y, int32_t& imageX, int32_t& imageY) const;
  // The text section holding pos (its end included), or nullptr.
  const TSection* SectionOfPos(int32_t pos) const;
  // The text of positions [from, to), as it is copied: line ends where lines and blocks break.
  std::u16string CopyText(int32_t from, int32_t to) const;
  // The top of the line that shows the character read at sourcePos (ids of elements lead there).
  int32_t LineTopOfSourcePos(int32_t sourcePos) const override;
  int32_t Height = 0;

private:
  void RegisterPositions();
  void PlaceTextSections();
  images::TBitmapItem* LoadCachedImage(const std::string& source);
  const std::string& PictureFile(const std::string& source);
  images::TBitmapItem* RequestImage(const std::string& source);
  images::TBitmapItem* AddToCache(const std::string& key, std::unique_ptr<images::TBitmapItem> item);
  std::set<std::string> awaitedImages_;  // cache keys of the pictures the host will give later
  std::vector<TImageObj*> waitingImages_;
  images::TStringBitmapList ownCache_;
  images::TBitmapItem* backgroundItem_ = nullptr;
  bool backgroundFetched_ = false;
  std::vector<std::string> usedImages_;  // one entry per use of a cached picture, given back at the end
  std::unordered_map<std::string, std::string> pictureFiles_;  // a picture's name as written, and its file
  std::unordered_set<std::string> unloadablePictures_;  // files that are missing or no picture, not read again
  // The copies of pictures used with TRANSP, by the picture they copy.
  std::map<const images::TBitmapItem*, std::unique_ptr<images::TBitmapItem>> lowerLeftTransparent_;
  std::vector<TTextPlace> textSections_;
  std::vector<TLineChars> textLines_;  // the lines of textSections_, one after the other
  bool textSectionsStale_ = true;
};

}  // namespace htmlviewer
