#pragma once
// A bank as the print job takes it, part by part: the editor and vktool print it the same way,
// each version's pages numbered by themselves.
#include "htmlviewer/layout/PrintJob.h"
#include "questions/PrintedBank.h"

namespace editor {

inline htmlviewer::TPrintSource BankPrintSource(const questions::TPrintedBank& printed) {
  return {printed.Count(), [&printed](size_t first, size_t count) { return printed.Html(first, count); },
          questions::PrintedItemClass, [&printed](size_t item) { return printed.VersionOf(item); }};
}

}  // namespace editor
