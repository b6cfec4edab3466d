#include "editor/qt/PrintOptionsTab.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace editor {

using questions::TAnswerKey;

TPrintOptionsTab::TPrintOptionsTab(const questions::TPrintOptions& options, QWidget* parent) : QWidget(parent) {
  setObjectName("PrintOptionsTab");
  setWindowTitle("&Questions");  // the tab's caption
  auto* column = new QVBoxLayout(this);
  QuestionsOnly = new QRadioButton("&The questions", this);
  WithAnswerKey = new QRadioButton("The questions, then an &answer key", this);
  AnswerKeyOnly = new QRadioButton("The answer &key alone", this);
  NameLine = new QCheckBox("A line for a &name and the date at the top", this);
  QuestionsOnly->setObjectName("QuestionsOnly");
  WithAnswerKey->setObjectName("WithAnswerKey");
  AnswerKeyOnly->setObjectName("AnswerKeyOnly");
  NameLine->setObjectName("NameLine");
  for (QWidget* widget : {static_cast<QWidget*>(QuestionsOnly), static_cast<QWidget*>(WithAnswerKey),
                          static_cast<QWidget*>(AnswerKeyOnly), static_cast<QWidget*>(NameLine)})
    column->addWidget(widget);
  column->addStretch(1);
  QuestionsOnly->setChecked(options.AnswerKey == TAnswerKey::akNone);
  WithAnswerKey->setChecked(options.AnswerKey == TAnswerKey::akAfterQuestions);
  AnswerKeyOnly->setChecked(options.AnswerKey == TAnswerKey::akAlone);
  NameLine->setChecked(options.NameLine);
}

questions::TPrintOptions TPrintOptionsTab::Options() const {
  questions::TPrintOptions options;
  if (WithAnswerKey->isChecked()) options.AnswerKey = TAnswerKey::akAfterQuestions;
  if (AnswerKeyOnly->isChecked()) options.AnswerKey = TAnswerKey::akAlone;
  options.NameLine = NameLine->isChecked();
  return options;
}

}  // namespace editor
