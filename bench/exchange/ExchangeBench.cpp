// Export to and import from Moodle XML, GIFT, Aiken and QTI 1.2 and 2.1 packages, for banks where every other question has a
// picture, beside libxml2 merely parsing the same XML and beside reading the GIFT and Aiken files'
// bytes (and the packages' bytes). Aiken carries no pictures. The web page, every question with a picture inside it, beside
// merely reading the pictures' files.
// The pictures are 200 distinct files, each written whole with an fsync: a cost that does not grow
// with the number of questions.
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include <libxml/parser.h>

#include "BenchSupport.h"
#include "common/Files.h"
#include "questions/exchange/Exchange.h"
#include "questions/QuestionList.h"

namespace {

namespace fs = std::filesystem;
using questions::TExchangeFormat;
using questions::TMechQuestion;

// Picture names cycle through this many files, so the number of picture files stays the same
// whatever the size of the bank.
constexpr size_t DistinctPictures = 200;

// Small PNG pictures, each with its own bytes (a different byte after the image's end).
void MakePictures(const fs::path& folder) {
  // The source picture is read relative to the working directory. Appending the single byte i, 0
  // to 199, after the image's end gives every file different bytes from the others.
  fs::create_directories(folder);
  const std::string png = common::ReadWholeFile("HTML/Images/lever.png");
  for (size_t i = 0; i < DistinctPictures; ++i)
    common::WriteFileAtomic(folder / ("lever" + std::to_string(i) + ".png"), png + static_cast<char>(i));
}

// With pictureEvery 2, questions 0, 2, 4 and so on get pictures, named by i / pictureEvery % 200.
// For example, question 402 gets 201 % 200, which is lever1.png. The text carries a CRLF, braces
// and bold markup, and each question's Topics has one of 11 bits set.
questions::TQuestions MakeBank(size_t count, size_t pictureEvery = 2) {
  questions::TQuestions bank;
  for (size_t i = 0; i < count; ++i) {
    auto q = std::make_unique<TMechQuestion>();
    q->Text = "A driver gear with " + std::to_string(10 + i % 50) +
              " teeth meshes with a <b>driven</b> gear with 60 teeth.\r\nWhat is the gear ratio: {a} or {b}?";
    q->Answers = {"1:3 as a reduction", "3:1 as a reduction", "1:2 as an increase", "2:1 as an increase", ""};
    q->CorrectAnswer = static_cast<int32_t>(i % 4);
    q->Topics = static_cast<uint16_t>(1u << (i % 11));
    if (i % pictureEvery == 0) {
      q->PictureName = "lever" + std::to_string(i / pictureEvery % DistinctPictures) + ".png";
      q->PictureRect = {0, 0, 160, 100};
    }
    bank.push_back(std::move(q));
  }
  return bank;
}

// The best seconds for each format and direction, so that main can compare the 1,000 and 10,000
// banks.
struct TTimes {
  double exportXml, importXml, exportGift, importGift, exportAiken, importAiken;
  double exportQti12, importQti12, exportQti21, importQti21;
};

// Each format is exported first and then that same file is imported, so every import reads what
// the export just wrote.
TTimes Measure(size_t count, const fs::path& folder) {
  const fs::path images = folder / "images", back = folder / "back";
  const questions::TQuestions bank = MakeBank(count);
  std::vector<const TMechQuestion*> all;
  for (const auto& q : bank) all.push_back(q.get());
  TTimes t{};
  const fs::path xml = folder / "bank.xml", gift = folder / "bank.txt", aiken = folder / "aiken.txt";
  // Removes the folder that imported pictures are stored into. As the prepare step, it runs before
  // each import run and outside the clock, so every run stores its pictures into an empty folder.
  auto clearBack = [&] { fs::remove_all(back); };
  // Reads the file, stores its pictures under back and reports a mismatch when the number of
  // questions read differs from the number exported.
  auto import = [&](const fs::path& file) {
    questions::TImportResult result = questions::ReadExchangeFile(file);
    common::TNewFiles pictures;
    questions::StorePictures(result, back, pictures);
    pictures.Keep();
    if (result.Questions.size() != count) std::printf("  !! %zu questions came back\n", result.Questions.size());
  };
  // Export runs have no prepare step; each run writes over the file the previous one left.
  t.exportXml = bench::BestSeconds(3, [&] { questions::ExportQuestions(all, TExchangeFormat::efMoodleXml, xml, images); });
  t.importXml = bench::BestSeconds(3, [&] { import(xml); }, clearBack);
  t.exportGift = bench::BestSeconds(3, [&] { questions::ExportQuestions(all, TExchangeFormat::efGift, gift, images); });
  t.importGift = bench::BestSeconds(3, [&] { import(gift); }, clearBack);
  t.exportAiken = bench::BestSeconds(3, [&] { questions::ExportQuestions(all, TExchangeFormat::efAiken, aiken, images); });
  t.importAiken = bench::BestSeconds(3, [&] { import(aiken); }, clearBack);
  const fs::path qti12 = folder / "qti12.zip", qti21 = folder / "qti21.zip";
  t.exportQti12 = bench::BestSeconds(3, [&] { questions::ExportQuestions(all, TExchangeFormat::efQti12, qti12, images); });
  t.importQti12 = bench::BestSeconds(3, [&] { import(qti12); }, clearBack);
  t.exportQti21 = bench::BestSeconds(3, [&] { questions::ExportQuestions(all, TExchangeFormat::efQti21, qti21, images); });
  t.importQti21 = bench::BestSeconds(3, [&] { import(qti21); }, clearBack);

  // The peers read the exported files back. libxml2 parses the XML from memory with network access
  // turned off, so its time covers parsing alone, with no file reading.
  const std::string xmlBytes = common::ReadWholeFile(xml);
  const double parseOnly = bench::BestSeconds(3, [&] {
    xmlDoc* doc = xmlReadMemory(xmlBytes.data(), static_cast<int>(xmlBytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    xmlFreeDoc(doc);
  });
  const double readGift = bench::BestSeconds(3, [&] { (void)common::ReadWholeFile(gift); });
  const double readAiken = bench::BestSeconds(3, [&] { (void)common::ReadWholeFile(aiken); });
  const std::string aikenBytes = common::ReadWholeFile(aiken);
  // The writing peers use the same WriteFileAtomic that writes the pictures, on the Aiken bytes
  // and on the XML bytes. The GIFT export is set against the XML's bytes, as its label says.
  const double writeAiken = bench::BestSeconds(3, [&] { common::WriteFileAtomic(folder / "copy.txt", aikenBytes); });
  const double writeBytes = bench::BestSeconds(3, [&] { common::WriteFileAtomic(folder / "copy.xml", xmlBytes); });
  // Matches MakeBank's default of a picture on every second question: 1,000 questions give 500,
  // and an odd count such as 1,001 gives 501.
  std::printf("%zu questions, %zu with pictures: Moodle XML %.1f MB, GIFT %.1f MB, Aiken %.1f MB\n", count,
              (count + 1) / 2, static_cast<double>(fs::file_size(xml)) / 1e6,
              static_cast<double>(fs::file_size(gift)) / 1e6, static_cast<double>(fs::file_size(aiken)) / 1e6);
  bench::PrintRatio("  export Moodle XML vs writing its bytes", t.exportXml, "write bytes", writeBytes);
  bench::PrintRatio("  import Moodle XML vs libxml2 parse only", t.importXml, "libxml2 parse", parseOnly);
  bench::PrintRatio("  export GIFT vs writing the XML's bytes", t.exportGift, "write bytes", writeBytes);
  bench::PrintRatio("  import GIFT vs reading its bytes", t.importGift, "read bytes", readGift);
  bench::PrintRatio("  export Aiken vs writing its bytes", t.exportAiken, "write bytes", writeAiken);
  bench::PrintRatio("  import Aiken vs reading its bytes", t.importAiken, "read bytes", readAiken);
  // For each package, its bytes are read back to give its size and to time writing and reading
  // that many bytes.
  for (const auto& [name, file, exported, imported] :
       {std::tuple{"QTI 1.2", qti12, t.exportQti12, t.importQti12}, std::tuple{"QTI 2.1", qti21, t.exportQti21, t.importQti21}}) {
    const std::string bytes = common::ReadWholeFile(file);
    const double write = bench::BestSeconds(3, [&] { common::WriteFileAtomic(folder / "copy.zip", bytes); });
    const double read = bench::BestSeconds(3, [&] { (void)common::ReadWholeFile(file); });
    std::printf("  %s package %.1f MB\n", name, static_cast<double>(bytes.size()) / 1e6);
    bench::PrintRatio(("  export " + std::string(name) + " vs writing its bytes").c_str(), exported, "write bytes", write);
    bench::PrintRatio(("  import " + std::string(name) + " vs reading its bytes").c_str(), imported, "read bytes", read);
  }
  return t;
}

// The best export time and the size of the page, so that main can compare how both grow.
struct TWebTimes {
  double seconds;
  uintmax_t bytes;
};

// The web page of count questions, each with its picture.
TWebTimes MeasureWebPage(size_t count, const fs::path& folder) {
  const fs::path images = folder / "images", page = folder / "quiz.html";
  // With pictureEvery 1, every question has a picture. With 500 questions, names run from lever0
  // to lever199 and then start again.
  const questions::TQuestions bank = MakeBank(count, 1);
  std::vector<const TMechQuestion*> all;
  for (const auto& q : bank) all.push_back(q.get());
  const double exportWeb = bench::BestSeconds(
      3, [&] { questions::ExportQuestions(all, TExchangeFormat::efWebPage, page, images, {}, "Bench"); });
  // Reads the picture file of every question from the folder MakePictures filled. Names that
  // repeat are read again, so 5,000 questions read 5,000 files.
  const double readPictures = bench::BestSeconds(3, [&] {
    for (const TMechQuestion* q : all) (void)common::ReadWholeFile(images / q->PictureName);
  });
  const uintmax_t bytes = fs::file_size(page);
  std::printf("web page, %zu questions with pictures: %.1f MB\n", count, static_cast<double>(bytes) / 1e6);
  bench::PrintRatio("  export web page vs reading the pictures", exportWeb, "read pictures", readPictures,
                    "well under a second beyond reading them");
  return {exportWeb, bytes};
}

}  // namespace

// The pictures are written once, before either bank size. Both sizes share one folder, and each
// measurement writes over the files of the one before.
int main() {
  const fs::path folder = fs::temp_directory_path() / "duz-bench-exchange";
  fs::remove_all(folder);
  MakePictures(folder / "images");
  const TTimes small = Measure(1000, folder);
  const TTimes large = Measure(10000, folder);
  // Each figure is the 10,000-question time over the 1,000-question time; x10 means the cost grows
  // in step with the bank.
  std::printf("growth 1,000 -> 10,000 (linear is x10): export XML x%.1f, import XML x%.1f, export GIFT x%.1f, "
              "import GIFT x%.1f, export Aiken x%.1f, import Aiken x%.1f, export QTI 1.2 x%.1f, import QTI 1.2 x%.1f, "
              "export QTI 2.1 x%.1f, import QTI 2.1 x%.1f\n",
              large.exportXml / small.exportXml, large.importXml / small.importXml,
              large.exportGift / small.exportGift, large.importGift / small.importGift,
              large.exportAiken / small.exportAiken, large.importAiken / small.importAiken,
              large.exportQti12 / small.exportQti12, large.importQti12 / small.importQti12,
              large.exportQti21 / small.exportQti21, large.importQti21 / small.importQti21);
  const TWebTimes web = MeasureWebPage(500, folder);
  const TWebTimes web10 = MeasureWebPage(5000, folder);
  std::printf("growth 500 -> 5,000 (linear is x10): export web page x%.1f, its size x%.1f\n",
              web10.seconds / web.seconds, static_cast<double>(web10.bytes) / static_cast<double>(web.bytes));
  fs::remove_all(folder);
  return 0;
}
