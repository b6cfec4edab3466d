#pragma once
// The one base class of every error the program reports. The message is UTF-8 text,
// ready to be shown to the user as it stands.
#include <exception>
#include <new>
#include <string>

namespace common {

class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  const std::string& message() const noexcept { return Message; }

private:
  std::string Message;
};

// A file could not be read, written, renamed or found; the message names the file and the reason.
class EFileError : public Exception {
public:
  using Exception::Exception;
};

// The text to show the user for any error: our own messages as they stand, and a plain sentence
// for the standard library's (never "std::bad_alloc").
inline std::string UserMessage(const std::exception& error) {
  if (dynamic_cast<const Exception*>(&error)) return error.what();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "There is not enough memory to finish this.";
  return std::string("Unexpected error: ") + error.what();
}

}  // namespace common
