/*
 * Turns style sheets and STYLE attributes into per-element property values. TStyleList keeps the
 * rules in a sorted map that can hold several entries per selector key: plain names such as "p",
 * ".x" or "a:hover", and contextual keys built by ContextualKey. It also caches split keys,
 * resolved font families and a small ring of recently made fonts. For each element,
 * TProperties::InheritFrom must run against the parent before CombineRules. CombineRules merges
 * the matching rules in rising precedence, converts the font size to points and, for links,
 * computes the link fonts. Accessors then read the merged values and turn lengths into pixels with
 * EmSize, which GetFont refreshes from the measured font.
 */
#include "htmlviewer/parse/Properties.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "common/HashCombine.h"
#include "htmlviewer/parse/TextMeasurer.h"
#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

// The position of each name is the property index used everywhere else, so this order has to match
// the pi constants. PropertyIndex returns the position and PropertyName reads the name back.
constexpr std::array<std::string_view, PropCount> PropertyNames = {
    "font-family", "font-size", "font-style", "font-weight", "text-align", "text-decoration", "border-style",
    "color", "background-color", "border-color", "margin-top", "margin-right", "margin-bottom", "margin-left",
    "padding-top", "padding-right", "padding-bottom", "padding-left", "border-top-width", "border-right-width",
    "border-bottom-width", "border-left-width", "border-top-style", "border-right-style", "border-bottom-style",
    "border-left-style", "width", "height", "top", "left", "visibility", "line-height", "background-image",
    "background-position", "background-repeat", "background-attachment", "vertical-align", "position", "z-index",
    "list-style-type", "list-style-image", "float", "clear", "text-indent", "page-break-before",
    "page-break-after", "page-break-inside", "text-transform", "display"};

// Selects the properties InheritFrom copies from the parent. The range test takes every index from
// piFontFamily through piTextDecoration, so it relies on those constants being contiguous.
constexpr bool IsInherited(int i) {
  return (i >= piFontFamily && i <= piTextDecoration) || i == piColor || i == piVisibility || i == piLineHeight ||
         i == piZIndex || i == piListStyleType || i == piListStyleImage || i == piTextIndent || i == piTextTransform;
}

// Selects the properties MergeRule passes to UpdateLinkFont when the element carries link fonts.
// SetProp uses a narrower set of three.
bool IsLinkFontProperty(int i) {
  return i == piFontFamily || i == piFontSize || i == piFontStyle || i == piFontWeight || i == piTextDecoration ||
         i == piColor || i == piBackgroundColor;
}

const std::string* AsString(const TPropValue& v) { return v.Text(); }
const int32_t* AsInt(const TPropValue& v) { return v.Int(); }

// A value as a number and its unit: the unit starts at the first character that cannot continue a
// decimal number, or at the first "e".
struct TNumberAndUnit {
  double value;
  std::string_view unit;
};

// Accepts a sign only in first place, then digits and dots. For example "-2.5em" gives -2.5 and
// "em", and "1e3" gives 1 and "e3". A keyword such as "small" has no number part, so the whole
// text becomes the unit.
TNumberAndUnit SplitNumber(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                               ((text[end] == '-' || text[end] == '+') && end == 0)))
    ++end;
  return {ParseDecimal(text.substr(0, end)).value_or(0), text.substr(end)};
}

// A text counts as bold when it contains "bold" anywhere, so "bolder" too, or when it parses as a
// number above 599, such as "600". A stored integer uses the same threshold, and any other kind is
// not bold.
bool IsBold(const TPropValue& weight) {
  if (const std::string* s = AsString(weight)) {
    if (Contains(*s, "bold")) return true;
    const std::optional<double> n = ParseDecimal(*s);
    return n && *n > 599;
  }
  const int32_t* n = AsInt(weight);
  return n && *n > 599;
}

// The conversions shared by style sheets and STYLE attributes. inlineStyle: a colour that cannot
// be read is black rather than ignored.
void StoreDeclaration(TProperties& target, int index, std::string_view text, bool inlineStyle) {
  // The text is copied once so every branch can store it as a shared TPropValue text. Each stored
  // index is marked in SetHere, so a later SetProp on that index is ignored.
  const std::string value(text);
  auto store = [&](int i, TPropValue v) {
    target.Props[i] = std::move(v);
    target.SetHere[i] = true;
  };
  switch (index) {
    // The shorthand also writes the same style to all four sides, from piBorderTopStyle to
    // piBorderLeftStyle, so ConvertMargins finds a style for every border width.
    case piBorderStyle:
      store(piBorderStyle, value);
      for (int side = piBorderTopStyle; side <= piBorderLeftStyle; ++side) store(side, value);
      break;
    case piColor:
      // An unreadable colour is dropped for style sheets, but for STYLE attributes it stores 0 and
      // so replaces whatever colour was inherited.
      if (const auto color = ColorFromString(value)) store(piColor, static_cast<int32_t>(*color));
      else if (inlineStyle) store(piColor, 0);
      break;
    case piBackgroundColor:
    case piBorderColor:
      // Here an unreadable colour stores NoColor in either kind of declaration.
      store(index, static_cast<int32_t>(ColorFromString(value).value_or(NoColor)));
      break;
    case piBorderTopStyle: case piBorderRightStyle: case piBorderBottomStyle: case piBorderLeftStyle:
      store(index, value);
      // A side with a style other than "none" also becomes the overall border style, so
      // HasBorderStyle reports a border when only one side has one. "none" on a side never clears
      // the overall style.
      if (value != "none") store(piBorderStyle, value);
      break;
    case piVisibility:
      // Stored as integers: 2 for visible and 1 for hidden. Any other word leaves the property as
      // it was.
      if (value == "visible") store(index, 2);
      else if (value == "hidden") store(index, 1);
      break;
    case piTextTransform:
      // Coded as 1 for uppercase, 2 for lowercase and 0 for anything else, the values
      // TextTransform hands back.
      store(index, value == "uppercase" ? 1 : value == "lowercase" ? 2 : 0);
      break;
    default:
      // Every other property keeps its text and is converted only when an accessor reads it.
      store(index, value);
  }
}

}  // namespace

std::string_view PropertyName(int index) {
  // An out-of-range index gives an empty name instead of reading past the table.
  return index >= 0 && index < PropCount ? PropertyNames[index] : std::string_view();
}

std::optional<int> PropertyIndex(std::string_view name) {
  // The search is linear and case-sensitive, so names must already be lower case. An unknown name
  // gives nullopt, which AssignByName and AddModifyProp treat as nothing to do.
  for (int i = 0; i < PropCount; ++i)
    if (PropertyNames[i] == name) return i;
  return std::nullopt;
}

// ---- Unit conversions ----

int32_t ConvertLength(std::string_view text, bool relative, int32_t base, int32_t defaultValue, int32_t exSize,
                      int32_t emSize, int32_t ppi) {
  // Trims the text, splits the number from the unit and lower-cases the unit, so " 2IN " works. At
  // 96 pixels per inch, "2in" gives 192, "12pt" gives 16, and "50%" with base 300 gives 150. A
  // bare number is pixels, unless relative is set, when it multiplies base. Any unknown unit
  // returns defaultValue as it is.
  const auto [v, rawUnit] = SplitNumber(Trim(text));
  const std::string unit = LowerCase(Trim(rawUnit));
  double pixels;
  if (unit == "in") pixels = ppi * v;
  else if (unit == "cm") pixels = ppi * v / 2.54;
  else if (unit == "mm") pixels = ppi * v / 25.4;
  else if (unit == "pt") pixels = v * ppi / 72;
  else if (unit == "px") pixels = v;
  else if (unit == "pc") pixels = v * ppi / 6;
  else if (unit == "em") pixels = emSize * v;
  else if (unit == "ex") pixels = exSize * v;
  else if (unit == "%") pixels = base * v / 100;
  else if (unit.empty()) pixels = relative ? base * v : v;
  else return defaultValue;
  // Rounding happens only here, so fractional factors such as 2.54 for cm keep their precision
  // until the end.
  return RoundToInt(pixels);
}

namespace {

// Returns points, not pixels. Pixel and bare values convert by 72/ppi, so "16px" at 96 ppi is 12.
// em, ex and % scale the parent size, with ex as half of it. The keyword sizes scale d, so with d
// at 12, "medium" is 14.4 and "xx-large" 36. An unknown word falls back to d. The unit is compared
// as written, without lower-casing.
double UnclampedFontSize(std::string_view text, double parent, double d, int32_t ppi) {
  const auto [v, unit] = SplitNumber(Trim(text));
  if (unit == "in") return v * 72;
  if (unit == "cm") return v * 72 / 2.54;
  if (unit == "mm") return v * 72 / 25.4;
  if (unit == "pt") return v;
  if (unit == "px") return v * 72 / ppi;
  if (unit == "pc") return v * 12;
  if (unit == "em") return parent * v;
  if (unit == "ex") return parent * v / 2;
  if (unit == "%") return parent * v / 100;
  if (unit.empty()) return v * 72 / ppi;
  if (unit == "smaller") return parent * 0.75;
  if (unit == "larger") return parent * 1.25;
  if (unit == "xx-small") return d / 1.5;
  if (unit == "x-small") return d / 1.2;
  if (unit == "small") return d;
  if (unit == "medium") return d * 1.2;
  if (unit == "large") return d * 1.5;
  if (unit == "x-large") return d * 2;
  if (unit == "xx-large") return d * 3;
  return d;
}

}  // namespace

double ConvertFontSize(std::string_view text, double parent, double d, int32_t ppi) {
  const double points = UnclampedFontSize(text, parent, d, ppi);
  // The result always lies between MinFontSize and MaxFontSize. The test is negated because a
  // plain less-than comparison is false for NaN and would let it through.
  if (!(points >= MinFontSize)) return MinFontSize;  // NaN too
  return std::min(points, static_cast<double>(MaxFontSize));
}

// ---- TAncestry ----

TAncestry TAncestry::WithNearest(const TProperties* entry) const {
  // Returns a copy with the entry in front, so index 0 becomes the given entry and the former
  // ancestors move one place up. The stack itself is not touched.
  TAncestry result = *this;
  result.extra_.insert(result.extra_.begin(), entry);
  return result;
}

const TProperties& TAncestry::operator[](size_t i) const {
  // Extra entries come first, nearest at 0. Past them, indices count down from top_ in the stack:
  // with one extra entry, index 1 is the stack element at top_ and index 2 the one below it.
  if (i < extra_.size()) return *extra_[i];
  return *(*stack_)[static_cast<size_t>(top_) - (i - extra_.size())];
}

// ---- TProperties ----

TProperties::TProperties() {
  // Box properties from piMarginTop to piLeft start as NoValue, which MergeRule skips. This is why
  // rule entries made by TStyleList::Entry never wipe an element's box values with unassigned
  // ones.
  for (int i = piMarginTop; i <= piLeft; ++i) Props[i] = NoValue;
  Props[piZIndex] = 0;
}

namespace {

bool SameStyleAttribute(const std::shared_ptr<const TProperties>& a, const std::shared_ptr<const TProperties>& b) {
  // Two null pointers also count as the same. Otherwise both must exist and hold equal values and
  // SetHere flags, so separately parsed but identical attributes still match.
  if (a == b) return true;
  return a && b && a->Props == b->Props && a->SetHere == b->SetHere;
}

}  // namespace

// Compares everything that decides the computed style except the cached font. It must stay in step
// with StyleHash, which may hash only fields compared here.
bool TProperties::SameStyle(const TProperties& other) const {
  return PropTag == other.PropTag && PropClass == other.PropClass && PropID == other.PropID &&
         PropPseudo == other.PropPseudo && PropTitle == other.PropTitle &&
         SameStyleAttribute(PropStyle, other.PropStyle) && TextBackground == other.TextBackground &&
         Charset == other.Charset && CodePage == other.CodePage && EmSize == other.EmSize &&
         ExSize == other.ExSize && Props == other.Props && SetHere == other.SetHere &&
         HasLinkFonts == other.HasLinkFonts && LinkFonts == other.LinkFonts;
}

size_t TProperties::StyleHash() const {
  // Hashes only fields that SameStyle also compares, so equal styles always hash equally. Leaving
  // fields out only makes collisions more likely.
  uint64_t seed = std::hash<std::string>()(PropTag);
  seed = common::HashCombine(seed, std::hash<std::string>()(PropClass));
  seed = common::HashCombine(seed, std::hash<std::string>()(PropID));
  seed = common::HashCombine(seed, std::hash<std::string>()(PropTitle));
  seed = common::HashCombine(seed, static_cast<size_t>(EmSize));
  // Strings by their length alone: cheap, and styles that differ mostly differ in a number.
  for (const TPropValue& value : Props) {
    // The kind sits in the low four bits and the value above them, so an int 3 and a text of
    // length 3 still differ. Texts go in by length only, which stays consistent with TPropValue
    // equality comparing text content.
    size_t part = value.Kind();
    if (const auto* number = value.Int()) part += static_cast<size_t>(*number) << 4;
    else if (const auto* points = value.Points()) part += std::hash<double>()(*points) << 4;
    else if (const auto* text = value.Text()) part += text->size() << 4;
    seed = common::HashCombine(seed, part);
  }
  return seed;
}

namespace {

// The properties by how an element starts them: taken from its parent, as box values, or unassigned.
enum TStartKind : uint8_t { skInherited, skBox, skUnassigned };

// Builds, at compile time, the indices of the properties that start as the given kind. Inherited
// wins over box value, and everything else is unassigned. A first pass finds the count because it
// sizes the returned array, and the indices are stored as uint8_t.
template <TStartKind kind>
constexpr auto PropsStartingAs() {
  constexpr auto kindOf = [](int i) { return IsInherited(i) ? skInherited : IsBoxValue(i) ? skBox : skUnassigned; };
  constexpr int count = [&] {
    int n = 0;
    for (int i = 0; i < PropCount; ++i) n += kindOf(i) == kind;
    return n;
  }();
  std::array<uint8_t, count> indices{};
  for (int i = 0, n = 0; i < PropCount; ++i)
    if (kindOf(i) == kind) indices[n++] = static_cast<uint8_t>(i);
  return indices;
}

}  // namespace

// Resets this entry as a fresh child of parent. Inherited properties are copied, box properties
// become NoValue, the rest become unassigned, SetHere is cleared and the cached font is dropped.
// EmSize comes from the parent until GetFont measures this element's own font, and ExSize is half
// of it. CombineRules depends on this having run first, since it reads the inherited font size as
// its base.
void TProperties::InheritFrom(const TProperties& parent) {
  for (const int i : PropsStartingAs<skInherited>()) Props[i] = parent.Props[i];
  for (const int i : PropsStartingAs<skBox>()) Props[i] = NoValue;
  for (const int i : PropsStartingAs<skUnassigned>()) Props[i] = std::monostate();
  SetHere.fill(false);
  DiscardFont();
  TextBackground = parent.TextBackground;
  Charset = parent.Charset;
  CodePage = parent.CodePage;
  PropTitle = parent.PropTitle;
  HasLinkFonts = parent.HasLinkFonts;
  LinkFonts = parent.LinkFonts;
  EmSize = parent.EmSize;
  ExSize = EmSize / 2;
}

void TProperties::CombineRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& T,
                               std::shared_ptr<const TProperties> style, const std::string& title,
                               const std::string& P, const std::string& I, const std::string& C) {
  // The font size here is still the inherited one; a value that is not in points, or not positive,
  // falls back to the default size. It is read now because merging overwrites the property with
  // text such as "1.25em", which is resolved against it at the end.
  const double* inherited = Props[piFontSize].Points();
  const double parentSize = inherited && *inherited > 0 ? *inherited : styles.DefaultFontSize();
  const TStyleList::TRules& rules = styles.Rules();
  // The rules of a key start where its contextual rules start ("p", then "p 110td "): the tag's
  // place is found once for both.
  auto applyFrom = [&](TStyleList::TRules::const_iterator it, const std::string& key) {
    for (; it != rules.end() && it->first == key; ++it) MergeRule(*it->second, styles);
  };
  auto apply = [&](const std::string& key) { applyFrom(rules.lower_bound(key), key); };
  const auto tagRules = rules.lower_bound(T);
  const std::string_view pseudo = P;  // compared by length first: most elements have none
  // For hover and visited, the plain tag and class rules are left out; only the pseudo, id and
  // contextual keys apply.
  const bool hoverOrVisited = pseudo == "hover" || pseudo == "visited";
  // MergeRule overwrites, so each call below beats the ones before it. The order is: the "::" link
  // defaults, tag, ":pseudo", class, tag with class, then the combinations with pseudo, then the
  // id forms, then contextual rules, and last the STYLE attribute. For example, on an a element of
  // class x, "a.x" overrides ".x", which overrides "a".
  if (!P.empty() && T == "a") apply("::" + P);
  if (!T.empty() && !hoverOrVisited) applyFrom(tagRules, T);
  if (!P.empty()) apply(":" + P);
  if (!C.empty() && !hoverOrVisited) {
    apply("." + C);
    apply(T + "." + C);
  }
  if (!P.empty()) apply(T + ":" + P);
  if (!C.empty() && !P.empty()) {
    apply("." + C + ":" + P);
    apply(T + "." + C + ":" + P);
  }
  // Any id key outranks every class and pseudo key above. Among the id forms, the number of parts
  // never decreases from one call to the next, so more specific keys win.
  if (!I.empty()) {
    apply("#" + I);
    apply(T + "#" + I);
    if (!C.empty()) apply("." + C + "#" + I);
    if (!P.empty()) apply("#" + I + ":" + P);
    if (!P.empty()) apply(T + "#" + I + ":" + P);
    if (!C.empty()) apply(T + "." + C + "#" + I);
    if (!C.empty() && !P.empty()) {
      apply("." + C + "#" + I + ":" + P);
      apply(T + "." + C + "#" + I + ":" + P);
    }
  }
  // Contextual rules look at the element's own names while they are being matched.
  PropTag = T;
  PropClass = C;
  PropID = I;
  PropPseudo = P;
  // Contextual keys are looked up only under the tag, ".class" and ":pseudo"; an id never starts a
  // contextual group here. These rules come after every plain rule and before the STYLE attribute.
  if (!T.empty()) ApplyContextualRules(styles, ancestors, T, tagRules);
  if (!C.empty()) ApplyContextualRules(styles, ancestors, "." + C);
  if (!P.empty()) ApplyContextualRules(styles, ancestors, ":" + P);
  if (style) MergeRule(*style, styles);
  // Only a text size needs converting; sizes already stored as points, such as the numeric
  // defaults from Initialize, stay as they are. For example, "1.25em" over an inherited 12 becomes
  // 15.
  if (const std::string* size = AsString(Props[piFontSize]))
    Props[piFontSize] = ConvertFontSize(*size, parentSize, styles.DefaultFontSize(), styles.PixelsPerInch());
  PropStyle = std::move(style);
  // An empty title keeps the one inherited from the parent.
  if (!title.empty()) PropTitle = title;
  // HasLinkFonts is raised only after ComputeLinkFonts. So during this call, MergeRule updated
  // link fonts only if the parent already had them.
  if (pseudo == "link") {
    styles.ComputeLinkFonts(*this, ancestors);
    HasLinkFonts = true;
  }
}

namespace {

// Peels off the pseudo after the first ':', then the id after the first '#', then the class after
// the first '.', leaving the tag. "a.nav#top:hover" gives a, nav, top and hover. A class written
// after the id ends up inside the id, so parts are read in tag.class#id:pseudo order, the order
// CombineRules builds its keys in.
TSelectorPart SplitPart(std::string_view part) {
  TSelectorPart result;
  const size_t colon = part.find(':');
  if (colon != std::string_view::npos) {
    result.pseudo = part.substr(colon + 1);
    part = part.substr(0, colon);
  }
  const size_t hash = part.find('#');
  if (hash != std::string_view::npos) {
    result.id = part.substr(hash + 1);
    part = part.substr(0, hash);
  }
  const size_t dot = part.find('.');
  if (dot != std::string_view::npos) {
    result.cls = part.substr(dot + 1);
    part = part.substr(0, dot);
  }
  result.tag = part;
  return result;
}

bool PartMatches(const TSelectorPart& part, const TProperties& element) {
  // An empty field matches anything, so ".x" matches every element of class x.
  return (part.tag.empty() || part.tag == element.PropTag) && (part.cls.empty() || part.cls == element.PropClass) &&
         (part.id.empty() || part.id == element.PropID) && (part.pseudo.empty() || part.pseudo == element.PropPseudo);
}

}  // namespace

void TProperties::ApplyContextualRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& group) {
  // Finds where the group's keys begin, for callers that have no position at hand.
  ApplyContextualRules(styles, ancestors, group, styles.Rules().lower_bound(group));
}

void TProperties::ApplyContextualRules(const TStyleList& styles, const TAncestry& ancestors, const std::string& group,
                                       TStyleList::TRules::const_iterator from) {
  // Walks keys from the first one not below the group and stops as soon as a key no longer starts
  // with it.
  for (auto it = from; it != styles.Rules().end(); ++it) {
    if (!StartsWith(it->first, group)) break;
    // A first part of this name goes on with one of " #.:" or ends; keys that go on with a later
    // character ("pre" after "p") name another element, and so do all the keys after them.
    if (it->first.size() > group.size() && it->first[group.size()] > ':') break;
    // A key whose first part names another element sorts among these ("nav-item" before
    // "nav:link"): it is passed over, as a later key may still be this element's.
    const std::vector<TSelectorPart>& parts = styles.KeyParts(it);
    const TSelectorPart& first = parts.front();
    // A one-part key is a plain rule, already merged by name, so only keys with at least one
    // ancestor part count here. The first part has to match this element itself.
    if (parts.size() < 2 || !PartMatches(first, *this)) continue;
    size_t next = 1;
    // Matches the remaining parts in order against ancestors from the nearest outward. Each
    // ancestor advances at most one part and non-matching ones are skipped, so they need not be
    // direct parents. Example: parts p, td against ancestors span, td, table: span fails, td
    // matches, and the rule applies.
    for (size_t a = 0; a < ancestors.Count() && next < parts.size(); ++a)
      if (PartMatches(parts[next], ancestors[a])) ++next;
    // Keys are visited in map order, so when two contextual rules of one group both match, the
    // later-sorting one wins.
    if (next == parts.size()) MergeRule(*it->second, styles);
  }
}

void TProperties::MergeRule(const TProperties& rule, const TStyleList& styles) {
  // Copies every assigned property of the rule onto this element and marks it in SetHere. A box
  // property holding NoValue counts as unassigned, since fresh rule entries start their box values
  // that way.
  for (int i = 0; i < PropCount; ++i) {
    const TPropValue& value = rule.Props[i];
    if (value.IsUnset()) continue;
    if (IsBoxValue(i) && AsInt(value) && *AsInt(value) == NoValue) continue;
    Props[i] = value;
    SetHere[i] = true;
    // Link fonts follow each merged property, so rules applied after ComputeLinkFonts still change
    // them.
    if (HasLinkFonts && IsLinkFontProperty(i)) UpdateLinkFont(i, value, styles);
  }
}

// Applies one property to every font in LinkFonts. Words not handled below leave a font as it is:
// "bolder" sets bold through IsBold, but "lighter" changes nothing.
void TProperties::UpdateLinkFont(int index, const TPropValue& value, const TStyleList& styles) {
  const std::string* text = AsString(value);
  LinkFonts.ChangeEach([&](ThtFontInfo& font) {
    switch (index) {
      case piFontFamily:
        if (text) {
          const std::string& name = styles.ResolvedFamily(*text);
          if (!name.empty()) font.Name = name;
        }
        break;
      case piFontSize:
        // A text size is resolved against each font's own current size and then clamped, so
        // "1.25em" on a 12 point link font gives 15.
        if (text) font.Size = ClampFontSize(ConvertFontSize(*text, font.Size, styles.DefaultFontSize(), styles.PixelsPerInch()));
        else if (const double* points = value.Points()) font.Size = ClampFontSize(*points);
        break;
      case piFontStyle:
        if (text && (*text == "italic" || *text == "oblique")) font.Style |= fsItalic;
        else if (text && *text == "normal") font.Style &= ~fsItalic;
        break;
      case piFontWeight:
        if (IsBold(value)) font.Style |= fsBold;
        else if (text && *text == "normal") font.Style &= ~fsBold;
        break;
      case piTextDecoration:
        // Underline and line-through add to each other; only "none" clears both.
        if (text && *text == "underline") font.Style |= fsUnderline;
        else if (text && *text == "line-through") font.Style |= fsStrikeOut;
        else if (text && *text == "none") font.Style &= ~(fsUnderline | fsStrikeOut);
        break;
      case piColor:
        if (const int32_t* c = AsInt(value)) font.Color = static_cast<TColor>(*c);
        break;
      case piBackgroundColor:
        if (const int32_t* c = AsInt(value)) font.BackColor = static_cast<TColor>(*c);
        break;
    }
  });
}

void TProperties::SetProp(int index, TPropValue value, const TStyleList& styles) {
  // Ignores bad indices and any property already set on this element, so values from rules or an
  // earlier SetProp always win. Only family, size and colour update link fonts here.
  if (index < 0 || index >= PropCount || SetHere[index]) return;
  Props[index] = value;
  SetHere[index] = true;
  if (HasLinkFonts && (index == piFontFamily || index == piFontSize || index == piColor))
    UpdateLinkFont(index, value, styles);
}

void TProperties::RederiveFrom(const TProperties& parent, const TStyleList& styles, const TAncestry& ancestors) {
  // Unlike InheritFrom, every property not set on this element is copied from the parent, whether
  // it is inherited or not.
  for (int i = 0; i < PropCount; ++i)
    if (!SetHere[i]) Props[i] = parent.Props[i];
  DiscardFont();
  // Link fonts come from the parent when it has them. Otherwise they are dropped, except on a
  // link, which computes its own again.
  if (parent.HasLinkFonts) {
    HasLinkFonts = true;
    LinkFonts = parent.LinkFonts;
  } else if (PropPseudo != "link") {
    HasLinkFonts = false;
  } else {
    styles.ComputeLinkFonts(*this, ancestors);
    HasLinkFonts = true;
  }
}

void TProperties::AssignByName(std::string_view name, std::string_view text) {
  // Unknown names are ignored.
  if (const auto index = PropertyIndex(name)) AssignByIndex(*index, text);
}

void TProperties::AssignByIndex(int index, std::string_view text) {
  // Treated as a STYLE attribute declaration, so an unreadable colour stores 0.
  if (index >= 0 && index < PropCount) StoreDeclaration(*this, index, text, true);
}

void TProperties::SetCharset(uint8_t charset) {
  // Without a platform font mapper the requested set is the realised one.
  Charset = charset;
  // The code page changes only when the character set maps to one; otherwise the old code page
  // stays.
  if (const auto codePage = CodePageOfCharset(charset)) CodePage = *codePage;
  // Link fonts take the same character set as the element.
  LinkFonts.ChangeEach([charset](ThtFontInfo& font) { font.Charset = charset; });
}

// UTF-8 is marked by the code page, and Charset is set to 0 alongside.
void TProperties::SetUtf8() {
  CodePage = Utf8CodePage;
  Charset = 0;
}

// Describes the font from the current properties only. FontOf caches fonts keyed on exactly the
// properties read here, plus TextBackground and Charset, so any new property read here must be
// added to its list too.
ThtFontInfo TProperties::GetFontInfo(const TStyleList& styles) const {
  ThtFontInfo info;
  info.BackColor = TextBackground;
  if (const int32_t* color = AsInt(Props[piColor])) info.Color = static_cast<TColor>(*color);
  if (IsBold(Props[piFontWeight])) info.Style |= fsBold;
  if (IsString(piFontStyle, "italic") || IsString(piFontStyle, "oblique")) info.Style |= fsItalic;
  if (IsString(piTextDecoration, "underline")) info.Style |= fsUnderline;
  if (IsString(piTextDecoration, "line-through")) info.Style |= fsStrikeOut;
  // A size may be points or an integer; any other kind leaves the info's own default size.
  if (const double* size = Props[piFontSize].Points()) info.Size = ClampFontSize(*size);
  else if (const int32_t* size = AsInt(Props[piFontSize])) info.Size = ClampFontSize(*size);
  info.Charset = Charset;
  if (const std::string* family = AsString(Props[piFontFamily]))
    info.Name = styles.ResolvedFamily(*family);
  return info;
}

// The font is made once and kept in font_ until DiscardFont. Making it also replaces EmSize with
// the measured em size, so em and ex lengths reflect this element's own font only after the first
// call.
const TMyFont& TProperties::GetFont(const TStyleList& styles) {
  if (!font_) {
    const TStyleList::TElementFont& made = styles.FontOf(*this);
    // FontOf returns a reference into its ring, which a later miss can overwrite, so the font and
    // size are copied out at once.
    font_ = made.Font;
    EmSize = made.EmSize;
    ExSize = EmSize / 2;
  }
  return *font_;
}

void TProperties::DiscardFont() { font_.reset(); }

// ---- Accessors ----

bool TProperties::IsString(int index, std::string_view value) const {
  const std::string* s = AsString(Props[index]);
  return s && *s == value;
}

std::string TProperties::StringValue(int index) const {
  const std::string* s = AsString(Props[index]);
  return s ? *s : std::string();
}

std::optional<int32_t> TProperties::IntValue(int index) const {
  const int32_t* n = AsInt(Props[index]);
  return n ? std::optional<int32_t>(*n) : std::nullopt;
}

// "text-top" is read as top. An unknown or unassigned value gives nullopt, so callers can keep
// their own default.
std::optional<TAlignment> TProperties::VerticalAlign() const {
  const std::string v = StringValue(piVerticalAlign);
  if (v == "top" || v == "text-top") return aTop;
  if (v == "middle") return aMiddle;
  if (v == "baseline") return aBaseline;
  if (v == "bottom") return aBottom;
  if (v == "sub") return aSub;
  if (v == "super") return aSuper;
  return std::nullopt;
}

std::optional<TAlignment> TProperties::FloatSide() const {
  const std::string v = StringValue(piFloat);
  if (v == "left") return aLeft;
  if (v == "right") return aRight;
  if (v == "none") return aNone;
  return std::nullopt;
}

std::optional<TClearSides> TProperties::ClearSides() const {
  const std::string v = StringValue(piClear);
  if (v == "left") return clLeft;
  if (v == "right") return clRight;
  if (v == "both") return clBoth;
  if (v == "none") return clNone;
  return std::nullopt;
}

// Returns the word's place in this alphabetical list. An unknown or missing value gives 0, the
// same as "blank".
int TProperties::ListStyleType() const {
  static constexpr std::array<std::string_view, 10> types = {
      "blank", "circle", "decimal", "disc", "lower-alpha", "lower-roman", "none", "square", "upper-alpha", "upper-roman"};
  const std::string v = StringValue(piListStyleType);
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == v) return static_cast<int>(i);
  return 0;
}

namespace {
// Takes the text between "url(" and the next ")" (or the end of the text), trims it and strips one
// matching pair of quotes, so url( 'a.png' ) gives a.png. Without "url(" the result is empty.
std::string UrlInside(const std::string& value) {
  const size_t open = value.find("url(");
  if (open == std::string::npos) return {};
  const size_t close = value.find(')', open);
  std::string_view inside = Trim(std::string_view(value).substr(open + 4, close == std::string::npos ? std::string::npos : close - open - 4));
  if (inside.size() >= 2 && (inside.front() == '"' || inside.front() == '\'') && inside.back() == inside.front())
    inside = inside.substr(1, inside.size() - 2);
  return std::string(inside);
}
}  // namespace

std::string TProperties::ListStyleImage() const { return UrlInside(StringValue(piListStyleImage)); }

std::string TProperties::BackgroundImage() const {
  const std::string v = StringValue(piBackgroundImage);
  return v == "none" ? std::string() : UrlInside(v);
}

TPositioning TProperties::Position() const {
  if (IsString(piPosition, "absolute")) return poAbsolute;
  if (IsString(piPosition, "relative")) return poRelative;
  return poStatic;
}

// Anything but a stored 1, hidden, counts as visible (2), including an unassigned value.
int TProperties::Visibility() const { return IntValue(piVisibility) == 1 ? 1 : 2; }
int32_t TProperties::ZIndex() const {
  // A text z-index is parsed after trimming, and an unreadable one gives 0. Integer values are
  // used as stored.
  if (const std::string* text = AsString(Props[piZIndex])) return ParseInteger(Trim(*text)).value_or(0);
  return IntValue(piZIndex).value_or(0);
}
bool TProperties::DisplayNone() const { return IsString(piDisplay, "none"); }

// Returns -1 when no text is assigned. Text that ParseDecimal reads as a plain number scales
// normalHeight: "1.5" with 20 gives 30. Any other text goes through ConvertLength relative to
// EmSize, where an unknown unit gives 0.
int32_t TProperties::LineHeight(int32_t normalHeight, const TStyleList& styles) const {
  const std::string* text = AsString(Props[piLineHeight]);
  if (!text) return -1;
  if (const auto factor = ParseDecimal(Trim(*text))) return RoundToInt(normalHeight * *factor);
  return ConvertLength(*text, true, EmSize, 0, ExSize, EmSize, styles.PixelsPerInch());
}

TProperties::TTextIndent TProperties::TextIndent(const TStyleList& styles) const {
  const std::string text = StringValue(piTextIndent);
  // A percentage is returned as its number with the flag set, for example "5%" gives 5 and true,
  // for the caller to apply to its own width. Other values become pixels with base 0, and an
  // unknown unit gives 0.
  if (const size_t percent = text.find('%'); percent != std::string::npos)
    return {RoundToInt(ParseDecimal(Trim(std::string_view(text).substr(0, percent))).value_or(0)), true};
  return {ConvertLength(text, false, 0, 0, EmSize, EmSize, styles.PixelsPerInch()), false};
}

int TProperties::TextTransform() const { return IntValue(piTextTransform).value_or(0); }
bool TProperties::PageBreakBefore() const { return IsString(piPageBreakBefore, "always"); }
bool TProperties::PageBreakAfter() const { return IsString(piPageBreakAfter, "always"); }
bool TProperties::AvoidPageBreakInside() const { return IsString(piPageBreakInside, "avoid"); }
bool TProperties::AvoidPageBreakAfter() const { return IsString(piPageBreakAfter, "avoid"); }

bool TProperties::HasBorderStyle() const {
  const std::string* s = AsString(Props[piBorderStyle]);
  return s && *s != "none";
}

// Counts only a colour set on this element itself. A value copied from the parent by RederiveFrom
// gives NoColor.
TColor TProperties::BackgroundColor() const {
  const int32_t* c = AsInt(Props[piBackgroundColor]);
  return c && SetHere[piBackgroundColor] ? static_cast<TColor>(*c) : NoColor;
}

// The same rule applies to colour: an inherited colour, though present in Props, reads as NoColor.
TColor TProperties::OriginalColor() const {
  const int32_t* c = AsInt(Props[piColor]);
  return c && SetHere[piColor] ? static_cast<TColor>(*c) : NoColor;
}

// TextBackground comes down from the parent through InheritFrom and changes only when this element
// sets its own background colour.
void TProperties::UpdateTextBackground() {
  const int32_t* c = AsInt(Props[piBackgroundColor]);
  if (c && SetHere[piBackgroundColor]) TextBackground = static_cast<TColor>(*c);
}

// Fills box in pixels, by property index, over the range from piBackgroundColor to piLeft.
// Percentages of every margin, padding and border width use baseWidth, even the vertical ones;
// only height uses baseHeight. AutoCount counts auto left and right margins and an auto width.
TProperties::TBox TProperties::ConvertMargins(int32_t baseWidth, int32_t baseHeight, const TStyleList& styles) const {
  TBox box;
  const int32_t ppi = styles.PixelsPerInch();
  auto length = [&](const std::string& text, int32_t base, int32_t fallback) {
    return ConvertLength(text, false, base, fallback, ExSize, EmSize, ppi);
  };
  for (int i = piBackgroundColor; i <= piLeft; ++i) {
    const TPropValue& v = Props[i];
    const std::string* text = AsString(v);
    const int32_t* number = AsInt(v);
    int32_t& out = box[i];
    switch (i) {
      case piBackgroundColor: case piBorderColor:
        out = number ? *number : static_cast<int32_t>(NoColor);
        break;
      case piMarginLeft: case piMarginRight:
        if (text && *text == "auto") {
          out = AutoMargin;
          ++box.AutoCount;
        } else {
          out = text ? length(*text, baseWidth, 0) : number && *number != NoValue ? *number : 0;
        }
        break;
      case piMarginTop: case piMarginBottom:
        if (text) out = length(*text, baseWidth, 0);
        else if (!number || *number == NoValue) out = 0;
        else if (*number == ParagraphSpace) {
          out = ParagraphSpacePixels;
          (i == piMarginTop ? box.DefaultMarginTop : box.DefaultMarginBottom) = true;
        } else out = *number;
        break;
      case piPaddingTop: case piPaddingRight: case piPaddingBottom: case piPaddingLeft:
        out = text ? length(*text, baseWidth, 0) : number && *number != NoValue ? *number : 0;
        break;
      case piBorderTopWidth: case piBorderRightWidth: case piBorderBottomWidth: case piBorderLeftWidth: {
        // The matching side style sits at the same offset from piBorderTopStyle as this width from
        // piBorderTopWidth, both in top, right, bottom, left order. A border has width only when
        // its side has a style other than "none". thin, medium and thick give 2, 4 and 6, and an
        // unreadable length gives 4.
        const std::string* style = AsString(Props[i + (piBorderTopStyle - piBorderTopWidth)]);
        if (!style || *style == "none") out = 0;
        else if (text) out = *text == "thin" ? 2 : *text == "medium" ? 4 : *text == "thick" ? 6 : length(*text, baseWidth, 4);
        else out = number && *number != NoValue ? *number : 4;
        break;
      }
      case piBorderTopStyle: case piBorderRightStyle: case piBorderBottomStyle: case piBorderLeftStyle:
        out = text && *text != "none" ? 1 : 0;
        break;
      default: {  // width, height, top, left
        const int32_t base = i == piHeight ? baseHeight : baseWidth;
        // An unassigned or unreadable value is AutoMargin, and for width that also counts as auto.
        out = text ? length(*text, base, AutoMargin) : number && *number != NoValue ? *number : AutoMargin;
        if (i == piWidth && out == AutoMargin) ++box.AutoCount;
      }
    }
    // Real lengths are clamped to plus or minus MaxBoxValue. Sentinel values pass unchanged, and
    // so do the two colours, which come before piMarginTop.
    const bool sentinel = out == AutoMargin || out == NoValue || out == ParagraphSpace;
    if (i >= piMarginTop && !sentinel) out = std::clamp(out, -MaxBoxValue, MaxBoxValue);
  }
  return box;
}

// Reads at most two words, split at the first space. Keywords go to their own axis, and other
// words fill the axis at next, alternating. A horizontal keyword as the second word first copies x
// into y, so "30% right" gives y at 30 percent and x at right. Lengths use ConvertLength with base
// 100, so "25%" stores 25 as a percent.
std::array<TProperties::TBackgroundAxis, 2> TProperties::BackgroundPosition(const TStyleList& styles) const {
  std::array<TBackgroundAxis, 2> axes;  // x, y; both length 0 without a position
  const std::string position(Trim(StringValue(piBackgroundPosition)));
  if (!position.empty()) {
    const size_t space = position.find(' ');
    const std::string_view words[2] = {Trim(std::string_view(position).substr(0, space)),
                                       space == std::string::npos ? std::string_view() : Trim(std::string_view(position).substr(space + 1))};
    const int count = words[1].empty() ? 1 : 2;
    int next = 0;  // the axis the next word goes to
    for (int w = 0; w < count; ++w) {
      const std::string_view word = words[w];
      TBackgroundAxis& x = axes[0];
      TBackgroundAxis& y = axes[1];
      if (word == "left" || word == "right") {
        if (w == 1) y = x;
        x.kind = word == "left" ? bpLeft : bpRight;
        next = 1;
      } else if (word == "top" || word == "bottom") {
        y.kind = word == "top" ? bpTop : bpBottom;
        next = 0;
      } else {
        TBackgroundAxis& axis = axes[next];
        if (word == "center") axis.kind = bpCenter;
        else {
          axis.kind = Contains(word, "%") ? bpPercent : bpLength;
          axis.value = ConvertLength(word, false, 100, 0, ExSize, EmSize, styles.PixelsPerInch());
        }
        next = 1 - next;
      }
    }
    if (count == 1) {
      // A single word puts the other axis at the centre.
      const bool wentToY = words[0] == "top" || words[0] == "bottom";
      // A single vertical keyword centres x. Any other single word centres y, so "50px" puts x at
      // 50 and y at the centre.
      axes[wentToY ? 0 : 1].kind = bpCenter;
    }
  }
  const std::string repeat = StringValue(piBackgroundRepeat);
  // Repeat is cleared per axis: repeat-x keeps only horizontal repetition, repeat-y only vertical.
  if (repeat == "no-repeat") axes[0].repeat = axes[1].repeat = false;
  else if (repeat == "repeat-x") axes[1].repeat = false;
  else if (repeat == "repeat-y") axes[0].repeat = false;
  axes[0].fixed = axes[1].fixed = IsString(piBackgroundAttachment, "fixed");
  return axes;
}

// ---- TStyleList ----

TStyleList::TStyleList(ITextMeasurer& measurer) : measurer_(measurer) {
  // Starts with the built-in default rules, so a style list works before any sheet is read.
  Initialize("Times New Roman", "Courier New", 10, 5, 0, true, 0xFF0000 | PaletteRelative, 0x800080, 0xFF0000,
             0, 12);
}

int32_t TStyleList::PixelsPerInch() const { return measurer_.PixelsPerInch(); }

// Splits a rule's key into selector parts once and caches them by entry address, which is why
// Clear empties this cache together with the rules. The second part loses its leading digits, the
// count and sequence ContextualKey put there, so "p 110td " gives p and td. At most ten parts are
// kept, and an empty key yields one empty part that matches any element.
const std::vector<TSelectorPart>& TStyleList::KeyParts(TRules::const_iterator rule) const {
  auto known = keyParts_.find(rule->second.get());
  if (known != keyParts_.end()) return known->second;
  const std::string_view key = rule->first;
  std::vector<TSelectorPart> parts;
  for (size_t start = 0; start < key.size() && parts.size() < 10;) {
    const size_t space = key.find(' ', start);
    std::string_view part = key.substr(start, space == std::string_view::npos ? space : space - start);
    if (parts.size() == 1) part.remove_prefix(std::min(part.find_first_not_of("0123456789"), part.size()));
    if (!part.empty()) parts.push_back(SplitPart(part));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  if (parts.empty()) parts.push_back(TSelectorPart{});
  return keyParts_.emplace(rule->second.get(), std::move(parts)).first->second;
}

// Keeps recently made fonts in a fixed ring and reuses one when the background, character set and
// six font properties compare equal. TPropValue equality tests shared text by pointer before
// content, so inherited values match cheaply. On a miss the font is measured for its em size and
// written to the next slot in turn. A returned reference therefore lasts only until the ring comes
// back to that slot.
const TStyleList::TElementFont& TStyleList::FontOf(const TProperties& element) const {
  // The properties GetFontInfo reads, beside the element's text background and character set.
  constexpr std::array<int, std::tuple_size_v<decltype(TFontMade::From)>> from = {
      piFontFamily, piFontSize, piFontStyle, piFontWeight, piTextDecoration, piColor};
  auto madeFrom = [&](const TFontMade& known) {
    if (known.Background != element.TextBackground || known.Charset != element.Charset) return false;
    for (size_t k = 0; k < from.size(); ++k)
      if (!(known.From[k] == element.Props[from[k]])) return false;
    return true;
  };
  for (const std::optional<TFontMade>& known : fontsMade_)
    if (known && madeFrom(*known)) return known->Made;
  TMyFont font{element.GetFontInfo(*this), element.TextBackground};
  const int32_t emSize = measurer_.Metrics(measurer_.CreateFont(font.Info)).EmSize();
  std::optional<TFontMade>& made = fontsMade_[nextFontMade_];
  nextFontMade_ = (nextFontMade_ + 1) % fontsMade_.size();
  made = TFontMade{{}, element.TextBackground, element.Charset, {std::move(font), emSize}};
  for (size_t k = 0; k < from.size(); ++k) made->From[k] = element.Props[from[k]];
  return made->Made;
}

// Resolves each distinct family list once and keeps the result; the returned reference points into
// that cache.
const std::string& TStyleList::ResolvedFamily(const std::string& families) const {
  auto it = resolvedFamilies_.find(families);
  if (it == resolvedFamilies_.end()) it = resolvedFamilies_.emplace(families, ResolveFontFamily(families, measurer_)).first;
  return it->second;
}

void TStyleList::Clear() {
  // Split keys are cached by entry address, so they must go with the entries. Contextual numbering
  // starts again at 10, and the default entry is unset until Initialize sets it. The font ring and
  // the family cache are kept.
  keyParts_.clear();
  rules_.clear();
  defaultEntry_ = nullptr;
  sequence_ = 10;
  useHover_ = false;
}

// Returns the first entry stored under key, or adds one whose PropTag is the key. A new entry
// starts with NoValue box values, which MergeRule skips.
TProperties& TStyleList::Entry(const std::string& key) {
  const auto it = rules_.find(key);
  if (it != rules_.end()) return *it->second;
  auto entry = std::make_unique<TProperties>();
  entry->PropTag = key;
  return *rules_.emplace(key, std::move(entry))->second;
}

// Clears the rules and installs the defaults. The set helper writes one value into the entry of
// each comma-separated key, straight into Props without SetHere, which MergeRule does not read.
// Numeric font sizes are points and are used as they are. Text sizes such as "0.833em" are
// resolved against the parent when merged.
void TStyleList::Initialize(const std::string& fontName, const std::string& preFontName, int32_t marginWidth,
                            int32_t marginHeight, uint8_t charset, bool underlineLinks, TColor hoverColor,
                            TColor visitedColor, TColor linkColor, TColor fontColor, double fontSize) {
  Clear();
  defaultFontSize_ = fontSize;
  marginWidth_ = marginWidth;
  marginHeight_ = marginHeight;
  fontSizes_.SetFontSizeBase(fontSize);
  auto set = [this](const std::string& keys, int index, TPropValue value) {
    std::string_view rest = keys;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      Entry(std::string(rest.substr(0, comma))).Props[index] = value;
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
  };
  auto color = [](TColor c) { return static_cast<int32_t>(c); };
  set("default", piFontFamily, fontName);
  set("default", piFontSize, fontSize);
  set("default", piFontStyle, std::string("none"));
  set("default", piFontWeight, std::string("normal"));
  set("default", piTextAlign, std::string("left"));
  set("default", piTextDecoration, std::string("none"));
  set("default", piTextTransform, 0);
  set("default", piColor, color(fontColor));
  set("default", piMarginTop, marginHeight);
  set("default", piMarginBottom, marginHeight);
  set("default", piMarginLeft, marginWidth);
  set("default", piMarginRight, marginWidth);
  set("default", piVisibility, 2);
  // The default entry is kept for later use and carries the starting character set.
  defaultEntry_ = &Entry("default");
  defaultEntry_->SetCharset(charset);
  set("::link", piColor, color(linkColor | PaletteRelative));
  set("::link", piTextDecoration, std::string(underlineLinks ? "underline" : "none"));
  set("::visited", piColor, color(visitedColor | PaletteRelative));
  set("::hover", piColor, color(hoverColor | PaletteRelative));
  // "null" gets an entry holding only constructor defaults. "p 11pre " below is written in
  // ContextualKey's form, with one ancestor part and sequence digit 1, so a p inside pre gets no
  // top margin.
  Entry("null");
  set("pre", piFontFamily, preFontName);
  set("pre", piFontSize, fontSize * 10 / 12);
  set("pre", piFontStyle, std::string("none"));
  set("pre", piFontWeight, std::string("normal"));
  set("pre", piTextDecoration, std::string("none"));
  set("p", piMarginTop, ParagraphSpace);
  set("p", piMarginBottom, ParagraphSpace);
  set("p 11pre ", piMarginTop, 0);
  set("ul,ol,menu,dir", piMarginLeft, 35);
  set("ul,ol,menu,dir", piMarginTop, ParagraphSpace);
  set("ul,ol,menu,dir", piMarginBottom, ParagraphSpace);
  set("ul,ol,menu,dir", piListStyleType, std::string("blank"));
  set("dl", piMarginLeft, 0);
  set("dl", piMarginTop, 0);
  set("dl", piMarginBottom, 0);
  set("dl", piListStyleType, std::string("none"));
  set("dd", piMarginLeft, 40);
  set("dd", piMarginTop, 0);
  set("dd", piMarginBottom, 0);
  set("blockquote", piMarginLeft, 35);
  set("blockquote", piMarginTop, ParagraphSpace);
  set("blockquote", piMarginBottom, 14);
  set("code,tt,kbd,samp", piFontFamily, preFontName);
  set("code,tt,kbd,samp", piFontSize, std::string("0.833em"));
  set("b,strong,th", piFontWeight, std::string("bold"));
  set("sup,sub", piFontSize, std::string("75%"));
  set("sup", piVerticalAlign, std::string("super"));
  set("sub", piVerticalAlign, std::string("sub"));
  set("big", piFontSize, std::string("1.25em"));
  set("small", piFontSize, std::string("0.75em"));
  set("table", piTextAlign, std::string("none"));
  set("i,em,cite,var,address", piFontStyle, std::string("italic"));
  set("u", piTextDecoration, std::string("underline"));
  set("s,strike", piTextDecoration, std::string("line-through"));
  set("center,caption", piTextAlign, std::string("center"));
  // Each of the three form controls gets a fixed font; textarea takes the pre font name.
  for (const char* control : {"input", "select", "textarea"}) {
    const std::string key = control;
    set(key, piFontFamily, key == "textarea" ? preFontName : std::string("MS sans serif, sans-serif"));
    set(key, piFontSize, std::string("10pt"));
    set(key, piFontStyle, std::string("none"));
    set(key, piFontWeight, std::string("normal"));
    set(key, piTextAlign, std::string("left"));
    set(key, piTextDecoration, std::string("none"));
    set(key, piColor, color(fontColor));
  }
  set("hr", piMarginLeft, 0);
  set("hr", piMarginRight, 0);
  set("hr", piMarginTop, 10);
  set("hr", piMarginBottom, 10);
  // Heading sizes scale with the base size: with a 12 point base, h1 is 24 points and h6 is 8.
  constexpr int headingSizes[6] = {24, 18, 14, 12, 10, 8};
  for (int level = 1; level <= 6; ++level) {
    const std::string key = "h" + std::to_string(level);
    set(key, piFontSize, fontSize / 12 * headingSizes[level - 1]);
    set(key, piMarginTop, 19);
    set(key, piMarginBottom, 19);
    set(key, piFontWeight, std::string("bold"));
  }
}

// Unknown properties are dropped. Any selector containing ":hover" turns on hover use. Sheet
// declarations take the non-inline path, so an unreadable colour is ignored.
void TStyleList::AddModifyProp(const std::string& selector, std::string_view property, std::string_view text) {
  const std::optional<int> index = PropertyIndex(property);
  if (!index) return;
  if (Contains(selector, ":hover")) useHover_ = true;
  StoreDeclaration(Entry(selector), *index, text, false);
  // Rules for "a" are also copied into the "::link" defaults. The recursion stops there because
  // "::link" is not "a".
  if (selector == "a") AddModifyProp("::link", property, text);
  // A readable link colour is also written into existing "::hover" and "::visited" entries, and a
  // visited colour into "::hover". The default hover and visited colours thus follow the latest
  // link colour.
  if (*index == piColor && ColorFromString(text)) {
    const int32_t c = static_cast<int32_t>(*ColorFromString(text));
    auto setColor = [&](const char* key) {
      if (rules_.count(key)) Entry(key).Props[piColor] = c;
    };
    if (selector.ends_with(":link")) {
      setColor("::hover");
      setColor("::visited");
    } else if (selector.ends_with(":visited")) {
      setColor("::hover");
    }
  }
}

// Adds a further entry even when the selector already has one. CombineRules merges all entries
// under a key, while Entry still returns the first.
void TStyleList::AddCopy(const std::string& selector, const TProperties& properties) {
  auto copy = std::make_unique<TProperties>(properties);
  copy->PropTag = selector;
  rules_.emplace(selector, std::move(copy));
}

// Changes only a pseudo-class default that already exists; "link" sets the "::link" entry.
void TStyleList::SetLinkColor(const std::string& which, TColor color) {
  const auto it = rules_.find("::" + which);
  if (it != rules_.end()) it->second->Props[piColor] = static_cast<int32_t>(color);
}

// Builds the key for a selector with ancestors: the last part, a space, the count of other parts,
// a running sequence number, then the other parts nearest first, each followed by a space. With
// the sequence at 10, "td p" becomes "p 110td ". The key thus sorts next to the plain rules of its
// last part, where ApplyContextualRules looks. A single part comes back as given.
std::string TStyleList::ContextualKey(std::string_view selector) {
  std::vector<std::string_view> parts;
  for (size_t start = 0; start < selector.size();) {
    const size_t space = selector.find(' ', start);
    const std::string_view part = selector.substr(start, space == std::string_view::npos ? space : space - start);
    if (!part.empty()) parts.push_back(part);
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  if (parts.size() < 2) return std::string(selector);
  std::string key(parts.back());
  key += ' ';
  key += std::to_string(parts.size() - 1);
  key += std::to_string(sequence_++);
  for (size_t i = parts.size() - 1; i-- > 0;) {
    key += parts[i];
    key += ' ';
  }
  return key;
}

// Fills LinkFonts with four variants: the link itself, visited, hover, and visited hover. Each
// derived entry inherits from the link, or from the visited entry, and is merged with the link's
// names, STYLE attribute and title under the other pseudo class, with the link as its nearest
// ancestor. Their pseudo is never "link", so CombineRules does not call back here.
void TStyleList::ComputeLinkFonts(TProperties& link, const TAncestry& below) const {
  // Runs first so that the link's own background colour reaches its font info as BackColor.
  link.UpdateTextBackground();
  TFontInfoArray fonts;
  fonts[lfLink] = link.GetFontInfo(*this);
  const TAncestry aboveLink = below.WithNearest(&link);
  auto made = [&](const TProperties& parent, const TAncestry& ancestors, const char* pseudo) {
    TProperties entry;
    entry.InheritFrom(parent);
    entry.CombineRules(*this, ancestors, link.PropTag, link.PropStyle, link.PropTitle, pseudo, link.PropID,
                       link.PropClass);
    entry.UpdateTextBackground();
    return entry;
  };
  const TProperties visited = made(link, aboveLink, "visited");
  fonts[lfVisited] = visited.GetFontInfo(*this);
  fonts[lfVisitedHover] = made(visited, aboveLink.WithNearest(&visited), "hover").GetFontInfo(*this);
  fonts[lfHover] = made(link, aboveLink, "hover").GetFontInfo(*this);
  link.LinkFonts = TLinkFonts(fonts);
}

}  // namespace htmlviewer
