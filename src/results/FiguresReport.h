#pragma once
// A class's figures written out: as JSON for other programs (vktool results --json), as CSV for a
// spreadsheet, and as plain text for a terminal.
//
// The JSON has the test's figures at the top level and its questions in the bank's order:
//
//   {"test": "1f0c33a7", "pupils": 28, "out_of": 20, "mean": 14.25, "median": 15, "sd": 3.1,
//    "kr20": 0.71, "sem": 1.67,           -- null where a figure cannot be computed
//    "distribution": [0, 0, 1, ...],      -- pupils per score from 0 to out_of
//    "notes": ["..."],                    -- about the class, in plain words
//    "questions": [
//      {"position": 3,                    -- in the bank when printed
//       "bank_position": 3,               -- in the bank now; null when removed (absent: bank unknown)
//       "fingerprint": "9ad1...", "key": "B",
//       "facility": 0.82, "discrimination": 0.31,   -- item-rest correlation
//       "upper_lower": 0.4, "blank": 0.04, "several": 0,
//       "choices": {"A": 0.1, "B": 0.82, ...},       -- the share choosing each answer (bank's letters)
//       "findings": ["..."]}, ...]}
#include <string>

#include "results/ItemAnalysis.h"

namespace results {

std::string FiguresJson(const TClassFigures& figures, const std::string& testName);
// One row per question, with the class's figures in the columns' names' order.
std::string FiguresCsv(const TClassFigures& figures);
std::string FiguresText(const TClassFigures& figures, const std::string& testName);

// The question's place as a person reads it: "3", or "3 (now 5)", or "3 (removed)".
std::string PlaceText(const TQuestionFigures& q);

}  // namespace results
