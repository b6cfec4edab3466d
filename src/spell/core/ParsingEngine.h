#pragma once
// Cuts the text of a parser into words. Which characters make up a word, which may not start,
// continue or end one, and two look-aheads (full stops inside words, French elisions) decide.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "spell/core/ByteSet.h"
#include "spell/core/ControlParser.h"

namespace spell {

class TLinesParser;

// Where checking starts: the parser's selection, the caret, or the whole text.
enum TAttachMode { amSelection = 0, amFromCaret = 1, amWholeText = 2 };

class TParsingEngine {
public:
  // Called with the character at the cursor while looking for a word start; may move the cursor.
  using TCharHook = std::function<bool(unsigned char ch, TControlParser& parser)>;
  // Called after a word was cut, the cursor behind it; may move the cursor; true discards the word.
  using TWordHook = std::function<bool(const std::string& word, TControlParser& parser)>;

  virtual ~TParsingEngine() = default;
  virtual void Attach(TControlParser& parser, TAttachMode mode) = 0;
  virtual void StartAt(TTextPos position) = 0;
  // The next word, or an empty one at the end of the text; valid until the next call.
  virtual const std::string& NextWord() = 0;

  TCharHook CharHook;
  TWordHook WordHook;
  // The characters at which CharHook may skip something; it is asked at these only. All of them
  // unless set.
  virtual void SetCharHookCharacters(const std::array<bool, 256>& characters) { charHookAt_ = characters; }
  // The characters after a word at which WordHook is called; all of them unless set.
  void SetWordHookCharacters(const std::array<bool, 256>& characters) { wordHookAt_ = characters; }
  // The same hooks as `other`, asked at the same characters.
  void TakeHooksFrom(const TParsingEngine& other) {
    CharHook = other.CharHook;
    WordHook = other.WordHook;
    SetCharHookCharacters(other.charHookAt_);
    wordHookAt_ = other.wordHookAt_;
  }

protected:
  std::array<bool, 256> charHookAt_ = AllCharacters();
  std::array<bool, 256> wordHookAt_ = AllCharacters();

private:
  static std::array<bool, 256> AllCharacters() {
    std::array<bool, 256> all{};
    all.fill(true);
    return all;
  }
};

class TMainParsingEngine final : public TParsingEngine {
public:
  TMainParsingEngine();

  void Attach(TControlParser& parser, TAttachMode mode) override;
  void StartAt(TTextPos position) override;
  const std::string& NextWord() override;
  // Cuts the next word into `word`, which is empty at the end of the text.
  void CutNextWord(std::string& word);
  // The next word without a copy where the source allows: a piece of a string parser's text, or
  // else LastWord(). Empty at the end of the text; valid until the next word is cut or the text
  // changes.
  std::string_view NextWordView();

  void SetCharHookCharacters(const std::array<bool, 256>& characters) override;
  void SetWordCharacters(std::string_view characters);
  void SetFrenchApostrophes(bool on);
  bool FrenchApostrophes() const { return frenchApostrophes_; }
  void SetFullStopInWord(bool on) { fullStopInWord_ = on; }
  void SetIncompleteLastWord(bool on) { incompleteLastWord_ = on; }
  const std::string& LastWord() const { return lastWord_; }
  bool MayContinueWord(unsigned char ch) const { return mayContinue_[ch]; }

private:
  void BuildTables();
  [[gnu::noinline]] static bool KeepsElision(std::string_view word);
  template <class TReader, class TWord> bool NextWordIn(TReader& reader, TWord& word);
  // NextWordView for a word that is not plain, or a source that is not a string parser: kept out
  // of line, so that a plain word is cut in a small function.
  [[gnu::noinline]] std::string_view NextWordViewInGeneral();
  bool CutPlainWord(TStringCursor& cursor, std::string_view& word);
  void FillWindow(std::string_view text, size_t at);
  size_t FirstInWindow(uint64_t bits, size_t at) const;
  template <class TReader> bool FindWordStart(TReader& reader);
  template <class TReader, class TWord> bool CutWord(TReader& reader, TWord& word);
  template <class TReader> bool TakesFullStop(TReader& reader, std::string_view word);
  template <class TReader, class TWord> void StripEnd(TReader& reader, TWord& word);

  TControlParser* parser_ = nullptr;
  TStringParser* stringParser_ = nullptr;  // the same parser, when it is a string parser
  TLinesParser* linesParser_ = nullptr;    // or when it reads lines of its own
  std::string wordCharacters_;
  std::string forbidStart_ = "'\"";
  std::string forbidEnd_ = "'\".";
  std::string forbidMidWord_ = "&";
  TByteSet mayStartWord_;
  TByteSet mayContinue_;
  // Where looking for a word start stops with a character hook: a word start, or a character the
  // hook is asked about.
  TByteSet startOrHook_;
  std::array<bool, 256> strippedAtEnd_{};
  bool fullStopInWord_ = true;
  bool incompleteLastWord_ = false;
  bool frenchApostrophes_ = false;
  std::string lastWord_;
  std::string hookWord_;  // the word handed to WordHook when it was cut as a piece of the text

  // What 64 bytes of a string parser's text are, from `at` on: one bit a byte, set where a word
  // may start (or a hook is asked) and where a word stops. A word usually lies in the window that
  // the word before it was found in: it is cut by looking at bits. Bytes past the end of the text
  // start no word and stop every word. Kept for one text, as its version and reach tell.
  struct TWindow {
    uint64_t textVersion = 0;
    std::string_view text;
    bool hooked = false;
    size_t at = 0;
    uint64_t starts = 0, stops = 0;
  };
  TWindow window_;
};

// The bytes that may make up a word by default: the letters of the Western, Central European and
// Cyrillic code pages, digits, "&" and the apostrophes.
std::string DefaultWordCharacters();

}  // namespace spell
