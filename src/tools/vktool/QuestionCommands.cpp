// vktool's question-bank commands: info, preview, document, export, import, bank compile.
#include "tools/vktool/QuestionCommands.h"

#include <algorithm>
#include <iostream>
#include <span>

#include "common/CodePage1252.h"
#include "common/Files.h"
#include "common/ProgramFolders.h"
#include "common/Translate.h"
#include "htmlviewer/parse/CharacterReference.h"
#include "questions/exchange/Exchange.h"
#include "questions/QuestionList.h"
#include "questions/QuestionMatch.h"
#include "questions/QuestionSource.h"
#include "common/Json.h"
#include "tools/vktool/ResultsCommands.h"
#include "tools/vktool/ToolText.h"

namespace vktool {

using common::JsonString;
namespace {

namespace fs = std::filesystem;
using questions::TMechQuestion;
using questions::TQuestionList;

// Loads a whole bank, letting any error of the file propagate to the caller.
TQuestionList LoadList(const std::string& path) {
  TQuestionList list;
  list.LoadQuestionFile(path);
  return list;
}

// The topics form a 16-bit mask. Each set bit is named, or shown as "bit N" when it has no name,
// so mask 5 lists topics 0 and 2.
std::string TopicNames(uint16_t topics) {
  std::string names;
  for (int topic = 0; topic < 16; ++topic) {
    if (!(topics & (1u << topic))) continue;
    if (!names.empty()) names += ", ";
    const std::string name = questions::TopicName(topic);
    names += name.empty() ? "bit " + std::to_string(topic) : name;
  }
  return names.empty() ? "none" : names;
}

std::string AnswerLetter(int32_t correct) {
  // A negative index means no correct answer is set. Values 0 to 25 are letters (2 is C), and
  // higher slots print their number.
  if (correct < 0) return "none";
  if (correct < 26) return std::string(1, static_cast<char>('A' + correct));
  return "slot " + std::to_string(correct);
}

// Multi-line texts are shown indented under their label, their letters as the editor shows them.
std::string Indented(std::string_view win1252) {
  return Shown(PlainLines(htmlviewer::Win1252ToUtf8Letters(win1252), "      "));
}

void PrintQuestionText(const TMechQuestion& q, size_t position, const std::string& caption) {
  std::cout << caption << " (position " << position << ")\n";
  std::cout << "  Topics: " << TopicNames(q.Topics) << "\n";
  std::cout << "  Correct answer: " << AnswerLetter(q.CorrectAnswer) << "\n";
  if (q.PictureName.empty())
    std::cout << "  Picture: none\n";
  else
    std::cout << "  Picture: " << Shown(common::Win1252ToUtf8(q.PictureName)) << " (" << q.PictureRect.Right << " x "
              << q.PictureRect.Bottom << ")\n";
  std::cout << "  Text: " << Indented(q.Text) << "\n";
  for (size_t slot = 0; slot < q.Answers.size(); ++slot) {
    // Slots are labelled the same way AnswerLetter names the correct one.
    std::cout << "  " << (slot < 26 ? std::string(1, static_cast<char>('A' + slot)) : std::to_string(slot)) << ": "
              << Indented(q.Answers[slot]) << "\n";
  }
}

std::string QuestionJson(const TMechQuestion& q) {
  // Unlike the text listing, the correct answer and the topics are written as raw numbers. A
  // negative correct answer stays negative, and the mask is not named.
  std::string json = "{\"text\":" + JsonString(htmlviewer::Win1252ToUtf8Letters(q.Text)) + ",\"answers\":[";
  for (size_t slot = 0; slot < q.Answers.size(); ++slot) {
    if (slot) json += ",";
    json += JsonString(htmlviewer::Win1252ToUtf8Letters(q.Answers[slot]));
  }
  json += "],\"correct\":" + std::to_string(q.CorrectAnswer) + ",\"topics\":" + std::to_string(q.Topics) +
          ",\"picture\":" + JsonString(common::Win1252ToUtf8(q.PictureName)) +
          ",\"width\":" + std::to_string(q.PictureRect.Right) + ",\"height\":" + std::to_string(q.PictureRect.Bottom) +
          "}";
  return json;
}

}  // namespace

// Without --only, every question is returned. Otherwise the positions given, counted from 1, are
// returned in the order ParsePositions gives them. The pointers point into list, so list must
// outlive them.
std::vector<const TMechQuestion*> SelectQuestions(const TQuestionList& list, const std::optional<std::string>& only) {
  if (!only) return list.AllQuestions();
  std::vector<const TMechQuestion*> chosen;
  for (size_t position : ParsePositions(*only, list.Count())) chosen.push_back(&list.Question(position - 1));
  return chosen;
}

// Where a damaged file's damage starts, after the questions before it.
std::string DamageReport(const questions::TSalvage& salvage) {
  std::string text = "The damage starts at byte " + std::to_string(salvage.DamageOffset);
  // A damaged count of questions is reported on its own. Otherwise the damage lies in the question
  // after those read whole, so with three read, it is question 4.
  if (!salvage.ClaimValid) return text + ", in the number of questions (" + std::to_string(salvage.Claimed) + ").";
  return text + ", in question " + std::to_string(salvage.Questions.size() + 1) + " of the " +
         std::to_string(salvage.Claimed) + " the file says it holds.";
}

int RunInfo(TArgs& args) {
  // --results hands the file to the results listing and ignores the other options.
  if (args.TakeFlag("--results")) {
    PrintBankRecords(args.Expect(1)[0]);
    return 0;
  }
  const bool json = args.TakeFlag("--json");
  const bool salvaging = args.TakeFlag("--salvage");
  const std::string file = args.Expect(1)[0];
  TQuestionList list;
  questions::TSalvage salvage;
  if (salvaging) {
    // What reads whole of a damaged file, then where the damage starts.
    salvage = questions::SalvageQuestionFileAt(file);
    // Salvaged questions get new captions numbered from 1 in the order they were read.
    for (auto& question : salvage.Questions) list.Add(questions::QuestionCaption(list.Count() + 1), std::move(question));
  } else {
    list = LoadList(file);
  }
  if (json) {
    std::string out = "{\"questions\":[";
    for (size_t i = 0; i < list.Count(); ++i) out += (i ? "," : "") + QuestionJson(list.Question(i));
    out += "]";
    if (salvage.Damaged) out += ",\"damage\":{\"offset\":" + std::to_string(salvage.DamageOffset) + "}";
    std::cout << out << "}\n";
    // A damaged file exits with 1 even though what was read whole is printed.
    return salvage.Damaged ? 1 : 0;
  }
  std::cout << Shown(common::BareFileName(file)) << ": " << list.Count() << (list.Count() == 1 ? " question" : " questions")
            << (salvage.Damaged ? " read whole\n" : "\n");
  for (size_t i = 0; i < list.Count(); ++i) PrintQuestionText(list.Question(i), i + 1, list.Entries[i].Caption);
  if (salvage.Damaged) std::cout << DamageReport(salvage) << "\n";
  return salvage.Damaged ? 1 : 0;
}

int RunPreview(TArgs& args) {
  const std::vector<std::string> words = args.Expect(2);
  const TQuestionList list = LoadList(words[0]);
  // The position counts from 1 and is checked against the question count.
  const size_t position = ParsePosition(words[1], list.Count());
  WriteStdout(list.Question(position - 1).PreviewHtml(static_cast<int>(position)));
  return 0;
}

int RunDocument(TArgs& args) {
  const std::optional<std::string> only = args.TakeOption("--only");
  const std::string file = args.Expect(1)[0];
  const TQuestionList list = LoadList(file);
  WriteStdout(questions::DocumentHtml(SelectQuestions(list, only)));
  return 0;
}

// The pictures' folder: --images DIR, or the editor's images folder.
fs::path ImagesFolder(TArgs& args) {
  const std::optional<std::string> images = args.TakeOption("--images");
  // --images overrides the default folder, HTML/Images under the user data folder.
  return images ? fs::path(*images) : common::ProgramFolders().UserData / "HTML" / "Images";
}

int RunExport(TArgs& args) {
  const std::optional<std::string> only = args.TakeOption("--only");
  const std::optional<std::string> format = args.TakeOption("--format");
  const fs::path images = ImagesFolder(args);
  const std::string output = RequireOutput(args);
  const std::string file = args.Expect(1)[0];
  if (!format && !only)
    throw EUsage(common::Tr("vktool", "export needs --only with the positions to export, or --format"));
  // As in the editor: exporting over the bank being read, in any format, would replace it.
  if (common::SameFile(output, file))
    throw common::Exception(output + " is the open question file.\r\nExport the questions under another name.");
  // Without --format, the chosen positions are marked as checked and saved as a bank, and the
  // output is then passed to NoteOpenBank.
  if (!format) {
    TQuestionList list = LoadList(file);
    for (size_t position : ParsePositions(*only, list.Count())) list.Entries[position - 1].Checked = true;
    list.SaveCheckedQuestions(output);
    NoteOpenBank(output);
    return 0;
  }
  const std::span<const questions::TExportFormat> formats = questions::ExportFormats();
  const auto chosen = std::find_if(formats.begin(), formats.end(), [&](const auto& entry) { return entry.Name == *format; });
  if (chosen == formats.end()) {
    std::string names;
    // Builds a list like "a, b or c" from the format names for the error message, joining the last
    // name with a translated " or ".
    for (size_t i = 0; i < formats.size(); ++i)
      names += (i == 0                    ? ""
                : i + 1 == formats.size() ? common::Tr("vktool", " or ")
                                          : ", ") +
               std::string(formats[i].Name);
    throw EUsage(
        common::Args(common::Tr("vktool", "--format is %1, not \"%2\"", "%1 lists the formats"), {names, *format}));
  }
  const TQuestionList list = LoadList(file);
  const questions::TExportResult result = questions::ExportQuestions(SelectQuestions(list, only), chosen->Format, output,
                                                                     images, {}, fs::path(file).stem().string());
  for (const std::string& note : result.Notes) std::cerr << Shown(common::BareFileName(output) + ": " + note) << "\n";
  return 0;
}

// The imported questions that repeat others (the same text and answers), each named by its file
// and its number there, as the editor lists them; left out with --skip-repeats.
void ReportRepeats(const std::vector<std::string>& files, const std::vector<questions::TImportResult>& results,
                   std::vector<const TMechQuestion*>& all, bool skip) {
  // FindRepeats is given no existing bank, only the imported questions. Each repeat names two
  // indices into all.
  const std::vector<questions::TRepeat> repeats = questions::FindRepeats({}, all);
  std::vector<std::pair<size_t, size_t>> origin;  // of each question read: its file and its number there
  for (size_t f = 0; f < results.size(); ++f)
    for (size_t i = 0; i < results[f].Questions.size(); ++i) origin.emplace_back(f, i + 1);
  for (const questions::TRepeat& repeat : repeats) {
    const auto [file, number] = origin[repeat.Imported];
    const auto [ofFile, ofNumber] = origin[repeat.Of];
    std::cerr << common::BareFileName(files[file]) << ": question " << number << " repeats question " << ofNumber;
    if (ofFile != file) std::cerr << " of " << common::BareFileName(files[ofFile]);
    // A repeat that is kept stays at its place in all, and is reported counting from 1.
    std::cerr << (skip ? ", left out" : ", now question " + std::to_string(repeat.Imported + 1)) << "\n";
  }
  if (repeats.empty()) return;
  if (!skip) {
    std::cerr << "--skip-repeats leaves them out\n";
    return;
  }
  // Erasing from the last listed repeat to the first means that, for repeats listed in rising
  // order, no erase shifts an index still to be used.
  for (auto repeat = repeats.rbegin(); repeat != repeats.rend(); ++repeat)
    all.erase(all.begin() + static_cast<std::ptrdiff_t>(repeat->Imported));
}

int RunImport(TArgs& args) {
  const bool skipRepeats = args.TakeFlag("--skip-repeats");
  const fs::path images = ImagesFolder(args);
  const std::string output = RequireOutput(args);
  const std::vector<std::string> files = args.Positionals();
  if (files.empty()) throw args.UsageError();
  // Every file is read before anything is written: a damaged one leaves no trace.
  std::vector<questions::TImportResult> results;
  for (const std::string& file : files) results.push_back(questions::ReadExchangeFile(file));
  std::vector<const TMechQuestion*> all;
  common::TNewFiles pictures;  // taken away again if the bank cannot be written
  for (size_t i = 0; i < files.size(); ++i) {
    // Each file's pictures go into the images folder and are tracked in pictures.
    questions::StorePictures(results[i], images, pictures);
    const std::string name = common::BareFileName(files[i]);
    for (const questions::TSkippedQuestion& skipped : results[i].Skipped)
      std::cerr << Shown(name + ": skipped " + questions::DescribeSkipped(skipped)) << "\n";
    for (const std::string& note : results[i].Notes) std::cerr << Shown(name + ": " + note) << "\n";
    // all points into results, which lives until the bank is written.
    for (const questions::TImportedQuestion& imported : results[i].Questions) all.push_back(&imported.Question);
  }
  ReportRepeats(files, results, all, skipRepeats);
  WriteOutput(output, questions::WriteQuestionFile(all));
  // Reached only when WriteOutput returns. Only from here are the stored pictures kept.
  pictures.Keep();
  return 0;
}

int RunBank(TArgs& args) {
  const std::string output = RequireOutput(args);
  const std::vector<std::string> words = args.Expect(2);
  // compile is the only bank subcommand.
  if (words[0] != "compile") throw args.UsageError();
  const questions::TQuestions bank =
      questions::ParseQuestionSource(common::ReadRegularFile(words[1], questions::MaxQuestionFileBytes));
  std::vector<const TMechQuestion*> all;
  for (const auto& question : bank) all.push_back(question.get());
  WriteOutput(output, questions::WriteQuestionFile(all));
  return 0;
}

}  // namespace vktool
