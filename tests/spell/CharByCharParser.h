#pragma once
// Sources of text for the word breaker as the tests and the fuzz targets need them: a string
// parser read only through its single moves, which every faster way of cutting words must match.
#include <string>
#include <string_view>

#include "spell/core/ControlParser.h"

namespace spelltest {

// The marking, replacing and screen calls, which cutting words never makes.
template <class TSource>
class TWithoutMarking : public TSource {
public:
  void SelectBack(int) override {}
  std::string SelectedText() const override { return {}; }
  void ReplaceSelection(std::string_view) override {}
  void SkipSelection() override {}
  void ScrollToSelection() override {}
  spell::TTextPos Caret() const override { return this->Position(); }
  spell::TTextRange Selection() const override { return {this->Position(), this->Position()}; }
  void PlaceCaret(spell::TTextPos) override {}
  spell::TRect GetControlRect() const override { return {}; }
  spell::TRect GetWordRect() const override { return {}; }
};

// A string parser read a character at a time: sources that pass runs of characters at once must
// cut the same words as this one.
class TCharByCharParser final : public TWithoutMarking<spell::TControlParser> {
public:
  explicit TCharByCharParser(spell::TStringParser& inner) : inner_(inner) {}
  unsigned char GetChar() const override { return inner_.GetChar(); }
  std::string GetLine() const override { return inner_.GetLine(); }
  bool MoveNext() override { return inner_.MoveNext(); }
  bool MovePrevious() override { return inner_.MovePrevious(); }
  void SetPosition(spell::TTextPos position) override { inner_.SetPosition(position); }
  void SetRangeEnd(spell::TTextPos end) override { inner_.SetRangeEnd(end); }
  spell::TTextPos RangeEnd() const override { return inner_.RangeEnd(); }
  spell::TTextPos Position() const override { return inner_.Position(); }

private:
  spell::TStringParser& inner_;
};

}  // namespace spelltest
