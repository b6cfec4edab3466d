#pragma once
// The progress of one long piece of work (an import, an export) that the user may cancel. Work
// that ends within ShowAfter shows nothing; longer work shows its stage, how far it got and a
// Cancel button. After a Cancel the work stops at its next step with common::ECancelled and
// undoes what it wrote, as it does for any failure.
#include <string>

#include "common/Progress.h"
#include "editor/EditorPlatform.h"

namespace editor {

class TWorkProgress {
public:
  static constexpr std::chrono::milliseconds ShowAfter{500};
  // The bar moves, and the user's events are let through, this often at most.
  static constexpr std::chrono::milliseconds UpdateEvery{40};

  // view may be null: the work then runs without showing anything and cannot be cancelled.
  TWorkProgress(IProgressView* view, std::string title, TClock clock);
  ~TWorkProgress();
  TWorkProgress(const TWorkProgress&) = delete;
  TWorkProgress& operator=(const TWorkProgress&) = delete;

  // The callback for one stage of the work ("Reading bank.gift"); its steps fill the bar anew.
  common::TProgress Stage(std::string text);
  void Cancel() { cancelled_ = true; }
  bool Shown() const { return shown_; }

private:
  void Step(size_t done, size_t total);

  IProgressView* view_;
  std::string title_, stage_;
  TClock clock_;
  std::chrono::steady_clock::time_point start_, lastUpdate_;
  bool shown_ = false, cancelled_ = false;
};

}  // namespace editor
