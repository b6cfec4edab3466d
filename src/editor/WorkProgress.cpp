/*
 * Reports the progress of long work through a view that may be absent. Stage returns a callback
 * bound to this object. Each call of it checks for a cancel, shows the view once ShowAfter has
 * passed, and sends updates no more often than UpdateEvery.
 */
#include "editor/WorkProgress.h"

#include <algorithm>

namespace editor {

TWorkProgress::TWorkProgress(IProgressView* view, std::string title, TClock clock)
    : view_(view), title_(std::move(title)), clock_(std::move(clock)), start_(clock_()) {}

TWorkProgress::~TWorkProgress() {
  if (shown_) view_->Hide();
}

common::TProgress TWorkProgress::Stage(std::string text) {
  stage_ = std::move(text);
  return [this](size_t done, size_t total) { Step(done, total); };
}

void TWorkProgress::Step(size_t done, size_t total) {
  if (!view_) return;
  if (cancelled_) throw common::ECancelled();
  const auto now = clock_();
  if (!shown_) {
    if (now - start_ < ShowAfter) return;
    shown_ = true;
    view_->Show(title_, [this] { Cancel(); });
  } else if (now - lastUpdate_ < UpdateEvery) {
    return;
  }
  lastUpdate_ = now;
  // For example, 30 done of 120 gives 25; a done above total counts as 100, and a total of zero
  // shows 0.
  const int percent = total == 0 ? 0 : static_cast<int>(std::min<size_t>(done, total) * 100 / total);
  view_->Update(stage_, percent);
  if (cancelled_) throw common::ECancelled();
}

}  // namespace editor
