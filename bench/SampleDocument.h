#pragma once
// A bank of count made-up questions, and its printable page as the editor prints and exports it:
// the large page that the viewer benchmarks scan, style and lay out.
#include <string>
#include <vector>

#include "questions/MechQuestion.h"

namespace bench {

inline std::vector<questions::TMechQuestion> SampleBank(size_t count) {
  std::vector<questions::TMechQuestion> bank(count);
  for (size_t i = 0; i < count; ++i) {
    bank[i].Text = "A driver gear with " + std::to_string(10 + i % 50) +
                   " teeth meshes with a <b>driven</b> gear of 60 teeth &amp; turns at 300 rpm. What is the ratio?";
    bank[i].Answers = {"1:3", "3:1 &ndash; a reduction", "1:2", "2:1", ""};
    if (i % 3 == 0) {
      bank[i].PictureName = "gears.png";
      bank[i].PictureRect = {0, 0, 160, 100};
    }
  }
  return bank;
}

inline std::vector<const questions::TMechQuestion*> Sequence(const std::vector<questions::TMechQuestion>& bank) {
  std::vector<const questions::TMechQuestion*> sequence;
  for (const auto& question : bank) sequence.push_back(&question);
  return sequence;
}

inline std::string SampleDocument(size_t count) { return questions::DocumentHtml(Sequence(SampleBank(count))); }

}  // namespace bench
