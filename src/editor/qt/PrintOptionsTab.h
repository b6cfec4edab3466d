#pragma once
// The print dialog's own tab: questions, questions with the answer key, or the key alone, and the
// line for a name and the date at the top of the first page.
#include <QWidget>

#include "questions/PrintedBank.h"

class QCheckBox;
class QRadioButton;

namespace editor {

class TPrintOptionsTab : public QWidget {
public:
  explicit TPrintOptionsTab(const questions::TPrintOptions& options, QWidget* parent = nullptr);
  questions::TPrintOptions Options() const;

  QRadioButton *QuestionsOnly, *WithAnswerKey, *AnswerKeyOnly;
  QCheckBox* NameLine;
};

}  // namespace editor
