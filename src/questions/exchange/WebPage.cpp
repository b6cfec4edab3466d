// A practice quiz as one web page that any browser opens, with nothing beside it: UTF-8 HTML5, the
// pictures inside as data URLs in their own format, the styles and a small script inline, and a
// content security policy that lets the page make no request at all. Each answer is a button;
// the script marks a choice, says whether it is right, and counts the right answers. Without
// scripts the page reads as a plain list of questions and answers, and printed it shows the
// answers as a lettered list. The right answers are in the page (data-answer): it is for practice.
#include <cctype>
#include <string>

#include "common/Base64.h"
#include "common/Translate.h"
#include "images/ImageLoader.h"
#include "questions/exchange/ExchangeFormat.h"
#include "questions/exchange/WebMarkup.h"

namespace questions {
namespace {

// The encoding is declared in the http-equiv form, which the program's own viewer reads as well.
constexpr std::string_view PageStart = R"(<!DOCTYPE html>
<html lang=")";

// Head follows the language code that WriteWebPage writes after PageStart, and it ends inside the
// open title element. The policy's default-src 'none' stops every fetch, and img-src data: admits
// only data URLs, which is why AppendPicture writes each picture's bytes into its src. Inline
// styles and scripts are allowed so that the style and script elements of the page still apply.
constexpr std::string_view Head = R"(">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src data:; style-src 'unsafe-inline'; script-src 'unsafe-inline'">
<title>)";

// Styles closes the title and opens the h1 that the escaped name fills. The answers look like
// buttons only under .scripted, the class the script adds to the html element, so a page without
// scripts shows plain lines. The print rules drop the marks, the result lines and the check block.
constexpr std::string_view Styles = R"(</title>
<style>
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 100%; line-height: 1.45;
  color: #1a1a1a; background: #ffffff; max-width: 48em; margin: 0 auto; padding: 0.5em 1em 2em; }
h1 { font-size: 1.6em; margin: 0.4em 0 0.6em; }
.question { padding: 0.6em 0 1em; }
.question h2 { font-size: 1.05em; margin: 0 0 0.6em; padding: 0.25em 0.5em; background: #e0e8f4; }
.body { display: flex; flex-wrap: wrap; gap: 0.5em 1em; align-items: flex-start; }
.body img { max-width: 100%; height: auto; }
.text { flex: 1 1 15em; min-width: 0; overflow-wrap: break-word; }
.answers { list-style: none; margin: 0.8em 0 0; padding: 0; }
.answers li { margin: 0.4em 0; }
.answers button { display: block; width: 100%; text-align: left; font: inherit; color: inherit;
  background: none; border: 0; padding: 0.1em 0; cursor: default; overflow-wrap: break-word; }
.scripted .answers button { background: #f4f6fa; border: 2px solid #9aa8bc; border-radius: 6px;
  padding: 0.5em 0.8em; cursor: pointer; }
.scripted .answers button:hover { background: #e6ecf5; }
.scripted .answers button[aria-pressed="true"] { border-color: #1c5fb0; background: #dce8fa; }
.scripted .answers button.right { border-color: #1e7d4f; background: #e2f5e9; }
.scripted .answers button.wrong { border-color: #b3202c; background: #fbe3e4; }
.letter { font-weight: bold; }
button:focus-visible { outline: 3px solid #1c5fb0; outline-offset: 2px; }
.result { margin: 0.6em 0 0; font-weight: bold; }
.result.right { color: #1e7d4f; }
.result.wrong { color: #b3202c; }
.check { border-top: 1px solid #c8d0dc; padding-top: 1em; }
.check button { font: inherit; font-weight: bold; padding: 0.6em 1.4em; border: 2px solid #1c5fb0;
  border-radius: 6px; background: #1c5fb0; color: #ffffff; cursor: pointer; }
.score { font-size: 1.2em; font-weight: bold; }
@media print {
  body { max-width: none; padding: 0; }
  .question { break-inside: avoid; }
  .scripted .answers button, .scripted .answers button.right, .scripted .answers button.wrong,
  .scripted .answers button[aria-pressed="true"] { border: 0; background: none; padding: 0.1em 0; color: #000000; }
  button:focus-visible { outline: none; }
  .result, .check { display: none; }
}
</style>
</head>
<body>
<h1>)";

// The script's texts come before it, in the program's language, as the object T.
constexpr std::string_view Script = R"(
(function () {
  "use strict";
  // Without this script the answers show as a plain list: they are styled as buttons only here.
  document.documentElement.classList.add("scripted");
  var questions = document.querySelectorAll(".question");

  function buttonsOf(question) { return question.querySelectorAll(".answers button"); }

  // Marks the choice of a question and says whether it is right; when checking, an unanswered
  // question says so too and the right answer is marked. Gives whether the choice is right.
  function mark(question, checking) {
    var answer = question.getAttribute("data-answer");
    var result = question.querySelector(".result");
    var chosen = question.querySelector('.answers button[aria-pressed="true"]');
    var buttons = buttonsOf(question), state = "", text = "";
    for (var i = 0; i < buttons.length; i++) {
      buttons[i].classList.remove("right", "wrong");
      if (checking && answer && buttons[i].getAttribute("data-letter") === answer) buttons[i].classList.add("right");
    }
    if (!answer) {
      text = chosen ? T.notSet : "";
    } else if (!chosen) {
      if (checking) { state = "wrong"; text = T.notAnswered.replace("%1", answer); }
    } else if (chosen.getAttribute("data-letter") === answer) {
      state = "right"; text = T.correct;
    } else {
      state = "wrong"; text = T.notCorrect.replace("%1", answer);
    }
    if (chosen && state) chosen.classList.add(state);
    result.textContent = text;
    result.className = state ? "result " + state : "result";
    return state === "right";
  }

  function choose(question, button) {
    var buttons = buttonsOf(question);
    for (var i = 0; i < buttons.length; i++) buttons[i].setAttribute("aria-pressed", buttons[i] === button ? "true" : "false");
    mark(question, false);
  }

  Array.prototype.forEach.call(questions, function (question) {
    Array.prototype.forEach.call(buttonsOf(question), function (button) {
      button.setAttribute("aria-pressed", "false");
      button.addEventListener("click", function () { choose(question, button); });
    });
  });

  var check = document.createElement("div");
  check.className = "check";
  var checkButton = document.createElement("button");
  checkButton.type = "button";
  checkButton.textContent = T.check;
  var score = document.createElement("p");
  score.className = "score";
  score.setAttribute("aria-live", "polite");
  check.appendChild(checkButton);
  check.appendChild(score);
  document.querySelector("main").appendChild(check);
  checkButton.addEventListener("click", function () {
    var right = 0, total = 0;
    Array.prototype.forEach.call(questions, function (question) {
      if (mark(question, true)) right++;
      if (question.getAttribute("data-answer")) total++;
    });
    score.textContent = T.score.replace("%1", right).replace("%2", total);
  });
})();
</script>
</body>
</html>
)";

// The format is detected from the bytes themselves, not from the picture's name. An unknown format
// gives an empty view, which AppendPicture takes as the signal to leave the picture out.
std::string_view MimeTypeOf(std::string_view bytes) {
  switch (images::DetectImageType(bytes)) {
    case images::TImageType::itBMP: return "image/bmp";
    case images::TImageType::itGIF87:
    case images::TImageType::itGIF89: return "image/gif";
    case images::TImageType::itPNG: return "image/png";
    case images::TImageType::itJPEG: return "image/jpeg";
    case images::TImageType::itUnknown: break;
  }
  return {};
}


// A question without picture bytes gets nothing. A picture in any other format is not written: a
// note names it by the bank's number (item.Number) and its file name, while the alt text uses
// number, the question's place on the page.
void AppendPicture(std::string& out, const TExportItem& item, size_t number, std::vector<std::string>& notes) {
  if (item.PictureBytes.empty()) return;
  const std::string_view mime = MimeTypeOf(item.PictureBytes);
  if (mime.empty()) {
    notes.push_back(common::Args(common::Tr("WebPage",
                                            "question %1: its picture %2 is no BMP, GIF, JPEG or PNG picture; the "
                                            "question was written without it"),
                                 {std::to_string(item.Number), item.PictureName}));
    return;
  }
  out += "<img src=\"data:";
  out += mime;
  out += ";base64,";
  common::AppendBase64(out, item.PictureBytes);
  out += '"';
  // The size is written only when both sides are positive. Otherwise the browser takes the
  // picture's own size, and max-width in the styles keeps it inside the page.
  if (item.PictureWidth > 0 && item.PictureHeight > 0)
    out += " width=\"" + std::to_string(item.PictureWidth) + "\" height=\"" + std::to_string(item.PictureHeight) + '"';
  out += " alt=\"";
  AppendEscapedHtml(out, common::Args(common::Tr("WebPage", "Picture for question %1"), {std::to_string(number)}));
  out += "\">";
}

// The label of the answer shown at index: its letter, or past Z (a damaged bank may hold more
// answers than letters) its number.
std::string AnswerLabel(size_t index) {
  // Index 0 gives "A" and 25 gives "Z". Index 26 gives "27", the answer's place counting from one.
  return index < 26 ? std::string(1, static_cast<char>('A' + index)) : std::to_string(index + 1);
}

// The ids come from number, so the third question on the page is section q3 with heading q3-title,
// tied together by aria-labelledby. data-answer holds the right answer's label, or stays empty
// when Correct is negative; the script reads an empty value as an answer not set.
void AppendQuestion(std::string& out, const TExportItem& item, size_t number, std::vector<std::string>& notes) {
  const std::string id = "q" + std::to_string(number);
  out += "<section class=\"question\" id=\"" + id + "\" aria-labelledby=\"" + id + "-title\" data-answer=\"";
  if (item.Correct >= 0) out += AnswerLabel(static_cast<size_t>(item.Correct));
  out += "\">\n<h2 id=\"" + id + "-title\">";
  AppendEscapedHtml(out, common::Args(common::Tr("WebPage", "Question %1", "a question's heading; %1 is its number"),
                                      {std::to_string(number)}));
  out += "</h2>\n<div class=\"body\">";
  AppendPicture(out, item, number, notes);
  // Each text goes through BrowserMarkup, which closes everything it opens, so a question's markup
  // ends inside its own div and cannot spill into the answers or the next question.
  out += "<div class=\"text\">" + BrowserMarkup(item.Text) + "</div></div>\n<ol class=\"answers\" type=\"A\">\n";
  for (size_t a = 0; a < item.Answers.size(); ++a) {
    const std::string label = AnswerLabel(a);
    // data-letter carries the same label as data-answer, so the script finds the right button by
    // comparing the two strings. Past Z, both are numbers.
    out += "<li><button type=\"button\" data-letter=\"" + label + "\"><span class=\"letter\">" + label + ".</span> " +
           BrowserMarkup(item.Answers[a]) + "</button></li>\n";
  }
  out += "</ol>\n<p class=\"result\" aria-live=\"polite\"></p>\n</section>\n";
}

// The texts the page's script shows, as a script object: JSON strings, with "<" written so that
// no text can end the script element.
void AppendScriptTexts(std::string& out) {
  const auto text = [&](const char* key, const std::string& value, bool last = false) {
    out += "  ";
    out += key;
    out += ": \"";
    for (const char c : value) {
      if (c == '"' || c == '\\') out += '\\';
      if (c == '<') out += "\\u003c";
      else if (c == '\n') out += "\\n";
      else if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    out += last ? "\"\n" : "\",\n";
  };
  out += "var T = {\n";
  // The script fills the %1 and %2 in these texts with String.replace, which replaces only the
  // first occurrence of each.
  text("notSet", common::Tr("WebPage", "The correct answer is not set for this question."));
  text("notAnswered", common::Tr("WebPage", "Not answered: the answer is %1", "%1 is the right answer's letter"));
  text("correct", common::Tr("WebPage", "Correct"));
  text("notCorrect", common::Tr("WebPage", "Not correct: the answer is %1", "%1 is the right answer's letter"));
  text("check", common::Tr("WebPage", "Check my answers"));
  text("score", common::Tr("WebPage", "%1 of %2 correct", "%1 answers right of %2 questions"), true);
  out += "};";
}

}  // namespace

// Builds the page in one string, in the order the constants split it: PageStart, the language
// code, Head, the title, Styles, the heading, the questions inside main, then the texts object and
// the script. The script comes after main because it looks up the questions and main as soon as it
// runs. Notes collects one line for each picture left out.
std::string WriteWebPage(const std::vector<TExportItem>& items, std::string_view title, std::vector<std::string>& notes,
                         const common::TProgress& progress) {
  std::string name;
  AppendEscapedHtml(name, title.empty() ? common::Tr("WebPage", "Questions", "the page's title when the bank has no name")
                                        : std::string(title));
  // The escaped name is written twice, in title and h1. Each question is reckoned at 1024 bytes of
  // markup, plus its text, plus its picture in Base64: four characters for every three bytes, plus
  // padding. A picture of 3000 bytes therefore adds 4004. The total is only a capacity hint, so a
  // low guess costs a reallocation, not correctness.
  size_t size = PageStart.size() + Styles.size() + Script.size() + 2 * name.size() + 64;
  for (const TExportItem& item : items) size += 1024 + item.Text.size() + item.PictureBytes.size() / 3 * 4 + 4;
  std::string out;
  out.reserve(size);
  out += PageStart;
  // The translation of "en" is the page's language code, so each language supplies its own value
  // for the lang attribute.
  out += common::Tr("WebPage", "en", "the language of the page, as its code: de, fr, pt-BR...");
  out += Head;
  out += name;
  out += Styles;
  out += name;
  out += "</h1>\n<main>\n";
  for (size_t i = 0; i < items.size(); ++i) {
    // Progress is reported at items 0, 64, 128 and so on, and once more at the end with the full
    // count.
    if (i % 64 == 0) common::Report(progress, i, items.size());
    AppendQuestion(out, items[i], i + 1, notes);
  }
  out += "</main>\n<script>\n";
  AppendScriptTexts(out);
  out += Script;
  common::Report(progress, items.size(), items.size());
  return out;
}

namespace {

// A web page (the quiz pages this program writes among them) holds no bank, though the braces of
// its styles would pass for GIFT: it is recognised only to be refused.
TRecognition RecogniseWebPage(std::string_view data, const fs::path&) {
  // Fourteen characters is the length of "<!doctype html", the longer of the two openings. They
  // are lowered so that any letter case matches. Any text starting so is rCertain, so no other
  // format claims it.
  std::string start = TextStart(data).substr(0, 14);
  for (char& ch : start) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return start.starts_with("<!doctype html") || start.starts_with("<html") ? TRecognition::rCertain : TRecognition::rNo;
}

std::string Write(const TWriteInput& input) {
  return WriteWebPage(input.Items, input.BankName, input.Notes, input.Progress);
}

}  // namespace

// The codec writes pages and recognises them, with pictures kept inside the page (phPage). The
// WithoutRightAnswer text tells the user how a question with no right answer shows on the page.
const TExchangeCodec WebPageCodec{
    .Export = {TExchangeFormat::efWebPage, "web", "Export questions as a web page", "Web page", ".html"},
    .Recognise = RecogniseWebPage,
    .Write = Write,
    .Items = {.FormatName = "A web page",
              .Pictures = TPictureHome::phPage,
              .WithoutRightAnswer = DUZ_TR_NOOP("ExchangeQuestion", "the page says so when an answer is chosen")},
};

}  // namespace questions
