#pragma once
// A report (what an import brought in, skipped and changed) in a window of its own, where it can
// be read, selected and copied.
#include <QCoreApplication>
#include <QWidget>

#include "editor/EditorPlatform.h"

namespace editor {

class TQtReportView : public IReportView {
  Q_DECLARE_TR_FUNCTIONS(TQtReportView)

public:
  explicit TQtReportView(QWidget* parent) : parent_(parent) {}
  void ShowReport(const std::string& title, const std::string& text) override;

private:
  QWidget* parent_;
};

}  // namespace editor
