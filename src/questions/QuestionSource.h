#pragma once
// A readable text form of a question bank, for writing banks by hand (the sample bank is one):
//
//   # a comment
//   [question]
//   topics: Levers, Motion
//   correct: B
//   picture: lever.png 160 120
//   text: First line of the question
//   text: a second line (lines join with CR LF)
//   A: first answer
//   B: second answer
//
// The text is UTF-8 and is stored as Windows-1252. Every question gets five answer slots.
#include <string_view>

#include "common/Exception.h"
#include "questions/QuestionList.h"

namespace questions {

class ESourceError : public common::Exception {
public:
  using common::Exception::Exception;
};

// Throws ESourceError naming the line of the first mistake.
TQuestions ParseQuestionSource(std::string_view utf8Text);

}  // namespace questions
