// Loading and saving large question banks, beside merely reading the file's bytes.
#include <cstdio>
#include <filesystem>

#include "BenchSupport.h"
#include "common/Files.h"
#include "questions/QuestionList.h"

namespace {

namespace fs = std::filesystem;
using questions::TMechQuestion;
using questions::TQuestionList;

// A bank of realistic questions: a sentence or two of text, four answers, some pictures.
TQuestionList MakeBank(size_t count) {
  TQuestionList list;
  for (size_t i = 0; i < count; ++i) {
    auto q = std::make_unique<TMechQuestion>();
    // The tooth count runs from 10 to 59 and repeats every 50 questions, so the texts differ only
    // slightly in length.
    q->Text = "A driver gear with " + std::to_string(10 + i % 50) +
              " teeth meshes with a driven gear with 60 teeth. What is the gear ratio of this simple train?";
    q->Answers = {"1:3 as a reduction", "3:1 as a reduction", "1:2 as an increase", "2:1 as an increase", ""};
    // CorrectAnswer cycles 0, 1, 2, 3 over the four filled answers, never pointing at the empty
    // fifth one.
    q->CorrectAnswer = static_cast<int32_t>(i % 4);
    // Each question gets one topic bit out of eleven, for example i = 12 gives bit 1, value 2.
    q->Topics = static_cast<uint16_t>(1u << (i % 11));
    // Every third question carries a picture, with names cycling through 100 distinct files.
    if (i % 3 == 0) {
      q->PictureName = "gears" + std::to_string(i % 100) + ".png";
      q->PictureRect = {0, 0, 160, 100};
    }
    // Captions count from 1, so question i is stored under i + 1.
    list.Add(questions::QuestionCaption(i + 1), std::move(q));
  }
  return list;
}

struct TTimes {
  // read holds the warm byte-read time; load holds the fresh-process load time.
  double read, load;
};

// Warm: repeated in this process, freeing outside the clock. Cold: each run in a fresh process.
TTimes Measure(size_t count, const fs::path& folder) {
  const fs::path file = folder / ("bank" + std::to_string(count) + ".vk");
  double save;
  {
    // The bank lives in its own scope, so its memory is released before any read or load is timed.
    TQuestionList bank = MakeBank(count);
    // Each of the five saves overwrites the same file, and the best run is kept.
    save = bench::BestSeconds(5, [&] { bank.SaveQuestionFile(file); });
  }
  std::string bytes;
  const double warmRead =
      bench::BestSeconds(9, [&] { bytes = common::ReadWholeFile(file); }, [&] { std::string().swap(bytes); });
  TQuestionList loaded;
  const double warmLoad = bench::BestSeconds(9, [&] { loaded.LoadQuestionFile(file); }, [&] { loaded.Clear(); });
  const double coldRead =
      bench::BestColdSeconds(9, [&] { return std::make_unique<std::string>(common::ReadWholeFile(file)); });
  const double coldLoad = bench::BestColdSeconds(9, [&] {
    auto list = std::make_unique<TQuestionList>();
    list->LoadQuestionFile(file);
    return list;
  });
  std::printf("%zu questions, %.1f MB\n", count, static_cast<double>(fs::file_size(file)) / 1e6);
  bench::PrintRatio("  load vs reading the bytes, warm", warmLoad, "read bytes", warmRead);
  bench::PrintRatio("  load vs reading the bytes, fresh process", coldLoad, "read bytes", coldRead);
  bench::PrintRatio("  save (with fsync) vs reading the bytes", save, "read bytes", warmRead);
  fs::remove(file);
  // Only the fresh-process load feeds main's growth figure; the warm read fills the other field.
  return {warmRead, coldLoad};
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path();
  const TTimes small = Measure(10000, folder);
  const TTimes large = Measure(100000, folder);
  // For example 0.05 s for 10,000 and 0.55 s for 100,000 gives x11.00, within the goal.
  std::printf("growth 10,000 -> 100,000 (fresh process): load x%.2f (linear is x10; goal at most x12)\n",
              large.load / small.load);
  return 0;
}
