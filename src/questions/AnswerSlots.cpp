/*
 * Keeps a question's answers in one string with a cumulative end offset per slot: slot i spans
 * from the previous end (0 for slot 0) to ends_[i]. Each change keeps ends_ non-decreasing with
 * the last end equal to texts_.size(), and CheckedTotal keeps every offset within uint32_t.
 */
#include "questions/AnswerSlots.h"

#include <limits>
#include <stdexcept>

namespace questions {
namespace {

// The length of the answers together once added bytes join the kept ones.
uint32_t CheckedTotal(size_t kept, size_t added) {
  // Written as a subtraction so the check cannot overflow itself; kept never exceeds the maximum,
  // because the same check guarded it earlier.
  if (added > std::numeric_limits<uint32_t>::max() - kept) throw std::length_error("answers too long");
  return static_cast<uint32_t>(kept + added);
}

}  // namespace

TAnswerSlots::TAnswerSlots(std::initializer_list<std::string_view> answers) {
  reserve(answers.size());
  for (std::string_view answer : answers) push_back(answer);
}

TAnswerSlots::TAnswerSlots(const std::vector<std::string>& answers) {
  reserve(answers.size());
  for (const std::string& answer : answers) push_back(answer);
}

void TAnswerSlots::Set(size_t slot, std::string_view answer) {
  const size_t start = Start(slot), oldEnd = ends_[slot];
  // The check comes before the text changes, so a throw leaves the slots as they were.
  CheckedTotal(texts_.size() - (oldEnd - start), answer.size());
  texts_.replace(start, oldEnd - start, answer);
  const size_t newEnd = start + answer.size();
  // Every end from this slot onward shifts by the change in length: ends {3,5,9}, then
  // Set(1,"abcd") gives start 3, oldEnd 5, newEnd 7 and ends {3,7,11}.
  for (size_t later = slot; later < ends_.size(); ++later)
    ends_[later] = static_cast<uint32_t>(ends_[later] - oldEnd + newEnd);
}

void TAnswerSlots::push_back(std::string_view answer) {
  const uint32_t total = CheckedTotal(texts_.size(), answer.size());
  texts_.append(answer);
  ends_.push_back(total);
}

void TAnswerSlots::pop_back() {
  ends_.pop_back();
  texts_.resize(ends_.empty() ? 0 : ends_.back());
}

void TAnswerSlots::resize(size_t count) {
  // Shrinking cuts the text at the start of the first removed slot; growing adds ends equal to the
  // text's length, which are empty slots.
  if (count < size()) texts_.resize(Start(count));
  ends_.resize(count, static_cast<uint32_t>(texts_.size()));
}

void TAnswerSlots::clear() {
  texts_.clear();
  ends_.clear();
}

void TAnswerSlots::shrink_to_fit() {
  texts_.shrink_to_fit();
  ends_.shrink_to_fit();
}

}  // namespace questions
