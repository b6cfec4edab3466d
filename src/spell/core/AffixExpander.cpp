/*
 * Expands one stem into every form its flags allow, and expands a whole dictionary text into a
 * newline-separated UTF-8 list. Forms starts from the bare stem and tries each suffix of the
 * stem's flags. It also tries each suffix that a suffix's continuation names, and each
 * cross-product prefix together with the suffixes its continuation names. AddAffixed adds a
 * suffixed word and its prefixed variants, and StandsAlone decides which of them count as words. A
 * per-call TForms keeps the results in order, drops repeats, counts the rules tried and throws
 * EAffixError past a TExpansionLimits bound. ExpandDictionary decodes all stems before expanding
 * any of them.
 */
#include "spell/core/AffixExpander.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "common/CodePage1252.h"
#include "spell/core/StemLines.h"

namespace spell {
namespace {

// False for NoAffixFlag, so a marker the affix file never set matches no stem flag.
bool Has(const std::vector<TAffixFlag>& flags, TAffixFlag flag) {
  return flag != NoAffixFlag && std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// The word must end with the strip text and meet the rule's condition at its end, and the
// condition is tested before stripping. It must also keep at least one character unless FULLSTRIP
// is on. Example: strip "y" and add "ies" on "city" give "cit" + "ies" = "cities"; on "y" alone
// they give nothing without fullStrip.
std::optional<std::u16string> WithSuffix(const TAffixRule& rule, const std::u16string& word, bool fullStrip) {
  if (!word.ends_with(rule.strip) || (word.size() == rule.strip.size() && !fullStrip) || !rule.condition.MatchesEnd(word))
    return std::nullopt;
  return word.substr(0, word.size() - rule.strip.size()) + rule.add;
}

// The mirror of WithSuffix for prefixes: the strip text is taken from the start, the condition is
// matched at the start, and the add text goes in front.
std::optional<std::u16string> WithPrefix(const TAffixRule& rule, const std::u16string& word, bool fullStrip) {
  if (!word.starts_with(rule.strip) || (word.size() == rule.strip.size() && !fullStrip) || !rule.condition.MatchesStart(word))
    return std::nullopt;
  return rule.add + word.substr(rule.strip.size());
}

}  // namespace

// The forms of one stem, in the order made, each once, within the limits.
class TAffixExpander::TForms {
public:
  explicit TForms(const TExpansionLimits& limits) : limits_(limits) {}

  // A repeat returns before the limit check, so only new forms count toward maxFormsPerStem; the
  // first new form past it throws rather than being dropped.
  void Add(std::u16string word) {
    if (!seen_.insert(word).second) return;
    if (list_.size() == limits_.maxFormsPerStem)
      throw EAffixError("more than " + std::to_string(limits_.maxFormsPerStem) + " forms of one stem");
    list_.push_back(std::move(word));
  }
  // Counts one rule tried.
  void Try() {
    // Called before each rule is tried, whether or not it applies, so the bound covers the nested
    // loops of Forms and AddAffixed even when nothing matches.
    if (++trials_ > limits_.maxTrialsPerStem)
      throw EAffixError("more than " + std::to_string(limits_.maxTrialsPerStem) + " rules tried on one stem");
  }
  // Leaves the collector empty; Forms calls it once, at its end.
  std::vector<std::u16string> Take() { return std::move(list_); }

private:
  // Refers to the expander's limits, so a TForms must not outlive the call that makes it.
  const TExpansionLimits& limits_;
  std::unordered_set<std::u16string> seen_;
  std::vector<std::u16string> list_;
  uint64_t trials_ = 0;
};

std::vector<std::u16string> TAffixExpander::Forms(const std::u16string& stem, const std::vector<TAffixFlag>& flags) const {
  TForms forms(limits_);
  // A forbidden or compound-only stem gives no forms at all, not even affixed ones.
  if (Has(flags, rules_.forbiddenWord) || Has(flags, rules_.onlyInCompound)) return {};
  // A NEEDAFFIX stem is not a word itself, yet its affixed forms are still made below.
  if (!Has(flags, rules_.needAffix)) forms.Add(stem);
  const bool fullStrip = rules_.fullStrip;
  // The empty suffix list makes AddAffixed try only the prefixes of the stem's own flags, and
  // those prefixes need not be cross-product.
  AddAffixed(forms, stem, {}, flags);
  // One suffix, or two where the first one's continuation names the second.
  for (const TAffixFlag flag : flags) {
    for (const TAffixRule& first : rules_.Suffixes(flag)) {
      forms.Try();
      const std::optional<std::u16string> once = WithSuffix(first, stem, fullStrip);
      if (!once) continue;
      AddAffixed(forms, *once, {&first}, flags);
      for (const TAffixFlag next : first.continuation) {
        for (const TAffixRule& second : rules_.Suffixes(next)) {
          forms.Try();
          // The second suffix strips and matches against the once-suffixed word, not the stem.
          if (const std::optional<std::u16string> twice = WithSuffix(second, *once, fullStrip))
            AddAffixed(forms, *twice, {&first, &second}, flags);
        }
      }
    }
  }
  // A prefix whose continuation names the suffixes that may come with it.
  for (const TAffixFlag flag : flags) {
    for (const TAffixRule& prefix : rules_.Prefixes(flag)) {
      // Only a cross-product prefix may join a suffix; a suffix that is not cross-product is
      // counted as a trial and then skipped.
      if (!prefix.crossProduct) continue;
      for (const TAffixFlag next : prefix.continuation) {
        for (const TAffixRule& suffix : rules_.Suffixes(next)) {
          forms.Try();
          if (!suffix.crossProduct) continue;
          // The suffix goes on first and the prefix goes on the result, so the prefix's strip and
          // condition see the suffixed word.
          const std::optional<std::u16string> suffixed = WithSuffix(suffix, stem, fullStrip);
          if (!suffixed) continue;
          if (const std::optional<std::u16string> word = WithPrefix(prefix, *suffixed, fullStrip);
              word && StandsAlone({&suffix, &prefix}, 1))
            forms.Add(*word);
        }
      }
    }
  }
  return forms.Take();
}

// The word made with these suffixes (none: the stem) when it stands alone, and the word with each
// prefix that the stem's flags or the suffixes' continuations name, where the rules combine.
void TAffixExpander::AddAffixed(TForms& forms, const std::u16string& word, const std::vector<const TAffixRule*>& suffixes,
                                const std::vector<TAffixFlag>& flags) const {
  // With prefixCount 0, every affix in the list counts as a suffix. An empty list (the bare stem)
  // adds nothing here, because Forms adds the stem itself.
  if (!suffixes.empty() && StandsAlone(suffixes, 0)) forms.Add(word);
  // all_of is true for the empty list, so the stem itself always goes on to its prefixes.
  const bool combines = std::all_of(suffixes.begin(), suffixes.end(), [](const TAffixRule* rule) { return rule->crossProduct; });
  if (!combines) return;
  std::vector<TAffixFlag> prefixFlags = flags;
  for (const TAffixRule* suffix : suffixes) prefixFlags.insert(prefixFlags.end(), suffix->continuation.begin(), suffix->continuation.end());
  // Sorting and removing duplicates tries each prefix group once: stem flags {B, A} plus a
  // continuation {A} become {A, B}.
  std::sort(prefixFlags.begin(), prefixFlags.end());
  prefixFlags.erase(std::unique(prefixFlags.begin(), prefixFlags.end()), prefixFlags.end());
  std::vector<const TAffixRule*> affixes = suffixes;
  // The last slot takes each prefix in turn, so StandsAlone sees the suffixes followed by exactly
  // one prefix.
  affixes.push_back(nullptr);
  for (const TAffixFlag flag : prefixFlags) {
    for (const TAffixRule& prefix : rules_.Prefixes(flag)) {
      forms.Try();
      // A prefix alone on the stem needs no cross product; a prefix together with suffixes must
      // have it.
      if (!suffixes.empty() && !prefix.crossProduct) continue;
      const std::optional<std::u16string> prefixed = WithPrefix(prefix, word, rules_.fullStrip);
      if (!prefixed) continue;
      affixes.back() = &prefix;
      if (StandsAlone(affixes, 1)) forms.Add(*prefixed);
    }
  }
}

// Whether a form with these affixes (the prefixes last) is a word by itself: no affix belongs to
// compounds only, one affix at least needs no other, and a circumfix has both its halves.
bool TAffixExpander::StandsAlone(const std::vector<const TAffixRule*>& affixes, size_t prefixCount) const {
  // An empty list gives false, since needsNothing stays false. Example: a circumfix suffix S and
  // prefix P with prefixCount 1. S at index 0 counts as a suffix (0 + 1 < 2) and P at index 1 as a
  // prefix (1 + 1 >= 2). Both halves are set, so the form stands alone when either of them lacks
  // NEEDAFFIX; S alone sets only the suffix half and is refused.
  bool needsNothing = false, circumfixSuffix = false, circumfixPrefix = false;
  for (size_t i = 0; i < affixes.size(); ++i) {
    const TAffixRule& affix = *affixes[i];
    if (affix.Continues(rules_.onlyInCompound)) return false;
    needsNothing = needsNothing || !affix.Continues(rules_.needAffix);
    if (affix.Continues(rules_.circumfix)) (i + prefixCount >= affixes.size() ? circumfixPrefix : circumfixSuffix) = true;
  }
  return needsNothing && circumfixPrefix == circumfixSuffix;
}

TExpansion TAffixExpander::ExpandDictionary(std::string_view dicText) const {
  struct TStem {
    size_t line;
    std::u16string word;
    std::vector<TAffixFlag> flags;
  };
  std::vector<TStem> stems;
  // Gathered over the whole file before any form is written, so a form of any stem that equals a
  // forbidden word is dropped.
  std::unordered_set<std::u16string> forbidden;
  std::vector<TStemLine> lines;
  try {
    lines = ParseStemLines(dicText);
  } catch (const common::Exception& error) {
    // Rethrown as EAffixError so callers catch a single type.
    throw EAffixError(error.message());
  }
  for (TStemLine& line : lines) {
    try {
      TStem stem{line.number, rules_.DecodeText(line.word), rules_.DecodeFlags(line.flags)};
      if (Has(stem.flags, rules_.forbiddenWord)) forbidden.insert(stem.word);
      stems.push_back(std::move(stem));
    } catch (const common::Exception& error) {
      // Puts the stem's line number in front of decoding errors from DecodeText and DecodeFlags.
      throw EAffixError("line " + std::to_string(line.number) + ": " + error.message());
    }
  }
  TExpansion expansion;
  // Counts every stem read, forbidden ones included; wordCount counts only the forms written.
  expansion.stemCount = stems.size();
  for (const TStem& stem : stems) {
    try {
      for (const std::u16string& form : Forms(stem.word, stem.flags)) {
        // Dropped here rather than in Forms, since the forbidden entry may sit on another stem's
        // line.
        if (forbidden.count(form)) continue;
        expansion.words += common::Utf16ToUtf8(form);
        expansion.words += '\n';
        ++expansion.wordCount;
      }
    } catch (const common::Exception& error) {
      // Limit errors from Forms derive from common::Exception too, so they also get the line
      // number.
      throw EAffixError("line " + std::to_string(stem.line) + ": " + error.message());
    }
    // Checked after each whole stem, so the list may pass maxListBytes by one stem's forms before
    // this throws. The message gives the limit in whole megabytes, rounded down by the shift.
    if (expansion.words.size() > limits_.maxListBytes)
      throw EAffixError("the word list grows past " + std::to_string(limits_.maxListBytes >> 20) + " MB");
  }
  return expansion;
}

}  // namespace spell
