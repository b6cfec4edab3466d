#pragma once
// The one base class of every error the program reports. The message is UTF-8 text,
// ready to be shown to the user as it stands.
#include <exception>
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

}  // namespace common
