/*
 * Builds the print dialog's options tab from saved print options, keeps the controls' enabling in
 * step while the user changes them, and turns the controls back into print options. The
 * constructor lays out the widgets and fills them from the options. Only then does it connect
 * Versions to VersionsChanged and the answer-key, shuffle and answer-sheet buttons to
 * UpdateEnabling, and it calls UpdateEnabling once itself. versions_ holds the last version count
 * seen, so that VersionsChanged can tell when the count leaves one. Options reads the controls
 * back, passing over those that the current choices make meaningless.
 */
#include "editor/qt/PrintOptionsTab.h"

#include "marking/AnswerSheet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using questions::TAnswerKey;
using questions::TShuffle;

namespace {

// Gives the widget an object name and hands it back with its own type, so that creating, naming
// and storing a control is one expression.
template <class T> T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

TPrintOptionsTab::TPrintOptionsTab(const questions::TPrintOptions& options, uint64_t newSeed, QWidget* parent)
    : QWidget(parent) {
  setObjectName("PrintOptionsTab");
  setWindowTitle(tr("&Questions"));  // the tab's caption
  auto* column = new QVBoxLayout(this);
  QuestionsOnly = Named(new QRadioButton(tr("&The questions"), this), "QuestionsOnly");
  WithAnswerKey = Named(new QRadioButton(tr("The questions, then an &answer key"), this), "WithAnswerKey");
  AnswerKeyOnly = Named(new QRadioButton(tr("The answer &key alone"), this), "AnswerKeyOnly");
  NameLine = Named(new QCheckBox(tr("A line for a &name and the date at the top"), this), "NameLine");
  for (QWidget* widget : {static_cast<QWidget*>(QuestionsOnly), static_cast<QWidget*>(WithAnswerKey),
                          static_cast<QWidget*>(AnswerKeyOnly), static_cast<QWidget*>(NameLine)})
    column->addWidget(widget);

  // A paper test in versions, so that neighbours cannot copy.
  auto* form = new QFormLayout();
  Versions = Named(new QSpinBox(this), "Versions");
  Versions->setRange(1, questions::MaxVersions);
  form->addRow(tr("&Versions:"), Versions);
  auto* seedRow = new QHBoxLayout();
  Seed = Named(new QLineEdit(this), "Seed");
  // At most 19 digits always fit a uint64_t: 9999999999999999999 is below 18446744073709551615, so
  // the seed's toULongLong in Options cannot overflow.
  Seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,19}"), Seed));
  Seed->setToolTip(tr("The same seed prints the same versions again"));
  LastSeed = Named(new QToolButton(this), "LastSeed");
  seedRow->addWidget(Seed, 1);
  seedRow->addWidget(LastSeed);
  auto* seedLabel = new QLabel(tr("&Seed:"), this);
  seedLabel->setBuddy(Seed);
  form->addRow(seedLabel, seedRow);
  column->addLayout(form);
  ShuffleQuestions = Named(new QCheckBox(tr("Shuffle &questions"), this), "ShuffleQuestions");
  ShuffleAnswers = Named(new QCheckBox(tr("Shuffle ans&wers"), this), "ShuffleAnswers");
  FirstAsInBank = Named(new QCheckBox(tr("Version A as in the &bank"), this), "FirstAsInBank");
  KeysAtTheEnd = Named(new QCheckBox(tr("All keys together at the &end"), this), "KeysAtTheEnd");
  AnswerSheet = Named(new QCheckBox(tr("An answer s&heet for each version"), this), "AnswerSheet");
  for (QWidget* widget : {static_cast<QWidget*>(ShuffleQuestions), static_cast<QWidget*>(ShuffleAnswers),
                          static_cast<QWidget*>(FirstAsInBank), static_cast<QWidget*>(KeysAtTheEnd),
                          static_cast<QWidget*>(AnswerSheet)})
    column->addWidget(widget);
  // The pupil-number grid of the answer sheets, which marking reads.
  auto* sheetForm = new QFormLayout();
  PupilDigits = Named(new QSpinBox(this), "PupilDigits");
  PupilDigits->setRange(0, marking::TAnswerSheetGeometry::MaxPupilDigits);
  // The special text replaces the minimum, 0, so a count of no digits reads as None.
  PupilDigits->setSpecialValueText(tr("None", "no pupil-number grid on the answer sheets"));
  PupilDigits->setToolTip(tr("Pupils mark their number on the answer sheet, a digit in each column"));
  sheetForm->addRow(tr("Digits of the &pupil number:"), PupilDigits);
  column->addLayout(sheetForm);
  Preview = Named(new QPushButton(tr("Prev&iew..."), this), "Preview");
  auto* previewRow = new QHBoxLayout();
  previewRow->addStretch(1);
  previewRow->addWidget(Preview);
  column->addLayout(previewRow);
  column->addStretch(1);

  // For the three answer-key values, the radio button of that value is checked. Options maps
  // WithAnswerKey and AnswerKeyOnly back, and leaves a fresh TPrintOptions' own AnswerKey when
  // QuestionsOnly is chosen.
  QuestionsOnly->setChecked(options.AnswerKey == TAnswerKey::akNone);
  WithAnswerKey->setChecked(options.AnswerKey == TAnswerKey::akAfterQuestions);
  AnswerKeyOnly->setChecked(options.AnswerKey == TAnswerKey::akAlone);
  NameLine->setChecked(options.NameLine);
  const questions::TVersionOptions& versions = options.Versions;
  // Seeded with the saved count, so that the first change compares against it: saved 1 then 3
  // ticks both shuffles, saved 3 then 4 does not.
  versions_ = versions.Versions;
  Versions->setValue(versions.Versions);
  // shBoth ticks both boxes; Options folds the two boxes back into one TShuffle value.
  ShuffleQuestions->setChecked(versions.Shuffle == TShuffle::shQuestions || versions.Shuffle == TShuffle::shBoth);
  ShuffleAnswers->setChecked(versions.Shuffle == TShuffle::shAnswers || versions.Shuffle == TShuffle::shBoth);
  FirstAsInBank->setChecked(versions.FirstAsInBank);
  KeysAtTheEnd->setChecked(options.KeyPlacement == questions::TKeyPlacement::kpAtTheEnd);
  AnswerSheet->setChecked(options.AnswerSheet);
  PupilDigits->setValue(options.PupilDigits);
  // The field starts with the fresh seed, so a new print makes new versions unless LastSeed is
  // clicked.
  Seed->setText(QString::number(newSeed));
  // The last print's seed, when it shuffled, prints its versions again.
  const bool lastShuffled = versions.Shuffle != TShuffle::shNone;
  LastSeed->setText(tr("Last: %1", "%1 is the seed number of the last print").arg(versions.Seed));
  LastSeed->setToolTip(tr("The seed of the last print"));
  LastSeed->setVisible(lastShuffled);
  // The lambda captures the last seed by value, so a click can put it back however often the field
  // was edited.
  connect(LastSeed, &QToolButton::clicked, this, [this, seed = versions.Seed] { Seed->setText(QString::number(seed)); });

  // Connected only after the controls are filled, so setting their initial values fires neither
  // slot; the explicit UpdateEnabling below sets the first state instead.
  connect(Versions, qOverload<int>(&QSpinBox::valueChanged), this, &TPrintOptionsTab::VersionsChanged);
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(ShuffleQuestions), static_cast<QAbstractButton*>(ShuffleAnswers),
                                  static_cast<QAbstractButton*>(QuestionsOnly), static_cast<QAbstractButton*>(WithAnswerKey),
                                  static_cast<QAbstractButton*>(AnswerKeyOnly), static_cast<QAbstractButton*>(AnswerSheet)})
    connect(button, &QAbstractButton::toggled, this, &TPrintOptionsTab::UpdateEnabling);
  UpdateEnabling();
}

// Going from one version to several shuffles both, as versions are for; the teacher may untick.
void TPrintOptionsTab::VersionsChanged(int versions) {
  // Only the step from exactly one version ticks the boxes: 1 to 3 ticks both, while 3 to 4 or 2
  // to 1 leaves them as the teacher set them.
  if (versions_ == 1 && versions > 1) {
    ShuffleQuestions->setChecked(true);
    ShuffleAnswers->setChecked(true);
  }
  versions_ = versions;
  UpdateEnabling();
}

// Seed and LastSeed matter only when something is shuffled. FirstAsInBank needs several versions
// and a shuffle, KeysAtTheEnd needs several versions and the key after the questions, and
// PupilDigits needs answer sheets. With 1 version and answers shuffled, for example, Seed is
// enabled and FirstAsInBank is not.
void TPrintOptionsTab::UpdateEnabling() {
  const bool several = Versions->value() > 1;
  const bool shuffled = ShuffleQuestions->isChecked() || ShuffleAnswers->isChecked();
  Seed->setEnabled(shuffled);
  LastSeed->setEnabled(shuffled);
  FirstAsInBank->setEnabled(several && shuffled);
  KeysAtTheEnd->setEnabled(several && WithAnswerKey->isChecked());
  PupilDigits->setEnabled(AnswerSheet->isChecked());
}

questions::TPrintOptions TPrintOptionsTab::Options() const {
  // Starts from defaults and sets a field only when its control matters, so a disabled control's
  // leftover value is not printed.
  questions::TPrintOptions options;
  if (WithAnswerKey->isChecked()) options.AnswerKey = TAnswerKey::akAfterQuestions;
  if (AnswerKeyOnly->isChecked()) options.AnswerKey = TAnswerKey::akAlone;
  options.NameLine = NameLine->isChecked();
  questions::TVersionOptions& versions = options.Versions;
  versions.Versions = Versions->value();
  const bool questionsShuffled = ShuffleQuestions->isChecked(), answersShuffled = ShuffleAnswers->isChecked();
  versions.Shuffle = questionsShuffled && answersShuffled ? TShuffle::shBoth
                     : questionsShuffled                  ? TShuffle::shQuestions
                     : answersShuffled                    ? TShuffle::shAnswers
                                                          : TShuffle::shNone;
  // Without a shuffle, Seed and FirstAsInBank keep their defaults whatever the controls show.
  if (versions.Shuffle != TShuffle::shNone) {
    versions.Seed = Seed->text().toULongLong();
    // Versions is checked again because a ticked box stays ticked when it is disabled.
    versions.FirstAsInBank = versions.Versions > 1 && FirstAsInBank->isChecked();
  }
  // A ticked KeysAtTheEnd counts only with several versions, since a box disabled with one version
  // may still be ticked.
  if (versions.Versions > 1 && KeysAtTheEnd->isChecked()) options.KeyPlacement = questions::TKeyPlacement::kpAtTheEnd;
  options.AnswerSheet = AnswerSheet->isChecked();
  // The digit count is kept only with answer sheets; otherwise PupilDigits keeps its default.
  if (options.AnswerSheet) options.PupilDigits = PupilDigits->value();
  return options;
}

}  // namespace editor
