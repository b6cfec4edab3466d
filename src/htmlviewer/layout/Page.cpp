#include "htmlviewer/layout/Page.h"

#include "common/Exception.h"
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

namespace {

void CheckPageSize(const std::string& source) {
  if (source.size() <= MaxPageSize) return;
  const auto megabytes = [](size_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; };
  throw common::Exception("The page is too large to show: it has " + megabytes(source.size()) + ", and at most " +
                          megabytes(MaxPageSize) + " can be shown.");
}

}  // namespace

void THtmlPage::LoadHtml(const std::string& source) {
  Reset();
  CheckPageSize(source);
  source_ = source;
  title_ = HtmlParse(*document_, source).Title;
}

void THtmlPage::LoadText(const std::string& source) {
  Reset();
  CheckPageSize(source);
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
