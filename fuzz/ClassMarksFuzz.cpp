// Feeds arbitrary bytes to the readers of a class's marks (a marks file or typed answers, told
// apart by the first line) and analyses whatever reads: the reader must take the file or refuse
// it with a marks error, and the figures must come out whatever the answers.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "marking/TypedAnswers.h"
#include "results/ItemAnalysis.h"

namespace {

// Two versions of three questions, one without a key.
marking::TTestRecord Record() {
  marking::TTestRecord record;
  record.Questions = {{4, "f4", "ABCD", 'B'}, {1, "f1", "ABC", 'A'}, {9, "f9", "AB", '-'}};
  record.Versions = {{'A', {{0, "ABCD", 'B'}, {1, "ABC", 'A'}, {2, "AB", '-'}}},
                     {'B', {{2, "BA", '-'}, {0, "DCBA", 'C'}, {1, "CAB", 'B'}}}};
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const marking::TTestRecord record = Record();
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  std::vector<marking::TPupilMarks> pupils;
  try {
    pupils = marking::ReadClassMarks(record, csv);
  } catch (const marking::EMarksFile&) {
    return 0;
  }
  const results::TClassFigures figures = results::Analyse(record, pupils);
  for (const results::TQuestionFigures& q : figures.Questions)
    if ((q.ItemRest && std::isnan(*q.ItemRest)) || (q.Facility && (*q.Facility < 0 || *q.Facility > 1))) std::abort();
  if (figures.Kr20 && std::isnan(*figures.Kr20)) std::abort();
  return 0;
}
