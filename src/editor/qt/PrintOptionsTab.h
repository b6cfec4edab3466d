#pragma once
// The print dialog's own tab: questions, questions with the answer key, or the key alone, the
// line for a name and the date at the top of the first page, and a paper test in versions (how
// many, what is shuffled, the seed that makes them, the keys and the answer sheets).
#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "questions/PrintedBank.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace editor {

class TPrintOptionsTab : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TPrintOptionsTab)

public:
  // The seed field starts with newSeed; options.Versions.Seed, the seed of the last print, stays
  // at hand for printing the same versions again.
  TPrintOptionsTab(const questions::TPrintOptions& options, uint64_t newSeed, QWidget* parent = nullptr);
  questions::TPrintOptions Options() const;

  QRadioButton *QuestionsOnly, *WithAnswerKey, *AnswerKeyOnly;
  QCheckBox* NameLine;
  QSpinBox* Versions;
  QSpinBox* PupilDigits;  // of the answer sheets' pupil-number grid
  QCheckBox *ShuffleQuestions, *ShuffleAnswers, *FirstAsInBank, *KeysAtTheEnd, *AnswerSheet;
  QLineEdit* Seed;
  QToolButton* LastSeed;
  QPushButton* Preview;  // shows the pages as these choices print them

private:
  void VersionsChanged(int versions);
  void UpdateEnabling();
  int versions_ = 1;
};

}  // namespace editor
