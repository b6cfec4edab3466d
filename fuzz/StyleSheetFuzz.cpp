// Parses arbitrary bytes as a style sheet and as a STYLE attribute, then computes an element's
// style from the result and converts its values as layout would.
#include <cstdint>
#include <string>

#include "htmlviewer/parse/StyleSheetParser.h"
#include "htmlviewer/parse/TextMeasurer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htmlviewer;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TFakeTextMeasurer measurer;
  TStyleList styles(measurer);
  ParseStyleSheetText(styles, text, size % 2 ? "http://host/css/" : "/sheets/");
  auto inline_style = std::make_shared<TProperties>();
  ParseInlineStyle(text, *inline_style);
  std::vector<std::shared_ptr<TProperties>> stack;
  stack.push_back(std::make_shared<TProperties>(styles.Default()));
  for (const char* tag : {"body", "div", "p", "a"}) {
    auto entry = std::make_shared<TProperties>();
    entry->InheritFrom(*stack.back());
    entry->CombineRules(styles, TAncestry(&stack, static_cast<int>(stack.size()) - 1), tag, inline_style, "",
                        std::string(tag) == "a" ? "link" : "", "top", "note");
    (void)entry->ConvertMargins(600, 400, styles);
    (void)entry->BackgroundPosition(styles);
    (void)entry->LineHeight(16, styles);
    (void)entry->GetFont(styles);
    stack.push_back(std::move(entry));
  }
  (void)ColorFromString(text);
  return 0;
}
