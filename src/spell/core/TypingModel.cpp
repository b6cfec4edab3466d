#include "spell/core/TypingModel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace spell {
namespace {

// The letter rows of the keyboard each language is usually typed on (small letters; each row
// sits half a key to the right of the one above).
std::vector<std::u16string_view> KeyRows(uint32_t primaryLanguage) {
  switch (primaryLanguage) {
    case 0x07: return {u"qwertzuiop\u00FC", u"asdfghjkl\u00F6\u00E4", u"yxcvbnm"};               // German
    case 0x0C: return {u"azertyuiop", u"qsdfghjklm\u00F9", u"wxcvbn"};                              // French
    case 0x0A: return {u"qwertyuiop", u"asdfghjkl\u00F1", u"zxcvbnm"};                              // Spanish
    case 0x16: return {u"qwertyuiop", u"asdfghjkl\u00E7", u"zxcvbnm"};                              // Portuguese
    case 0x10: return {u"qwertyuiop\u00E8", u"asdfghjkl\u00F2\u00E0\u00F9", u"zxcvbnm"};          // Italian
    case 0x1D: return {u"qwertyuiop\u00E5", u"asdfghjkl\u00F6\u00E4", u"zxcvbnm"};                 // Swedish
    case 0x06: return {u"qwertyuiop\u00E5", u"asdfghjkl\u00E6\u00F8", u"zxcvbnm"};                 // Danish
    case 0x14: return {u"qwertyuiop\u00E5", u"asdfghjkl\u00F8\u00E6", u"zxcvbnm"};                 // Norwegian
    case 0x05:                                                                                       // Czech
      return {u"\u011B\u0161\u010D\u0159\u017E\u00FD\u00E1\u00ED\u00E9", u"qwertzuiop\u00FA",
              u"asdfghjkl\u016F", u"yxcvbnm"};
    case 0x19:                                                                                       // Russian
      return {u"\u0439\u0446\u0443\u043A\u0435\u043D\u0433\u0448\u0449\u0437\u0445\u044A",
              u"\u0444\u044B\u0432\u0430\u043F\u0440\u043E\u043B\u0434\u0436\u044D",
              u"\u044F\u0447\u0441\u043C\u0438\u0442\u044C\u0431\u044E"};
    default: return {u"qwertyuiop", u"asdfghjkl", u"zxcvbnm"};
  }
}

// Latin consonants that stand for the same or a similar sound.
constexpr std::u16string_view SoundAlikePairs[] = {u"ck", u"cs", u"sz", u"kq", u"gj", u"dt", u"mn", u"bp", u"fv"};

// The letters a language's spelling confuses because it says them alike: the voiced and voiceless
// pairs, said alike at the end of a word and before another consonant, and the letters written
// differently for one sound (Polish "ó" and "u", Czech "i" and "y").
std::vector<std::u16string_view> SaidAlikePairs(uint32_t primaryLanguage) {
  switch (primaryLanguage) {
    case 0x15: return {u"bp", u"dt", u"gk", u"wf", u"zs", u"\u00F3u"};  // Polish
    case 0x05:                                                          // Czech
      return {u"bp", u"dt", u"\u010F\u0165", u"gk", u"vf", u"zs", u"\u017E\u0161", u"iy", u"\u00ED\u00FD", u"\u00FA\u016F"};
    case 0x19:  // Russian
      return {u"\u0431\u043F", u"\u0432\u0444", u"\u0433\u043A", u"\u0434\u0442", u"\u0436\u0448", u"\u0437\u0441"};
    default: return {};
  }
}

bool IsPairIn(const std::vector<std::u16string_view>& pairs, char16_t a, char16_t b) {
  return std::any_of(pairs.begin(), pairs.end(), [&](std::u16string_view pair) {
    return (pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a);
  });
}

constexpr std::u16string_view CyrillicVowels = u"\u0430\u0435\u0451\u0438\u043E\u0443\u044B\u044D\u044E\u044F";

}  // namespace

// One model per language, made when first asked for.
const TTypingModel& TTypingModel::OfLanguage(uint32_t languageId) {
  static std::mutex mutex;
  static std::map<uint32_t, std::unique_ptr<TTypingModel>> models;
  const std::lock_guard lock(mutex);
  std::unique_ptr<TTypingModel>& model = models[languageId & 0x3FF];
  if (!model) model.reset(new TTypingModel(languageId));
  return *model;
}

TTypingModel::TTypingModel(uint32_t languageId)
    : letters_(common::TCodePageTables::Of(common::CodePageOfLanguage(languageId))) {
  std::array<char16_t, 256> chars{}, bases{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    chars[b] = letters_.ToChar16(letters_.Lower(b));
    bases[b] = common::BaseLetter(chars[b]);
    vowel_[b] = std::u16string_view(u"aeiouy").find(bases[b]) != std::u16string_view::npos ||
                CyrillicVowels.find(bases[b]) != std::u16string_view::npos;
  }
  // Neighbouring keys: the same row either side, the row below half a key to the right.
  std::array<std::array<bool, 256>, 256> adjacent{};
  const std::vector<std::u16string_view> rows = KeyRows(languageId & 0x3FF);
  const auto key = [&](size_t row, size_t column) {
    return row < rows.size() && column < rows[row].size() ? letters_.FromChar16(rows[row][column]) : '\0';
  };
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const auto here = static_cast<unsigned char>(key(row, column));
      for (const char near : {key(row, column + 1), key(row + 1, column), key(row + 1, column - 1)}) {
        if (near == '\0' || near == '?') continue;
        adjacent[here][static_cast<unsigned char>(near)] = adjacent[static_cast<unsigned char>(near)][here] = true;
      }
    }
  const std::vector<std::u16string_view> soundAlike(std::begin(SoundAlikePairs), std::end(SoundAlikePairs));
  const std::vector<std::u16string_view> saidAlike = SaidAlikePairs(languageId & 0x3FF);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      accentOnly_[a][b] = bases[a] == bases[b] && chars[a] != chars[b] && bases[a] > u' ';
      saidAlike_[a][b] = IsPairIn(saidAlike, chars[a], chars[b]);
      double price = 1.0;
      if (a == b) price = 0;
      else if (accentOnly_[a][b]) price = 0.4;
      else if (saidAlike_[a][b] || IsPairIn(soundAlike, chars[a], chars[b])) price = 0.6;
      else if (vowel_[a] && vowel_[b]) price = 0.7;
      else if (adjacent[a][b]) price = 0.7;
      substitution_[a][b] = static_cast<float>(price);
    }
}

}  // namespace spell
