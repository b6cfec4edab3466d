#pragma once
// The dialog of a long import or export: the stage, a bar and Cancel. It only shows what the
// work's progress (editor/WorkProgress) tells it.
#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>
#include <memory>

#include "editor/EditorPlatform.h"

namespace editor {

class TQtProgressView : public IProgressView {
  Q_DECLARE_TR_FUNCTIONS(TQtProgressView)

public:
  explicit TQtProgressView(QWidget* parent) : parent_(parent) {}
  void Show(const std::string& title, const std::function<void()>& cancel) override;
  void Update(const std::string& text, int percent) override;
  void Hide() override;

private:
  QWidget* parent_;
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace editor
