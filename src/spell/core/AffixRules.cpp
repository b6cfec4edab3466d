/*
 * Reads an affix file into TAffixRules. TReader splits the text into lines of space- or
 * tab-separated fields and skips blank and comment lines. Parse acts on each line's first field:
 * it sets the encoding, the flag format and the marker flags, or hands PFX and SFX headers to
 * ReadGroup, which reads the rule lines that follow. Settings act in file order: SET and FLAG
 * change how DecodeText and DecodeFlags read later lines. Every error is rethrown with the
 * reader's position in front, and Prefixes and Suffixes later look rule groups up by flag.
 */
#include "spell/core/AffixRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/CodePage1252.h"
#include "htmlviewer/parse/CodePages.h"
#include "spell/core/SourceLines.h"

namespace spell {
namespace {

// Code page 0 stands for UTF-8 and matches codePage_'s default, so a file without SET is read as
// UTF-8.
constexpr uint32_t Utf8 = 0;

// The code page of an encoding name as affix files write it ("ISO8859-2", "KOI8-R").
uint32_t CodePageOfEncoding(std::string_view name) {
  // The name is compared without dashes or underscores and in capitals: "iso-8859-2" and
  // "ISO8859_2" both become "ISO88592", which the table maps to 28592.
  std::string key;
  for (const char c : name)
    if (c != '-' && c != '_') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const std::pair<const char*, uint32_t> known[] = {
      {"UTF8", Utf8},         {"ISO88591", 28591},  {"ISO88592", 28592},  {"ISO88595", 28595},
      {"ISO88597", 28597},    {"ISO88599", 28599},  {"ISO885915", 28605}, {"KOI8R", 20866},
      {"KOI8U", 21866},       {"MICROSOFTCP1251", 1251}, {"CP1251", 1251}, {"CP1250", 1250},
  };
  for (const auto& [known_name, codePage] : known)
    if (key == known_name && (codePage == Utf8 || htmlviewer::CodePageAvailable(codePage))) return codePage;
  throw EAffixError("the encoding \"" + std::string(name) + "\" is not supported");
}

// Runs of spaces and tabs separate fields and make no empty ones: "SFX  A\tY 3" gives SFX, A, Y
// and 3, and a blank line gives no fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    // find_first_of gives npos for the last field, and min turns that into the line's end.
    const size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

size_t Count(std::string_view text) {
  size_t value = 0;
  // Only a whole unsigned decimal is accepted: "3x" stops early and "-1" fails in from_chars, and
  // both throw.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw EAffixError("\"" + std::string(text) + "\" is not a count");
  // This caps one header's count; ReadGroup then adds it to the file's running total.
  if (value > MaxAffixRules) throw EAffixError("more than " + std::to_string(MaxAffixRules) + " rules");
  return value;
}

}  // namespace

bool TAffixRule::Continues(TAffixFlag wanted) const {
  // NoAffixFlag never matches, so a marker left unset in the file marks no rule.
  return wanted != NoAffixFlag && std::find(continuation.begin(), continuation.end(), wanted) != continuation.end();
}

// Walks the file's lines as fields, skipping blank lines and comments.
class TAffixRules::TReader {
public:
  explicit TReader(std::string_view text) : lines_(text, MaxAffixLineBytes) {}

  bool Next(std::vector<std::string_view>& fields) {
    for (std::string_view line; lines_.Next(line);) {
      fields = Fields(line);
      // Only a first field starting with # makes a comment line; a # later on a line is kept as
      // data.
      if (!fields.empty() && !fields[0].starts_with('#')) return true;
    }
    return false;
  }

  std::string Where() const { return lines_.Where(); }

private:
  TSourceLines lines_;
};

TAffixRules TAffixRules::Parse(std::string_view affText) {
  TAffixRules rules;
  TReader reader(affText);
  std::vector<std::string_view> fields;
  size_t ruleCount = 0;
  while (true) {
    try {
      // Inside the try, so an error raised while reading the line also gets the position.
      if (!reader.Next(fields)) break;
      const std::string_view key = fields[0];
      // Called only by keys that need a value, so FULLSTRIP and unknown keys may stand alone on
      // their lines.
      const auto value = [&]() {
        if (fields.size() < 2) throw EAffixError(std::string(key) + " needs a value");
        return fields[1];
      };
      // Any key not listed below is skipped without error, and so is each following line that
      // repeats that key.
      if (key == "SET") rules.codePage_ = CodePageOfEncoding(value());
      else if (key == "FLAG") rules.flagType_ = FlagTypeOf(value());
      else if (key == "FORBIDDENWORD") rules.forbiddenWord = rules.DecodeOneFlag(value());
      else if (key == "NEEDAFFIX" || key == "PSEUDOROOT") rules.needAffix = rules.DecodeOneFlag(value());
      else if (key == "ONLYINCOMPOUND") rules.onlyInCompound = rules.DecodeOneFlag(value());
      else if (key == "CIRCUMFIX") rules.circumfix = rules.DecodeOneFlag(value());
      else if (key == "FULLSTRIP") rules.fullStrip = true;
      else if (key == "AF" || key == "AM" || key == "COMPLEXPREFIXES" || key == "IGNORE")
        throw EAffixError(std::string(key) + " is not supported");
      else if (key == "PFX" || key == "SFX") rules.ReadGroup(reader, fields, ruleCount);
    } catch (const common::Exception& error) {
      // Where() gives the reader's current position, placed before the message.
      throw EAffixError(reader.Where() + error.message());
    }
  }
  return rules;
}

TAffixRules::TFlagType TAffixRules::FlagTypeOf(std::string_view name) {
  // The names match exactly, case included; without a FLAG line flags stay single bytes (tfChar).
  if (name == "long") return TFlagType::tfLong;
  if (name == "num") return TFlagType::tfNumber;
  if (name == "UTF-8") return TFlagType::tfUtf8;
  throw EAffixError("FLAG is long, num or UTF-8, not \"" + std::string(name) + "\"");
}

// "SFX A Y 3" and the three rules that follow it.
void TAffixRules::ReadGroup(TReader& reader, std::vector<std::string_view>& fields, size_t& ruleCount) {
  // kind and header are kept as strings because reader.Next refills fields with the next line's
  // views.
  const std::string kind(fields[0]);
  if (fields.size() < 4) throw EAffixError(kind + " needs a flag, Y or N and a count");
  if (fields[2] != "Y" && fields[2] != "N") throw EAffixError("the cross product is Y or N, not \"" + std::string(fields[2]) + "\"");
  const std::string header(fields[1]);
  const TAffixFlag flag = DecodeOneFlag(header);
  const bool cross = fields[2] == "Y";
  const size_t count = Count(fields[3]);
  // ruleCount runs across every group in the file, so the cap limits all rules together, not one
  // header's.
  if ((ruleCount += count) > MaxAffixRules) throw EAffixError("more than " + std::to_string(MaxAffixRules) + " rules");
  // A second header of the same kind and flag appends to the same group; each rule keeps the
  // cross-product setting of its own header.
  std::vector<TAffixRule>& group = (kind == "PFX" ? prefixes_ : suffixes_)[flag];
  for (size_t i = 0; i < count; ++i) {
    // Each rule line must repeat the header's kind and flag text exactly, e.g. "SFX A" under "SFX
    // A Y 3".
    if (!reader.Next(fields) || fields.size() < 2 || fields[0] != kind || fields[1] != header)
      throw EAffixError("rule " + std::to_string(i + 1) + " of " + kind + " " + header + " is missing");
    if (fields.size() < 4) throw EAffixError("a rule needs what it strips and what it adds");
    TAffixRule rule;
    rule.flag = flag;
    rule.crossProduct = cross;
    // "0" stands for an empty strip or add.
    if (fields[2] != "0") rule.strip = DecodeText(fields[2]);
    std::string_view add = fields[3];
    // Continuation flags follow a slash in the add field: "ies/B" adds "ies" and lets the B
    // affixes follow.
    if (const size_t slash = add.find('/'); slash != std::string_view::npos) {
      rule.continuation = DecodeFlags(add.substr(slash + 1));
      add = add.substr(0, slash);
    }
    if (add != "0") rule.add = DecodeText(add);
    // Without a condition field the condition is "."; fields past the fifth are not read.
    rule.condition = TAffixCondition::Parse(fields.size() > 4 ? DecodeText(fields[4]) : u".");
    group.push_back(std::move(rule));
  }
}

std::u16string TAffixRules::DecodeText(std::string_view text) const {
  if (codePage_ != Utf8) return htmlviewer::DecodeText(text, codePage_);
  std::u16string wide = common::Utf8ToUtf16(text);
  // Text is accepted as UTF-8 only when it comes back byte for byte from the round-trip
  // conversion.
  if (common::Utf16ToUtf8(wide) != text) throw EAffixError("not UTF-8 text, as SET says");
  return wide;
}

std::vector<TAffixFlag> TAffixRules::DecodeFlags(std::string_view text) const {
  std::vector<TAffixFlag> flags;
  switch (flagType_) {
    case TFlagType::tfChar:
      // One flag per byte, from 0 to 255; a character that UTF-8 writes with several bytes becomes
      // several flags.
      for (const char c : text) flags.push_back(static_cast<unsigned char>(c));
      break;
    case TFlagType::tfLong:
      if (text.size() % 2 != 0) throw EAffixError("long flags are pairs of characters: \"" + std::string(text) + "\"");
      for (size_t i = 0; i < text.size(); i += 2)
        flags.push_back(static_cast<unsigned char>(text[i]) << 8 | static_cast<unsigned char>(text[i + 1]));
      break;
    case TFlagType::tfNumber:
      // Flags are split at commas, and "12,7" gives {12, 7}. Empty text gives no flags and a
      // trailing comma ends the list, but an empty field between commas throws. Zero is refused,
      // so no flag can equal NoAffixFlag.
      for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(',', at), text.size());
        TAffixFlag flag = 0;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, flag);
        if (error != std::errc() || stop != text.data() + end || flag == 0 || flag > 65535)
          throw EAffixError("numeric flags are 1 to 65535, separated by commas: \"" + std::string(text) + "\"");
        flags.push_back(flag);
        at = end + 1;
      }
      break;
    case TFlagType::tfUtf8: {
      const std::u16string wide = common::Utf8ToUtf16(text);
      if (common::Utf16ToUtf8(wide) != text) throw EAffixError("UTF-8 flags that are not UTF-8: \"" + std::string(text) + "\"");
      // Each UTF-16 code unit becomes a flag, so a character outside the basic plane gives two.
      flags.assign(wide.begin(), wide.end());
      break;
    }
  }
  return flags;
}

// A flag on its own, as after FORBIDDENWORD or in a rule: the first flag of the text, as for a
// one-character flag written in UTF-8 its first byte.
TAffixFlag TAffixRules::DecodeOneFlag(std::string_view text) const {
  const std::vector<TAffixFlag> flags = DecodeFlags(text);
  // Only an empty text is an error; any flags after the first are ignored.
  if (flags.empty()) throw EAffixError("a flag is missing");
  return flags.front();
}

const std::vector<TAffixRule>& TAffixRules::Prefixes(TAffixFlag flag) const {
  // A flag with no rules gets this shared empty list, so callers can loop over the result without
  // checking for a missing group.
  static const std::vector<TAffixRule> none;
  const auto found = prefixes_.find(flag);
  return found == prefixes_.end() ? none : found->second;
}

const std::vector<TAffixRule>& TAffixRules::Suffixes(TAffixFlag flag) const {
  static const std::vector<TAffixRule> none;
  const auto found = suffixes_.find(flag);
  return found == suffixes_.end() ? none : found->second;
}

}  // namespace spell
