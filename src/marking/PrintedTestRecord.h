#pragma once
// The record of a test as the print job prints it.
#include <string>
#include <vector>

#include "marking/TestRecord.h"
#include "questions/PrintedBank.h"

namespace marking {

// bank: the bank's file name (UTF-8); positions: each printed question's place in the bank, from
// 1, in the order of printed.Sequence().
TTestRecord MakeTestRecord(const questions::TPrintedBank& printed, std::string bank, const std::vector<size_t>& positions);

// The options with the test's number that its answer sheets carry: a test is printed with these.
questions::TPrintOptions WithTestNumber(const std::vector<const questions::TMechQuestion*>& sequence,
                                        questions::TPrintOptions options);

// Writes the record of a print to NAME.test.json beside the printed file (atomically) and returns
// its path. Throws common::EFileError when it cannot be written.
std::string SaveTestRecord(const TTestRecord& record, const std::string& printedFile);

}  // namespace marking
