/*
 * Writes JSON string literals and reads whole JSON documents into TJsonValue trees. ParseJson
 * builds a TJsonReader over the text. Its Document calls Value, which looks at the first character
 * and passes to Object, Array, String or Number; Object and Array call Value again for each member
 * or item. All of these share one position and one count of values, and every error goes through
 * Fail, which throws EJsonError with the line of the current position. The TJsonValue accessors
 * then check each value's kind and throw EJsonError naming the member when it is not the kind
 * asked for.
 */
#include "common/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/CodePage1252.h"

namespace common {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  // Bytes from 0x80 up pass through unchanged, so UTF-8 sequences are copied whole; only the
  // quote, the backslash and control bytes are escaped.
  for (char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {

// Builds messages such as "\"size\" should be a number." for the accessors below, and never
// returns.
[[noreturn]] void Expected(std::string_view kind, std::string_view what) {
  throw EJsonError("\"" + std::string(what) + "\" should be " + std::string(kind) + ".");
}

// A recursive-descent reader; recursion is bounded by TJsonLimits::MaxDepth.
class TJsonReader {
public:
  TJsonReader(std::string_view text, TJsonLimits limits) : text_(text), limits_(limits) {}

  TJsonValue Document() {
    TJsonValue value = Value(0);
    SkipSpace();
    // Only white space may follow the top value, so the text 1 2 fails here rather than giving 1.
    if (at_ != text_.size()) Fail("there is more after the end of the document");
    return value;
  }

private:
  std::string_view text_;
  TJsonLimits limits_;
  size_t at_ = 0;
  size_t values_ = 0;

  [[noreturn]] void Fail(std::string_view what) const {
    size_t line = 1;
    for (size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
    throw EJsonError("line " + std::to_string(line) + ": " + std::string(what) + ".");
  }

  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  bool Take(char c) {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }

  bool TakeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  TJsonValue Value(size_t depth) {
    // Every member value and array item counts, so with MaxValues 4 the document [1,2,3] passes
    // (the array plus three items) and [1,2,3,4] fails.
    if (++values_ > limits_.MaxValues) Fail("the document holds too many values");
    SkipSpace();
    if (at_ >= text_.size()) Fail("the document ends where a value should be");
    switch (text_[at_]) {
      case '{': return Object(depth + 1);
      case '[': return Array(depth + 1);
      case '"': return TJsonValue(String());
      // When the word does not match, break falls through to the Fail below; TakeWord does not
      // skip space, because Value already has.
      case 't': if (TakeWord("true")) return TJsonValue(true); break;
      case 'f': if (TakeWord("false")) return TJsonValue(false); break;
      case 'n': if (TakeWord("null")) return TJsonValue(); break;
      // Anything else is tried as a number, which reports "a value expected" when it does not read
      // as one.
      default: return TJsonValue(Number());
    }
    Fail("a value expected");
  }

  void CheckDepth(size_t depth) const {
    // The top container has depth 1, so with MaxDepth 64 sixty-four nested containers pass and the
    // sixty-fifth throws.
    if (depth > limits_.MaxDepth) Fail("arrays and objects are nested too deeply");
  }

  TJsonValue Object(size_t depth) {
    CheckDepth(depth);
    ++at_;
    TJsonValue::TObject members;
    // A closing brace is accepted here only straight after '{', so after a trailing comma the loop
    // demands a name and fails.
    if (Take('}')) return TJsonValue(std::move(members));
    do {
      SkipSpace();
      if (at_ >= text_.size() || text_[at_] != '"') Fail("a member's name expected");
      std::string name = String();
      Expect(':');
      // A repeated member name keeps the last value; member values share the object's depth, and
      // only a nested container adds one.
      members.insert_or_assign(std::move(name), Value(depth));
    } while (Take(','));
    Expect('}');
    return TJsonValue(std::move(members));
  }

  TJsonValue Array(size_t depth) {
    CheckDepth(depth);
    ++at_;
    TJsonValue::TArray items;
    if (Take(']')) return TJsonValue(std::move(items));
    do items.push_back(Value(depth));
    while (Take(','));
    Expect(']');
    return TJsonValue(std::move(items));
  }

  uint32_t Hex4() {
    if (text_.size() - at_ < 4) Fail("a \\u escape needs four hexadecimal digits");
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
    if (error != std::errc() || end != text_.data() + at_ + 4) Fail("a \\u escape needs four hexadecimal digits");
    at_ += 4;
    return code;
  }

  uint32_t Escaped() {
    if (at_ >= text_.size()) Fail("the text ends inside a string");
    const char c = text_[at_++];
    switch (c) {
      case '"': case '\\': case '/': return static_cast<unsigned char>(c);
      case 'b': return '\b';
      case 'f': return '\f';
      case 'n': return '\n';
      case 'r': return '\r';
      case 't': return '\t';
      case 'u': {
        uint32_t code = Hex4();
        if (code >= 0xD800 && code < 0xDC00 && TakeWord("\\u")) {
          const uint32_t low = Hex4();
          if (low < 0xDC00 || low > 0xDFFF) Fail("a \\u escape holds half a character");
          return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        // A high surrogate with no second escape, or a low one on its own, is rejected.
        if (code >= 0xD800 && code < 0xE000) Fail("a \\u escape holds half a character");
        return code;
      }
      default: Fail("an unknown escape in a string");
    }
  }

  std::string String() {
    ++at_;  // the opening quote
    std::string out;
    while (true) {
      if (at_ >= text_.size()) Fail("the text ends inside a string");
      const char c = text_[at_++];
      if (c == '"') return out;
      // Raw control bytes must be escaped; other bytes, UTF-8 included, are copied as they are.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c == '\\') AppendUtf8(out, Escaped());
      else out += c;
    }
  }

  TJsonValue::TNumber Number() {
    const size_t start = at_;
    while (at_ < text_.size() && (std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)) ++at_;
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
    // Out-of-range text such as 1e999 makes from_chars report an error; the position returns to
    // the value's start so Fail reports that line.
    if (at_ == start || error != std::errc() || end != text_.data() + at_ || !std::isfinite(value)) {
      at_ = start;
      Fail("a value expected");
    }
    // The source text is kept so Unsigned can reread large whole numbers exactly.
    return {value, std::string(text_.substr(start, at_ - start))};
  }
};

}  // namespace

bool TJsonValue::Bool(std::string_view what) const {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  Expected("true or false", what);
}

double TJsonValue::Number(std::string_view what) const {
  if (const TNumber* number = std::get_if<TNumber>(&value_)) return number->Value;
  Expected("a number", what);
}

uint64_t TJsonValue::Unsigned(std::string_view what) const {
  uint64_t value = 0;
  if (const TNumber* number = std::get_if<TNumber>(&value_)) {
    const std::string& text = number->Text;
    // Parses the kept text as an integer, so 1.0, -1 and values above 2^64 - 1 fail, while
    // 18446744073709551615, which a double would round, reads exactly.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  Expected("a whole number from 0 to 18446744073709551615", what);
}

long long TJsonValue::Integer(std::string_view what, long long low, long long high) const {
  // Works on the double, so 3.0 passes as 3 and 2.5 fails the floor test.
  const double value = Number(what);
  if (value != std::floor(value) || value < static_cast<double>(low) || value > static_cast<double>(high))
    Expected("a whole number from " + std::to_string(low) + " to " + std::to_string(high), what);
  return static_cast<long long>(value);
}

const std::string& TJsonValue::String(std::string_view what) const {
  if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
  Expected("text", what);
}

const TJsonValue::TArray& TJsonValue::Array(std::string_view what) const {
  if (const TArray* value = std::get_if<TArray>(&value_)) return *value;
  Expected("a list", what);
}

const TJsonValue::TObject& TJsonValue::Object(std::string_view what) const {
  if (const TObject* value = std::get_if<TObject>(&value_)) return *value;
  Expected("an object", what);
}

const TJsonValue* TJsonValue::Find(std::string_view name) const {
  // nullptr both for a value that is not an object and for a missing name; std::less<> lets the
  // map look up a string_view without building a string.
  const TObject* members = std::get_if<TObject>(&value_);
  if (!members) return nullptr;
  const auto found = members->find(name);
  return found == members->end() ? nullptr : &found->second;
}

const TJsonValue& TJsonValue::Member(std::string_view name) const {
  if (const TJsonValue* value = Find(name)) return *value;
  throw EJsonError("\"" + std::string(name) + "\" is missing.");
}

TJsonValue ParseJson(std::string_view text, TJsonLimits limits) { return TJsonReader(text, limits).Document(); }

}  // namespace common
