/*
 * Turns words into sound-alike codes and finds dictionary words that share a word's code. Each
 * language's rule table is loaded into a tree of TReplaceNode, one child slot per byte, with the
 * TPhoneticsMap itself as the root. Match walks the tree to the longest rule that fits at a
 * position, and Transcode repeats that across a lower-cased word after keeping its first
 * StartDepth characters unchanged. PhoneticSearch compares the word's code with the codes of
 * dictionary words under the same prefix. Until SetLanguage has loaded rules the tree is empty, so
 * Transcode returns only the kept prefix.
 */
#include "spell/core/PhoneticsMap.h"

#include <algorithm>

#include "common/CodePage.h"
#include "spell/core/MainDictionary.h"

namespace spell {
namespace {

// One rule of a table: `source` may be longer than `consumed`, so its extra characters only look
// ahead; for example {"cia", "x"} replaces just the "c" and leaves "ia" to be coded next.
struct TRule {
  std::string_view source, replacement;
  size_t consumed = 1;
};

// English; vowels, and w and y before a non-vowel, have no rule and are dropped.
const TRule EnglishRules[] = {
    {"b", "b"},      {"cia", "x"},    {"ch", "x", 2},  {"ci", "s"},     {"ce", "s"},     {"cy", "s"},
    {"c", "k"},      {"dge", "j", 2}, {"dgy", "j", 2}, {"dgi", "j", 2}, {"d", "t"},      {"f", "f"},
    {"gha", "k", 2}, {"ghe", "k", 2}, {"ghi", "k", 2}, {"gho", "k", 2}, {"ghu", "k", 2}, {"ghy", "k", 2},
    {"gh", "", 2},   {"gn", "n", 2},  {"gi", "j"},     {"ge", "j"},     {"gy", "j"},     {"g", "k"},
    {"h", "h"},      {"aha", "h", 2}, {"ahe", "h", 2}, {"ahi", "h", 2}, {"aho", "h", 2}, {"ahu", "h", 2},
    {"eha", "h", 2}, {"ehe", "h", 2}, {"ehi", "h", 2}, {"eho", "h", 2}, {"ehu", "h", 2}, {"iha", "h", 2},
    {"ihe", "h", 2}, {"ihi", "h", 2}, {"iho", "h", 2}, {"ihu", "h", 2}, {"oha", "h", 2}, {"ohe", "h", 2},
    {"ohi", "h", 2}, {"oho", "h", 2}, {"ohu", "h", 2}, {"uha", "h", 2}, {"uhe", "h", 2}, {"uhi", "h", 2},
    {"uho", "h", 2}, {"uhu", "h", 2}, {"ah", "", 2},   {"eh", "", 2},   {"ih", "", 2},   {"oh", "", 2},
    {"uh", "", 2},   {"j", "j"},      {"ck", "k", 2},  {"k", "k"},      {"l", "l"},      {"m", "m"},
    {"n", "n"},      {"ph", "f", 2},  {"p", "p"},      {"q", "k"},      {"r", "r"},      {"sh", "x", 2},
    {"sio", "x"},    {"sia", "x"},    {"s", "s"},      {"tia", "x"},    {"tio", "x"},    {"th", "0", 2},
    {"tch", "x", 3}, {"t", "t"},      {"v", "f"},      {"wa", "w"},     {"we", "w"},     {"wi", "w"},
    {"wo", "w"},     {"wu", "w"},     {"wy", "w"},     {"x", "ks"},     {"ya", "y"},     {"ye", "y"},
    {"yi", "y"},     {"yo", "y"},     {"yu", "y"},     {"yy", "y", 2},  {"z", "s"},
};

// Russian, in code page 1251.
const TRule RussianRules[] = {
    {"\xE1", "\xE1\xFC"},         {"\xE2", "\xE2\xFC"},         {"\xE3", "\xE3\xFC"},
    {"\xE4", "\xF2"},             {"\xE7", "\xF1"},             {"\xEA", "\xE3"},
    {"\xEB", "\xEB\xFC"},         {"\xEC", "\xEC\xFC"},         {"\xED", "\xED\xFC"},
    {"\xEF", "\xEF\xFC"},         {"\xF0", "\xF0\xFC"},         {"\xF1", "\xF1\xFC"},
    {"\xF2", "\xF2\xFC"},         {"\xE6", "\xF8"},             {"\xEE", "\xE0"},
    {"\xEE\xF0\xEE", "\xEE\xF0\xE0", 3}, {"\xEE\xEB\xEE", "\xEE\xEB\xE0", 3}, {"\xED\xED", "\xED", 2},
    {"\xF1\xF1", "\xF1", 2},      {"\xE5\xE5", "\xE5", 2},      {"\xE6\xE8", "\xE6\xFB", 2},
    {"\xF8\xE8", "\xF8\xFB", 2},  {"\xF9", "\xF8\xFC"},         {"\xF9\xF3", "\xF8\xFE", 2},
    {"\xF1\xF7", "\xF9", 2},      {"\xF1\xF8", "\xF8", 1},
};

const TRule FrenchRules[] = {
    {"b", "b"}, {"p", "b"}, {"c", "c"}, {"k", "c"}, {"q", "c"}, {"d", "d"}, {"t", "d"}, {"l", "l"},
    {"m", "m"}, {"n", "m"}, {"r", "r"}, {"g", "g"}, {"j", "g"}, {"x", "x"}, {"z", "x"}, {"s", "x"},
    {"f", "f"}, {"v", "f"},
};

const TRule GeneralRules[] = {
    {"b", "b"}, {"f", "b"}, {"p", "b"}, {"v", "b"}, {"c", "k"}, {"g", "k"}, {"j", "k"}, {"k", "k"},
    {"q", "k"}, {"s", "k"}, {"x", "k"}, {"z", "k"}, {"d", "d"}, {"t", "d"}, {"l", "l"}, {"m", "m"},
    {"n", "m"}, {"r", "r"},
};

// Compares lengths first so that entries of another length are never lower-cased; equal lengths
// are then compared after lower-casing with the dictionary's letter tables.
bool ContainsNoCase(const std::vector<std::string>& list, const std::string& word, const common::TCodePageTables& letters) {
  const std::string lower = letters.ToLower(word);
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& entry) { return entry.size() == word.size() && letters.ToLower(entry) == lower; });
}

}  // namespace

// Tries the longer rule through the child before settling for the rule ending at the child. With
// the English rules on "chat", 'c' leads to 'h', which has no children and ends {"ch", "x", 2}, so
// the result is "x" with 2 consumed. On "ca" the 'a' child is absent, so the rule ending at 'c'
// gives "k".
bool TReplaceNode::Match(std::string_view text, size_t position, std::string& replacement, size_t& consumed) const {
  if (position >= text.size()) return false;
  const TReplaceNode* child = children_[static_cast<unsigned char>(text[position])].get();
  if (!child) return false;
  // A deeper node that ends no rule falls back to the rule ending here, if there is one.
  if (child->hasChildren_ && child->Match(text, position + 1, replacement, consumed)) return true;
  if (!child->endsRule_) return false;
  replacement = child->replacement_;
  consumed = child->consumed_;
  return true;
}

// Also used on the root by SetLanguage, which drops the whole tree of an earlier language.
void TReplaceNode::Clear() {
  for (auto& child : children_) child.reset();
  hasChildren_ = false;
  endsRule_ = false;
  replacement_.clear();
  consumed_ = 0;
}

// Marks every node on the path as having children, so that Match knows to look deeper from it.
void TReplaceNode::AddRule(std::string_view source, std::string_view replacement, size_t consumed) {
  TReplaceNode* node = this;
  for (const char ch : source) {
    auto& child = node->children_[static_cast<unsigned char>(ch)];
    if (!child) child = std::make_unique<TReplaceNode>();
    node->hasChildren_ = true;
    node = child.get();
  }
  // An empty source would put the rule on the root, where Match never looks, so it adds nothing.
  if (node == this) return;
  node->endsRule_ = true;
  node->replacement_ = replacement;
  node->consumed_ = consumed;
}

// language_ starts at -1, so the first call always loads; a repeated call with the same value
// keeps the tree. Only the low byte picks the table: 9, 25 and 12 select the English, Russian and
// French tables, and any other value the general one.
void TPhoneticsMap::SetLanguage(int64_t language) {
  if (language == language_) return;
  language_ = language;
  Clear();
  const auto load = [this](const auto& rules) {
    for (const TRule& rule : rules) AddRule(rule.source, rule.replacement, rule.consumed);
  };
  switch (language & 0xFF) {
    case 9: load(EnglishRules); break;
    case 25: load(RussianRules); break;
    case 12: load(FrenchRules); break;
    default: load(GeneralRules); break;
  }
}

// Zero or a negative depth is ignored and the earlier depth kept.
void TPhoneticsMap::SetStartDepth(int depth) {
  if (depth > 0) startDepth_ = depth;
}

// A negative language_ (none set yet) chooses the code page for 0 for lower-casing.
std::string TPhoneticsMap::Transcode(std::string_view word) const {
  const std::string lower = common::TCodePageTables::Of(common::CodePageOfLanguage(static_cast<uint32_t>(std::max<int64_t>(language_, 0)))).ToLower(word);
  // Example with the English rules and depth 2: "abba" keeps "ab"; the next "b" codes to "b",
  // which equals the code's last byte, so it is dropped as a duplicate; "a" matches no rule and is
  // skipped, giving "ab".
  const size_t depth = std::min(lower.size(), static_cast<size_t>(startDepth_));
  std::string code = lower.substr(0, depth);
  const std::string_view rest = std::string_view(lower).substr(depth);
  // The budget counts only replacement bytes, not the kept prefix: "x" coding to "ks" costs 2, and
  // coding stops once 6 bytes (the default limit) have been added.
  int budget = limit_;
  std::string replacement;
  for (size_t position = 0; position < rest.size();) {
    size_t consumed = 0;
    if (!Match(rest, position, replacement, consumed)) {
      ++position;
      continue;
    }
    // At least one byte is passed, so a rule with zero consumed cannot stall the loop.
    position += std::max<size_t>(consumed, 1);
    // Only single-character rules are merged with the byte before them; a rule that consumes more,
    // such as "ph", is always added.
    const bool duplicate = removeDupes_ && consumed == 1 && !replacement.empty() && !code.empty() &&
                           code.back() == replacement[0];
    if (duplicate) continue;
    code += replacement;
    budget -= static_cast<int>(replacement.size());
    if (budget <= 0) break;
  }
  return code;
}

// The divisor is kept at least 1 to avoid dividing by zero. Example with divisor 2 and maximum 4:
// a 7-byte word allows distance 3 (7 / 2 = 3) but not 4.
bool TPhoneticsMap::WithinDistance(std::string_view word, int distance) const {
  const int divisor = std::max(distanceDivisor_, 1);
  return static_cast<int>(word.size()) / divisor >= distance && distanceMax_ >= distance;
}

void PhoneticSearch(TMainDictionary& dictionary, const TPhoneticsMap& map, const std::string& word,
                    std::vector<std::string>& list) {
  const std::string target = map.Transcode(word);
  // A code shorter than two bytes is taken as too weak to compare and yields no candidates.
  if (target.size() < 2) return;
  // The prefix is taken from the word as given; a word shorter than StartDepth is used whole.
  const std::string prefix = word.substr(0, static_cast<size_t>(map.StartDepth()));
  dictionary.EnumerateUnder(prefix, [&](std::string_view found) {
    const std::string code = map.Transcode(found);
    // The callback returns true when the found word's code differs and is longer than the target,
    // or when the list already holds more than MaxPhoneticCandidates; otherwise false.
    if (code != target) return code.size() > target.size();
    if (list.size() > MaxPhoneticCandidates) return true;
    const std::string candidate(found);
    if (!ContainsNoCase(list, candidate, dictionary.Letters())) list.push_back(candidate);
    return false;
  });
}

}  // namespace spell
