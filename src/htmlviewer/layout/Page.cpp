#include "htmlviewer/layout/Page.h"

#include "htmlviewer/layout/HtmlParser.h"

namespace htmlviewer {

THtmlPage::THtmlPage(ITextMeasurer& measurer) : measurer_(measurer) { Reset(); }

THtmlPage::~THtmlPage() = default;

// The document goes before the style sheet it was built with.
void THtmlPage::Reset() {
  document_.reset();
  styles_ = std::make_unique<TStyleList>(measurer_);
  document_ = std::make_unique<TSectionList>(*styles_);
  document_->ServerRoot = ServerRoot;
  document_->CurrentFile = CurrentFile;
  document_->GetImageHook = GetImageHook;
  source_.clear();
  title_.clear();
  maxWidth_ = 0;
  width_ = -1;
}

void THtmlPage::Clear() { Reset(); }

void THtmlPage::LoadHtml(const std::string& source) {
  Reset();
  source_ = source;
  title_ = HtmlParse(*document_, source).Title;
}

void THtmlPage::LoadText(const std::string& source) {
  Reset();
  source_ = source;
  HtmlParseText(*document_, source);
}

int32_t THtmlPage::LayOut(int32_t width) {
  width_ = width;
  return document_->DoLayout(width, maxWidth_);
}

void THtmlPage::Paint(ICanvas& canvas, const TClipRect& clip, int32_t yOffset) {
  document_->Paint(canvas, clip, yOffset);
}

int32_t THtmlPage::PaintPage(ICanvas& canvas, int32_t pageTop, int32_t pageHeight, int32_t width) {
  return document_->PaintPage(canvas, pageTop, pageHeight, width);
}

}  // namespace htmlviewer
