// Questions made from fuzz bytes, for the targets that take questions rather than a file. Records
// part at '\x1E' and fields at '\x1F': the text, five answers, then a byte whose bits choose the
// correct answer, the topics and whether the question shows the picture it is given.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "questions/QuestionList.h"

namespace fuzz {

// A PNG of 2 x 2 grey pixels, for questions with a picture.
inline constexpr std::string_view SmallPng(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x00\x00\x00"
    "\x00\x57\xDD\x52\xF8\x00\x00\x00\x0E\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x60\xF8\xFF\x1F\x00\x03\x03\x01\xFF\x32"
    "\x87\x03\x6A\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    71);

// At most maxQuestions questions; a picture is named pictureName (Windows-1252) when it is not empty.
inline questions::TQuestions QuestionsFrom(std::string_view bytes, std::string_view pictureName = {},
                                           size_t maxQuestions = 64) {
  questions::TQuestions questions;
  for (size_t start = 0; start <= bytes.size() && questions.size() < maxQuestions;) {
    size_t end = bytes.find('\x1E', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::vector<std::string> fields;
    for (size_t at = start; at <= end && fields.size() < 7;) {
      size_t stop = bytes.find('\x1F', at);
      if (stop == std::string_view::npos || stop > end) stop = end;
      fields.emplace_back(bytes.substr(at, stop - at));
      at = stop + 1;
    }
    fields.resize(7);
    auto q = std::make_unique<questions::TMechQuestion>();
    q->Text = fields[0];
    q->Answers = std::vector<std::string>(fields.begin() + 1, fields.begin() + 6);
    const unsigned flags = fields[6].empty() ? 0 : static_cast<unsigned char>(fields[6][0]);
    q->CorrectAnswer = static_cast<int32_t>(flags % 6) - 1;
    q->Topics = static_cast<uint16_t>((flags * 0x0123u) & 0x07FF);
    if ((flags & 0x80) && !pictureName.empty()) {
      q->PictureName = std::string(pictureName);
      q->PictureRect = {0, 0, 2, 2};
    }
    questions.push_back(std::move(q));
    start = end + 1;
  }
  return questions;
}

inline std::vector<const questions::TMechQuestion*> Pointers(const questions::TQuestions& questions) {
  std::vector<const questions::TMechQuestion*> all;
  for (const auto& q : questions) all.push_back(q.get());
  return all;
}

}  // namespace fuzz
