#pragma once
// Computed styles: the 49 properties of an element, the document's style sheet with its default
// rules, and how an element's properties come from its parent, the rules and its attributes.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "htmlviewer/parse/Fonts.h"
#include "htmlviewer/parse/PropValue.h"
#include "htmlviewer/parse/Vocabulary.h"

namespace htmlviewer {

class ITextMeasurer;

enum TPropIndex : int {
  piFontFamily, piFontSize, piFontStyle, piFontWeight, piTextAlign, piTextDecoration, piBorderStyle,
  piColor, piBackgroundColor, piBorderColor, piMarginTop, piMarginRight, piMarginBottom, piMarginLeft,
  piPaddingTop, piPaddingRight, piPaddingBottom, piPaddingLeft, piBorderTopWidth, piBorderRightWidth,
  piBorderBottomWidth, piBorderLeftWidth, piBorderTopStyle, piBorderRightStyle, piBorderBottomStyle,
  piBorderLeftStyle, piWidth, piHeight, piTop, piLeft, piVisibility, piLineHeight, piBackgroundImage,
  piBackgroundPosition, piBackgroundRepeat, piBackgroundAttachment, piVerticalAlign, piPosition, piZIndex,
  piListStyleType, piListStyleImage, piFloat, piClear, piTextIndent, piPageBreakBefore, piPageBreakAfter,
  piPageBreakInside, piTextTransform, piDisplay,
  PropCount
};

// The CSS name of a property ("margin-top"), and the index of a name.
std::string_view PropertyName(int index);
std::optional<int> PropertyIndex(std::string_view name);

constexpr int32_t NoValue = -12345678;
constexpr int32_t AutoMargin = -12348765;
constexpr int32_t ParagraphSpace = -12348766;
constexpr int32_t ParagraphSpacePixels = 14;
// Box values are held to this size, so that sums of margins, borders, paddings and widths never
// overflow however large a page asks for them.
constexpr int32_t MaxBoxValue = 1000000;
constexpr bool IsBoxValue(int index) { return index >= piMarginTop && index <= piLeft; }

class TStyleList;
class TProperties;

// One part of a selector key: "p.note:hover" as its tag, class, id and pseudo-class (views into the key).
struct TSelectorPart {
  std::string_view tag, cls, id, pseudo;
};

// The ancestors of an element, nearest first: temporary entries, then element-stack entries
// from a given index down to 1 (entry 0 is the document's base entry, not an ancestor).
class TAncestry {
public:
  TAncestry(const std::vector<std::shared_ptr<TProperties>>* stack, int top) : stack_(stack), top_(top) {}
  TAncestry WithNearest(const TProperties* entry) const;
  size_t Count() const { return extra_.size() + static_cast<size_t>(top_ > 0 ? top_ : 0); }
  const TProperties& operator[](size_t i) const;

private:
  std::vector<const TProperties*> extra_;  // nearest first
  const std::vector<std::shared_ptr<TProperties>>* stack_;
  int top_;
};

struct TFontSettings;

class TProperties {
public:
  TProperties();

  // Identity of the element ("default" for the base entry). Title is inherited.
  std::string PropTag, PropClass, PropID, PropPseudo, PropTitle;
  // The parsed STYLE attribute, shared with the attribute list that made it.
  std::shared_ptr<const TProperties> PropStyle;
  TColor TextBackground = NoColor;
  uint8_t Charset = 0;
  uint32_t CodePage = 1252;
  int32_t EmSize = 0;
  int32_t ExSize = 0;
  std::array<TPropValue, PropCount> Props;
  std::array<bool, PropCount> SetHere{};
  bool HasLinkFonts = false;
  TLinkFonts LinkFonts;

  // Inheritance from the parent: box values reset, the non-inherited properties unassigned, nothing
  // set here and no font yet (an entry used before starts afresh).
  void InheritFrom(const TProperties& parent);
  // Applies the style rules, then the STYLE properties, for an element with these names.
  void CombineRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& tag,
                    std::shared_ptr<const TProperties> style, const std::string& title, const std::string& pseudo,
                    const std::string& id, const std::string& cls);
  // Sets a property from an HTML attribute unless a rule or the STYLE attribute already set it.
  void SetProp(int index, TPropValue value, const TStyleList& styles);
  // Copies a rule's assigned properties over this entry's.
  void MergeRule(const TProperties& rule, const TStyleList& styles);
  // After an entry below was removed: takes what is not set here from the new parent
  // (ancestors: the new parent and everything below it).
  void RederiveFrom(const TProperties& parent, const TStyleList& styles, const TAncestry& ancestors);
  // STYLE attribute declarations (colours that cannot be read become black).
  void AssignByName(std::string_view name, std::string_view text);
  void AssignByIndex(int index, std::string_view text);
  void SetCharset(uint8_t charset);
  void SetUtf8();
  void CopyValues(const TProperties& other) { Props = other.Props; }
  // Equal in everything an element's style holds (its font, made on demand, aside), and a hash
  // that agrees with it: equal styles are shared (TStylePool).
  bool SameStyle(const TProperties& other) const;
  size_t StyleHash() const;
  // The font of the element: built and measured on first use (sets EmSize and ExSize).
  const TMyFont& GetFont(const TStyleList& styles);
  ThtFontInfo GetFontInfo(const TStyleList& styles) const;
  void DiscardFont();

  // Accessors for layout.
  bool IsString(int index, std::string_view value) const;
  std::string StringValue(int index) const;  // empty when not a string
  std::optional<int32_t> IntValue(int index) const;
  std::optional<TAlignment> VerticalAlign() const;
  std::optional<TAlignment> FloatSide() const;
  std::optional<TClearSides> ClearSides() const;
  int ListStyleType() const;                         // index in blank..upper-roman
  std::string ListStyleImage() const;
  std::string BackgroundImage() const;
  TPositioning Position() const;
  int Visibility() const;                            // 1 hidden, 2 visible
  int32_t ZIndex() const;
  bool DisplayNone() const;
  int32_t LineHeight(int32_t normalHeight, const TStyleList& styles) const;  // -1 when not set
  struct TTextIndent {
    int32_t value = 0;
    bool percent = false;
  };
  TTextIndent TextIndent(const TStyleList& styles) const;
  int TextTransform() const;
  bool PageBreakBefore() const;
  bool PageBreakAfter() const;
  bool AvoidPageBreakInside() const;
  bool AvoidPageBreakAfter() const;
  bool HasBorderStyle() const;
  TColor BackgroundColor() const;
  TColor OriginalColor() const;
  // Inline elements: a background set here becomes the text background.
  void UpdateTextBackground();

  // The box of an element in pixels for layout (indices 8..29 as a 22-entry array).
  struct TBox {
    std::array<int32_t, 22> Values{};  // index - 8
    bool DefaultMarginTop = false, DefaultMarginBottom = false;
    int AutoCount = 0;
    int32_t& operator[](int index) { return Values[index - piBackgroundColor]; }
    int32_t operator[](int index) const { return Values[index - piBackgroundColor]; }
  };
  TBox ConvertMargins(int32_t baseWidth, int32_t baseHeight, const TStyleList& styles) const;

  // Background position, repeat and attachment.
  // Where a background picture starts on one axis.
  enum TBackgroundPlace : uint8_t { bpTop, bpCenter, bpBottom, bpLeft, bpRight, bpPercent, bpLength };
  struct TBackgroundAxis {
    TBackgroundPlace kind = bpLength;
    int32_t value = 0;
    bool repeat = true;
    bool fixed = false;
  };
  std::array<TBackgroundAxis, 2> BackgroundPosition(const TStyleList& styles) const;

private:
  void ApplyContextualRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& group);
  // The same from the first rule whose key is not less than group.
  void ApplyContextualRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& group,
                            std::multimap<std::string, std::unique_ptr<TProperties>>::const_iterator from);
  void UpdateLinkFont(int index, const TPropValue& value, const TStyleList& styles);
  std::optional<TMyFont> font_;  // held in place: a style stack entry makes one for every element
};

class TStyleList {
public:
  explicit TStyleList(ITextMeasurer& measurer);

  // Clears the list and loads the default sheet for the viewer's settings.
  void Initialize(const std::string& fontName, const std::string& preFontName, int32_t marginWidth,
                  int32_t marginHeight, uint8_t charset, bool underlineLinks, TColor hoverColor,
                  TColor visitedColor, TColor linkColor, TColor fontColor, double fontSize);
  // One declaration from a style sheet.
  void AddModifyProp(const std::string& selector, std::string_view property, std::string_view text);
  void AddCopy(const std::string& selector, const TProperties& properties);
  void SetLinkColor(const std::string& which, TColor color);
  void Clear();

  // A contextual selector "td p" as its key "p 110td " (numbered by the list's sequence counter).
  std::string ContextualKey(std::string_view selector);

  const TProperties& Default() const { return *defaultEntry_; }
  // The viewer's page margins, where a BODY's own margins start from.
  int32_t MarginWidth() const { return marginWidth_; }
  int32_t MarginHeight() const { return marginHeight_; }
  double DefaultFontSize() const { return defaultFontSize_; }
  ITextMeasurer& Measurer() const { return measurer_; }
  int32_t PixelsPerInch() const;
  bool UseHover() const { return useHover_; }
  const TFontSizeTables& FontSizes() const { return fontSizes_; }
  // ResolveFontFamily, remembered: every element of a page asks for the same few lists.
  const std::string& ResolvedFamily(const std::string& families) const;

  using TRules = std::multimap<std::string, std::unique_ptr<TProperties>>;
  const TRules& Rules() const { return rules_; }

  // The parts of a contextual rule's key, element first and then its ancestors nearest first
  // (split once and remembered; a key without ancestors gives one part).
  const std::vector<TSelectorPart>& KeyParts(TRules::const_iterator rule) const;

  // Computes the four link fonts of the entry at the top of ancestors (its own entry passed).
  void ComputeLinkFonts(TProperties& link, const TAncestry& below) const;

  // The font of an element and its em size in pixels (measured).
  struct TElementFont {
    TMyFont Font;
    int32_t EmSize = 0;
  };
  const TElementFont& FontOf(const TProperties& element) const;

private:
  TProperties& Entry(const std::string& key);  // the first entry with this key, made when missing

  ITextMeasurer& measurer_;
  TRules rules_;
  TProperties* defaultEntry_ = nullptr;
  double defaultFontSize_ = 12;
  int32_t marginWidth_ = 10, marginHeight_ = 5;
  int sequence_ = 10;
  bool useHover_ = false;
  TFontSizeTables fontSizes_;
  mutable std::map<std::string, std::string, std::less<>> resolvedFamilies_;
  mutable std::map<const TProperties*, std::vector<TSelectorPart>> keyParts_;
  // The fonts made last, by what they were made from: an element mostly asks for a font that an
  // element shortly before asked for, and comparing the values is cheaper than making it again.
  struct TFontMade {
    std::array<TPropValue, 6> From;  // see FontOf
    TColor Background = NoColor;
    uint8_t Charset = 0;
    TElementFont Made;
  };
  mutable std::array<std::optional<TFontMade>, 8> fontsMade_;
  mutable size_t nextFontMade_ = 0;  // the one replaced next
};

// Unit conversions. Font sizes are kept within MinFontSize..MaxFontSize points.
double ConvertFontSize(std::string_view text, double parentSize, double defaultSize, int32_t pixelsPerInch);
int32_t ConvertLength(std::string_view text, bool relative, int32_t base, int32_t defaultValue, int32_t exSize,
                      int32_t emSize, int32_t pixelsPerInch);

}  // namespace htmlviewer
