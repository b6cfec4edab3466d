// A large class analysed: reading 10,000 pupils' typed answers to a 60-question test and working
// out every figure, beside the floor of reading the same file as plain CSV.
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "common/Csv.h"
#include "marking/TypedAnswers.h"
#include "results/ItemAnalysis.h"

namespace {

constexpr size_t Questions = 60, Pupils = 10'000;

// Three versions, each question's answers printed in a turned order.
marking::TTestRecord MakeRecord() {
  marking::TTestRecord record;
  for (size_t i = 0; i < Questions; ++i) record.Questions.push_back({i + 1, "f" + std::to_string(i), "ABCD", "ABCD"[i % 4]});
  for (char v = 'A'; v <= 'C'; ++v) {
    marking::TRecordVersion version{v, {}};
    for (size_t n = 0; n < Questions; ++n) {
      const size_t i = (n * 7 + static_cast<size_t>(v - 'A') * 13) % Questions;  // 7 and 60 share no factor
      std::string answers = "ABCD";
      std::rotate(answers.begin(), answers.begin() + (v - 'A'), answers.end());
      const char key = static_cast<char>('A' + answers.find(record.Questions[i].Key));
      version.Questions.push_back({i, answers, key});
    }
    record.Versions.push_back(version);
  }
  return record;
}

// Pupils of spread-out strength: pupil p knows question i when (p + 37 i) mod 100 < p mod 100.
std::string MakeClass(const marking::TTestRecord& record) {
  common::TCsvRow header{"pupil", "version"};
  for (size_t n = 1; n <= Questions; ++n) header.push_back(std::to_string(n));
  std::string csv = common::CsvLine(header);
  for (size_t p = 0; p < Pupils; ++p) {
    const marking::TRecordVersion& version = record.Versions[p % 3];
    common::TCsvRow row{"P" + std::to_string(p), std::string(1, version.Letter)};
    for (const marking::TPrintedQuestion& printed : version.Questions) {
      const bool knows = (p + 37 * printed.Question) % 100 < p % 100;
      row.push_back(std::string(1, knows ? printed.Key : (printed.Key == 'A' ? 'B' : 'A')));
    }
    csv += common::CsvLine(row);
  }
  return csv;
}

}  // namespace

int main() {
  const marking::TTestRecord record = MakeRecord();
  const std::string csv = MakeClass(record);
  double pupils = 0;
  const double analyse = bench::BestSeconds(5, [&] {
    const results::TClassFigures figures = results::Analyse(record, marking::ReadClassMarks(record, csv));
    pupils = static_cast<double>(figures.Pupils);
  });
  const double floor = bench::BestSeconds(5, [&] { (void)common::ReadCsv(csv); });
  std::printf("%.0f pupils, %zu questions, %.1f MB of typed answers: analysed in %.3f s\n", pupils, Questions,
              static_cast<double>(csv.size()) / 1e6, analyse);
  bench::PrintRatio("  read and analyse vs reading the CSV", analyse, "read CSV", floor, "all under 1 s");
  return 0;
}
