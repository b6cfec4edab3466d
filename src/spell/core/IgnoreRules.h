#pragma once
// Rules that keep some text out of the check: markup, internet addresses, quoted lines, words in
// capitals, words with digits and abbreviations. The checker's options decide which rules exist.
#include <memory>
#include <string>
#include <vector>

#include "spell/core/ControlParser.h"
#include "spell/core/SpellOptions.h"

namespace spell {

class TParserIgnore {
public:
  virtual ~TParserIgnore() = default;
  // The rule wants SkipAtChar and SkipAfterWord called during word breaking.
  virtual bool HasParseHooks() const = 0;
  // The rule wants IgnoreLine called for whole lines.
  virtual bool HasLineHook() const = 0;
  // At a possible word start: true skips (the cursor may have moved) and looks again.
  virtual bool SkipAtChar(unsigned char ch, TControlParser& parser) = 0;
  // After a word, the cursor behind it: true discards the word (the cursor may have moved).
  virtual bool SkipAfterWord(const std::string& word, TControlParser& parser) = 0;
  virtual bool IgnoreWord(const std::string& word, TControlParser* parser) = 0;
  virtual bool IgnoreLine(const std::string& line) = 0;
  // Whether SkipAtChar can skip anything: a rule with parse hooks that only looks after words says
  // no, and the word breaker then need not ask it at every character.
  virtual bool HasCharHook() const { return HasParseHooks(); }
  // Whether SkipAtChar can skip at `ch`: the word breaker passes other characters without asking.
  virtual bool SkipsAtChar(unsigned char /*ch*/) const { return HasCharHook(); }
  // Whether SkipAfterWord can discard a word followed by `behind`: the word breaker asks the rule
  // only after words followed by such a character.
  virtual bool SkipsAfterWordAt(unsigned char /*behind*/) const { return true; }
};

class TParserIgnoreBase : public TParserIgnore {
public:
  bool HasParseHooks() const override { return false; }
  bool HasLineHook() const override { return false; }
  bool SkipAtChar(unsigned char, TControlParser&) override { return false; }
  bool SkipAfterWord(const std::string&, TControlParser&) override { return false; }
  bool IgnoreWord(const std::string&, TControlParser*) override { return false; }
  bool IgnoreLine(const std::string&) override { return false; }
};

// Tags, comments and processing instructions; words that are character entities.
class THTMLIgnore : public TParserIgnoreBase {
public:
  bool HasParseHooks() const override { return true; }
  bool SkipsAtChar(unsigned char ch) const override { return ch == '<'; }
  bool SkipsAfterWordAt(unsigned char) const override { return false; }
  bool SkipAtChar(unsigned char ch, TControlParser& parser) override;
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
};

// Character references ("&amp;", "&#160;", "&#xA0;"): markup, whatever the options say, for texts
// that are pieces of pages, read as the page viewer reads them, the ";" required. An ampersand
// that starts no reference stays text.
class TCharacterReferenceIgnore : public TParserIgnoreBase {
public:
  bool HasParseHooks() const override { return true; }
  bool SkipsAtChar(unsigned char ch) const override { return ch == '&'; }
  bool SkipsAfterWordAt(unsigned char) const override { return false; }
  bool SkipAtChar(unsigned char ch, TControlParser& parser) override;
};

// Web, mail and other addresses.
class TURLIgnore : public TParserIgnoreBase {
public:
  bool HasParseHooks() const override { return true; }
  bool HasCharHook() const override { return false; }
  bool SkipsAfterWordAt(unsigned char behind) const override {
    return behind == ':' || behind == '@' || behind == '\\' || behind == '/';
  }
  bool SkipAfterWord(const std::string& word, TControlParser& parser) override;
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
};

// Lines that start with a quote character, as in replies to mail.
class TQuotedLineIgnore : public TParserIgnoreBase {
public:
  explicit TQuotedLineIgnore(std::string quoteChars) : quoteChars_(std::move(quoteChars)) {}
  bool HasLineHook() const override { return true; }
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
  bool IgnoreLine(const std::string& line) override;

private:
  std::string quoteChars_;
};

class TUppercaseWordIgnore : public TParserIgnoreBase {
public:
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
};

class TNumbersIgnore : public TParserIgnoreBase {
public:
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
};

class TAbbreviationsIgnore : public TParserIgnoreBase {
public:
  bool IgnoreWord(const std::string& word, TControlParser* parser) override;
};

using TIgnoreRules = std::vector<std::unique_ptr<TParserIgnore>>;

// The rules that the options ask for, in a fixed order.
TIgnoreRules MakeIgnoreRules(TSpellOptions options, const std::string& quoteChars);

}  // namespace spell
