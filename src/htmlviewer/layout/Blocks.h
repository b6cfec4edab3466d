#pragma once
// Block boxes: margins (collapsing), borders, padding, background, floats and clear, list items
// with their markers, the body and horizontal rules.
#include <cstdint>
#include <memory>
#include <string>

#include "htmlviewer/layout/Document.h"
#include "htmlviewer/parse/Attributes.h"

namespace htmlviewer {

class TBlock : public TSectionBase {
public:
  TBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
         std::shared_ptr<const TProperties> properties);

  TCellBasic Content;
  std::shared_ptr<const TProperties> Props;  // the element's properties, shared with the parser
  // Once the element has ended: takes the document's shared copy of its properties.
  void ShareProperties();
  std::string TagClass() const { return Props->PropTag + "." + Props->PropClass; }  // "p.note"
  TFloatSide Float = fsNone;
  TClearSides ClearSide = clNone;
  TPositioning Positioning = poStatic;
  bool DisplayNone = false;
  bool Hidden = false;
  bool IsListBlock = false;
  int32_t MarginTop = 0, MarginBottom = 0;
  bool DefaultTop = false, DefaultBottom = false;
  std::string BackgroundName;             // the background picture (a style's, or a table's BACKGROUND)
  TColor AttributeBackground = NoColor;   // a BGCOLOR the block paints when no style gives a colour
  std::string Title;                      // its own TITLE, shown over the whole box

  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  int32_t Draw(TPaintContext& context, int32_t x, int32_t y) override;
  void FindPageEnd(TPageBreakContext& page) const override;
  // Where its border box starts: below its clearance and top margin.
  int32_t BorderTop() const;
  // Its border box in the document, once laid out.
  TClipRect BorderBox() const;
  // The title of what lies under the point inside it, else its own when the point is in its box.
  std::string TitleAt(int32_t x, int32_t y) const override;
  void ForEachCell(const std::function<void(TCellBasic&)>& visit) override { visit(Content); }
  void MeasureWidths(int32_t& min, int32_t& max, TLongWords longWords) override;
  void Offset(int32_t dx, int32_t dy) override;
  void Dump(std::string& out, int depth) const override;
  const char* Kind() const override { return "block"; }

protected:
  // The content width for the available width; resolves auto margins into box.
  virtual int32_t FindWidth(int32_t available, TProperties::TBox& box, TLongWords longWords);
  virtual void DrawExtras(TPaintContext& context) {}
  void DrawBackgroundImage(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom);

  TProperties::TBox box_;
  bool widthsKnown_ = false;
  TLongWords widthsFor_ = TLongWords::lwOverflow;  // the kind of layout they were measured for
  int32_t minWidth_ = 0, maxWidth_ = 0;
  int32_t clearance_ = 0;
  int32_t contentWidth_ = 0;
  int32_t leftIndent_ = 0;
  int32_t contentTop_ = 0, contentBottom_ = 0;
  TColor textColor_ = 0;
  images::TBitmapItem* background_ = nullptr;
  bool backgroundFetched_ = false;
};

enum TListKind { lkNone, lkOrdered, lkUnordered, lkDefinition };
enum TListStyle { lsBlank, lsCircle, lsDecimal, lsDisc, lsLowerAlpha, lsLowerRoman, lsNone, lsSquare, lsUpperAlpha, lsUpperRoman };

class TBlockLI : public TBlock {
public:
  TBlockLI(TSectionList* document, const TAttributeList& attributes, TListKind kind, int level, int number,
           char typeLetter, bool plain, TCellBasic& ownerCell, std::shared_ptr<const TProperties> properties);
  TListKind ListKind;
  TListStyle Style = lsDisc;
  int Number;
  int32_t FirstBaseline = -1;
  TFontId MarkerFont = 0;
  TColor MarkerColor = 0;
  std::string MarkerImageName;  // list-style-image; the marker is that picture when it loads
  // The text of a numbered marker without its full stop ("C", "xx", "12"); empty for others.
  static std::string MarkerText(TListStyle style, int number);

  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;
  const char* Kind() const override { return "listitem"; }

protected:
  void DrawExtras(TPaintContext& context) override;

private:
  images::TBitmapItem* markerImage_ = nullptr;
  bool markerFetched_ = false;
};

class TBodyBlock : public TBlock {
public:
  using TBlock::TBlock;
  const char* Kind() const override { return "body"; }

protected:
  int32_t FindWidth(int32_t available, TProperties::TBox& box, TLongWords longWords) override;
};

class THRBlock : public TBlock {
public:
  THRBlock(TSectionList* document, const TAttributeList& attributes, TCellBasic& ownerCell,
           std::shared_ptr<const TProperties> properties);
  const char* Kind() const override { return "rule"; }
  int32_t LayOut(TLayoutContext& context, int32_t x, int32_t y, int32_t width, IndentManager& im,
                 int32_t& maxWidth) override;

protected:
  void DrawExtras(TPaintContext& context) override;

private:
  int32_t ruleHeight_ = 2;
  int32_t specWidth_ = -1;
  bool percent_ = false;
  int align_ = 0;  // 0 center, 1 left, 2 right
  bool noShade_ = false;
  TColor color_ = NoColor;
  int32_t ruleX_ = 0, ruleWidth_ = 0;
};

}  // namespace htmlviewer
