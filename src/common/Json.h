#pragma once
// JSON as the program's own small files use it (a printed test's record, results kept beside a
// bank, vktool's --json output): a writer of string literals and a bounded reader of whole
// documents. Text is UTF-8 throughout.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Exception.h"

namespace common {

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(std::string_view utf8);

// A file that is not the JSON it should be; the message says what and where ("line 3: ...").
class EJsonError : public Exception {
public:
  using Exception::Exception;
};

class TJsonValue {
public:
  using TArray = std::vector<TJsonValue>;
  using TObject = std::map<std::string, TJsonValue, std::less<>>;

  // A number keeps its text too, so that a whole number too large for a double reads exactly.
  struct TNumber {
    double Value = 0;
    std::string Text;
  };

  TJsonValue() = default;
  explicit TJsonValue(bool value) : value_(value) {}
  explicit TJsonValue(TNumber value) : value_(std::move(value)) {}
  explicit TJsonValue(std::string value) : value_(std::move(value)) {}
  explicit TJsonValue(TArray value) : value_(std::move(value)) {}
  explicit TJsonValue(TObject value) : value_(std::move(value)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsNumber() const { return std::holds_alternative<TNumber>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<TArray>(value_); }
  bool IsObject() const { return std::holds_alternative<TObject>(value_); }

  // Each throws EJsonError naming what was expected, with `what` (the member's name) in the message.
  bool Bool(std::string_view what) const;
  double Number(std::string_view what) const;
  // A whole number within [low, high].
  long long Integer(std::string_view what, long long low, long long high) const;
  // Any whole number from 0 to 2^64 - 1, exactly.
  uint64_t Unsigned(std::string_view what) const;
  const std::string& String(std::string_view what) const;
  const TArray& Array(std::string_view what) const;
  const TObject& Object(std::string_view what) const;

  // A member of an object: Member throws when it is missing, Find returns nullptr.
  const TJsonValue& Member(std::string_view name) const;
  const TJsonValue* Find(std::string_view name) const;

private:
  std::variant<std::monostate, bool, TNumber, std::string, TArray, TObject> value_;
};

struct TJsonLimits {
  size_t MaxDepth = 64;         // nested arrays and objects
  size_t MaxValues = 4'000'000; // every value of the document together
};

// A whole document; anything but white space after it is an error. Throws EJsonError.
TJsonValue ParseJson(std::string_view text, TJsonLimits limits = {});

}  // namespace common
