#pragma once
// The affix rules of a Hunspell-style affix file (.aff): the prefixes and suffixes each flag of
// a stem names, and the flags that mark words and affixes as not standing alone. Read with
// bounds, for files from anywhere: an error names the line and what is wrong with it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Exception.h"
#include "spell/core/AffixCondition.h"

namespace spell {

class EAffixError : public common::Exception {
public:
  using common::Exception::Exception;
};

using TAffixFlag = uint32_t;
constexpr TAffixFlag NoAffixFlag = 0;

// The longest line read, and the most affix rules a file may define.
constexpr size_t MaxAffixLineBytes = 8192;
constexpr size_t MaxAffixRules = 100'000;

struct TAffixRule {
  TAffixFlag flag = NoAffixFlag;
  bool crossProduct = false;  // combines with affixes of the other kind
  std::u16string strip, add;
  std::vector<TAffixFlag> continuation;  // the affixes that may follow, and marks such as NEEDAFFIX
  TAffixCondition condition;

  bool Continues(TAffixFlag flag) const;
};

class TAffixRules {
public:
  // Throws EAffixError.
  static TAffixRules Parse(std::string_view affText);

  // A stem's or a continuation's flags, as the file's FLAG setting writes them.
  std::vector<TAffixFlag> DecodeFlags(std::string_view text) const;
  // Text of the file's encoding (SET) as UTF-16; throws EAffixError when it is not valid.
  std::u16string DecodeText(std::string_view text) const;

  const std::vector<TAffixRule>& Prefixes(TAffixFlag flag) const;
  const std::vector<TAffixRule>& Suffixes(TAffixFlag flag) const;

  // The flags that keep a word or a form from standing alone (NoAffixFlag when not set).
  TAffixFlag forbiddenWord = NoAffixFlag;   // never a word
  TAffixFlag needAffix = NoAffixFlag;       // a word only with an affix, an affix only with another
  TAffixFlag onlyInCompound = NoAffixFlag;  // a part of compounds only
  TAffixFlag circumfix = NoAffixFlag;       // a prefix and a suffix that come only together
  bool fullStrip = false;                   // a rule may strip a whole word

private:
  enum class TFlagType { tfChar, tfLong, tfNumber, tfUtf8 };
  class TReader;

  static TFlagType FlagTypeOf(std::string_view name);
  void ReadGroup(TReader& reader, std::vector<std::string_view>& fields, size_t& ruleCount);
  TAffixFlag DecodeOneFlag(std::string_view text) const;

  TFlagType flagType_ = TFlagType::tfChar;
  uint32_t codePage_ = 0;  // 0 for UTF-8, else as the pages' decoder names code pages
  std::unordered_map<TAffixFlag, std::vector<TAffixRule>> prefixes_, suffixes_;
};

}  // namespace spell
