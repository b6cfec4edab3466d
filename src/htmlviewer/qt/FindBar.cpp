#include "htmlviewer/qt/FindBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace htmlviewer {

TFindBar::TFindBar(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(new QLabel(tr("Find:"), this));
  edit_ = new QLineEdit(this);
  edit_->setObjectName("FindEdit");
  row->addWidget(edit_, 1);
  auto* previous = new QToolButton(this);
  previous->setText(tr("Previous"));
  auto* next = new QToolButton(this);
  next->setText(tr("Next"));
  matchCase_ = new QCheckBox(tr("Match case"), this);
  status_ = new QLabel(this);
  status_->setObjectName("FindResult");
  auto* close = new QToolButton(this);
  close->setText(tr("Close"));
  for (QWidget* w : std::initializer_list<QWidget*>{previous, next, matchCase_, status_, close}) row->addWidget(w);
  connect(edit_, &QLineEdit::returnPressed, this,
          [this] { Find(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
  connect(next, &QToolButton::clicked, this, [this] { Find(false); });
  connect(previous, &QToolButton::clicked, this, [this] { Find(true); });
  connect(close, &QToolButton::clicked, this, [this] {
    if (OnClose) OnClose();
  });
}

void TFindBar::Find(bool backward) {
  const bool asked = !edit_->text().isEmpty();
  const bool found = OnFind && OnFind(edit_->text().toStdU16String(), matchCase_->isChecked(), backward);
  status_->setText(found || !asked ? QString() : tr("Not found"));
  // Screen readers hear the result through the label's name, which changes with every search (Qt
  // tells them of the change; it has no event for an announcement as such). A match found is also
  // read as the page's new selection.
  status_->setAccessibleName(!asked ? QString() : found ? tr("Found") : tr("Not found"));
}

void TFindBar::Open() {
  edit_->setFocus();
  edit_->selectAll();
}

bool TFindBar::Empty() const { return edit_->text().isEmpty(); }

}  // namespace htmlviewer
