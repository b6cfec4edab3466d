/*
 * Tests TAnswerSlots, a list of answer texts, by applying each change both to it and to a plain
 * vector of strings and checking that the two still hold the same answers. The steps run in order
 * on one shared pair, so each starts from what the steps before it left. Equality is also tested
 * to depend on where one answer ends and the next begins, not only on the joined text.
 */
#include "questions/AnswerSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace questions;

namespace {

using TModel = std::vector<std::string>;

// Checks indexing, iteration and equality with slots built from the model; a size mismatch makes
// ASSERT_EQ leave this helper before the indexing loop can run past the end.
void ExpectSame(const TAnswerSlots& slots, const TModel& model, const std::string& step) {
  ASSERT_EQ(slots.size(), model.size()) << step;
  for (size_t i = 0; i < model.size(); ++i) EXPECT_EQ(slots[i], model[i]) << step << ", slot " << i;
  EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.end()), model) << step;
  EXPECT_EQ(slots, TAnswerSlots(model)) << step;  // however it was built, the same answers compare equal
}

}  // namespace

// Every change to the slots, followed on a vector of strings: each answer after a changed one must
// move with it.
TEST(AnswerSlots, ChangesKeepEveryOtherAnswer) {
  struct TStep {
    const char* Name;
    std::function<void(TAnswerSlots&)> Change;
    std::function<void(TModel&)> Expected;
  };
  // The byte string is built with its length so the leading NUL is kept; slot 4 holds "E e" from
  // the second step, so substr(2) leaves "e"; shrinking to 3 then growing to 7 gives new empty
  // slots.
  const std::vector<TStep> steps = {
      {"five empty slots", [](TAnswerSlots& s) { s = TAnswerSlots(5); }, [](TModel& m) { m.assign(5, ""); }},
      {"fill the last", [](TAnswerSlots& s) { s.Set(4, "E e"); }, [](TModel& m) { m[4] = "E e"; }},
      {"fill the first", [](TAnswerSlots& s) { s.Set(0, "first"); }, [](TModel& m) { m[0] = "first"; }},
      {"fill the middle", [](TAnswerSlots& s) { s.Set(2, "the middle one"); }, [](TModel& m) { m[2] = "the middle one"; }},
      {"shorten the middle", [](TAnswerSlots& s) { s.Set(2, "mid"); }, [](TModel& m) { m[2] = "mid"; }},
      {"empty the first", [](TAnswerSlots& s) { s.Set(0, ""); }, [](TModel& m) { m[0] = ""; }},
      {"bytes of every value", [](TAnswerSlots& s) { s.Set(1, std::string("\0\x8D\r\n\xFF", 5)); },
       [](TModel& m) { m[1] = std::string("\0\x8D\r\n\xFF", 5); }},
      {"an answer from another slot", [](TAnswerSlots& s) { s.Set(0, s[2]); }, [](TModel& m) { m[0] = m[2]; }},
      {"a slot from part of itself", [](TAnswerSlots& s) { s.Set(4, s[4].substr(2)); }, [](TModel& m) { m[4] = m[4].substr(2); }},
      {"append a copy of a slot", [](TAnswerSlots& s) { s.push_back(s[2]); }, [](TModel& m) { m.push_back(m[2]); }},
      {"append empty", [](TAnswerSlots& s) { s.push_back(""); }, [](TModel& m) { m.push_back(""); }},
      {"drop the last", [](TAnswerSlots& s) { s.pop_back(); }, [](TModel& m) { m.pop_back(); }},
      {"shrink", [](TAnswerSlots& s) { s.resize(3); }, [](TModel& m) { m.resize(3); }},
      {"grow", [](TAnswerSlots& s) { s.resize(7); }, [](TModel& m) { m.resize(7); }},
      {"fill a grown slot", [](TAnswerSlots& s) { s.Set(5, "F"); }, [](TModel& m) { m[5] = "F"; }},
      {"give back room", [](TAnswerSlots& s) { s.shrink_to_fit(); }, [](TModel&) {}},
      {"clear", [](TAnswerSlots& s) { s.clear(); }, [](TModel& m) { m.clear(); }},
      {"a list of texts", [](TAnswerSlots& s) { s = {"a", "", "c"}; }, [](TModel& m) { m = {"a", "", "c"}; }},
  };
  TAnswerSlots slots;
  TModel model;
  for (const TStep& step : steps) {
    step.Change(slots);
    step.Expected(model);
    ExpectSame(slots, model, step.Name);
  }
}

// A trailing empty slot counts as an answer, so one empty slot differs from none.
TEST(AnswerSlots, DifferentAnswersDiffer) {
  EXPECT_NE((TAnswerSlots{"ab", "c"}), (TAnswerSlots{"a", "bc"}));
  EXPECT_NE((TAnswerSlots{"a", ""}), (TAnswerSlots{"a"}));
  EXPECT_NE(TAnswerSlots(), TAnswerSlots(1));
}
