/*
 * Builds the modal spelling-options window with fixed pixel geometry and keeps it in step with a
 * TSpellOptionsController. Each widget's signal is passed to the controller, and Refresh reads the
 * controller's captions, visibility, enabled states and layout back into the widgets. The
 * constructor creates and wires every widget, then has the controller Fill before the first
 * Refresh. refreshing_ is set while widgets are filled by code, so the signals those changes raise
 * are not sent back. FillMainList rebuilds the dictionary list after each tick, and FitFileColumn
 * sizes its file column after each fill and on show.
 */
#include "spell/qt/SpellOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "common/CodePage1252.h"
#include "spell/qt/Utf8Text.h"

namespace spell {

TSpellOptionsDialog::TSpellOptionsDialog(TSpellOptionsController& controller, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      controller_(controller) {
  setObjectName("SpellCheckConfigDialog");
  setModal(true);
  QFont dialogFont = font();
  dialogFont.setPointSize(8);
  setFont(dialogFont);
  OptionsGroup = new QGroupBox(this);
  OptionsGroup->setObjectName("OptionsGroup");
  // Every slot up to MaxOptionBoxes gets a box now, with box i placed at y = 18 + OptionBoxSpacing
  // * i. Refresh later hides the boxes beyond the controller's option count.
  for (int i = 0; i < TSpellOptionsController::MaxOptionBoxes; ++i) {
    auto* box = new QCheckBox(OptionsGroup);
    box->setObjectName(QString("Option%1").arg(i + 1));
    box->setGeometry(8, 18 + TSpellOptionsController::OptionBoxSpacing * i, 289, 17);
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
      // Refresh calls setChecked, which emits toggled. Without this guard, every refresh would
      // write the shown state back into the controller.
      if (!refreshing_) controller_.SetOption(i, on);
    });
    OptionBoxes.push_back(box);
  }
  DictionariesGroup = new QGroupBox(this);
  DictionariesGroup->setObjectName("DictionariesGroup");
  MainDictionaries = new QTreeWidget(DictionariesGroup);
  MainDictionaries->setObjectName("MainDictionaries");
  MainDictionaries->setGeometry(8, 18, 289, 97);
  MainDictionaries->setColumnCount(2);
  MainDictionaries->setRootIsDecorated(false);
  MainDictionaries->setSelectionBehavior(QAbstractItemView::SelectRows);
  MainDictionaries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MainDictionaries->header()->setStretchLastSection(false);
  connect(MainDictionaries, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // FillMainList's setCheckState also raises itemChanged, and the guard skips those. Only column
    // 0 carries the check box.
    if (refreshing_ || column != 0) return;
    // This tells the itemClicked handler that ends this click that the box is already ticked, so
    // it must not toggle it a second time.
    clickTicked_ = true;
    controller_.SetMainDictionary(MainDictionaries->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    FillMainList();  // the browse item adds a folder's dictionaries
  });
  // A click on an item's name or file name ticks it too; a click on its box ticked it already.
  connect(MainDictionaries, &QTreeWidget::itemPressed, this, [this] { clickTicked_ = false; });
  // On a press the flag is cleared. If the press was on the box, itemChanged sets the flag again
  // before itemClicked arrives. If it was on the text, the flag is still false here and the item
  // is toggled below.
  connect(MainDictionaries, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (std::exchange(clickTicked_, false)) return;
    // This toggle raises itemChanged, which forwards the change and runs FillMainList. That clears
    // the tree and deletes item, so nothing after this line may use item.
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // The itemChanged raised just above set the flag; clearing it leaves the next click starting
    // clean.
    clickTicked_ = false;
  });
  CustomLabel = new QLabel(DictionariesGroup);
  CustomLabel->setObjectName("CustomLabel");
  CustomLabel->move(8, 119);
  CustomCombo = new QComboBox(DictionariesGroup);
  CustomCombo->setObjectName("CustomCombo");
  CustomCombo->setGeometry(8, 134, 169, 21);
  CustomLabel->setBuddy(CustomCombo);
  connect(CustomCombo, &QComboBox::activated, this, [this](int index) { controller_.SelectCustom(index); });
  DictionariesButton = new QPushButton(DictionariesGroup);
  DictionariesButton->setObjectName("DictionariesButton");
  DictionariesButton->setGeometry(192, 132, 105, 23);
  DictionariesButton->setAutoDefault(false);
  // Refresh runs after the dictionaries window so the combo and the list show whatever the
  // controller now holds.
  connect(DictionariesButton, &QPushButton::clicked, this, [this] {
    controller_.ShowDictionaries();
    Refresh();
  });
  ResetButton = new QPushButton(this);
  ResetButton->setObjectName("ResetButton");
  ResetButton->setAutoDefault(false);
  connect(ResetButton, &QPushButton::clicked, this, [this] {
    controller_.ResetDefaults();
    Refresh();
  });
  OK = new QPushButton(this);
  OK->setObjectName("OK");
  OK->setDefault(true);
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setAutoDefault(false);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  HelpButton = new QPushButton(this);
  HelpButton->setObjectName("HelpButton");
  HelpButton->setAutoDefault(false);
  connect(HelpButton, &QPushButton::clicked, this, [this] { controller_.Help.Open(); });
  // Fill must come first: Refresh only shows the state the controller already has.
  controller_.Fill();
  Refresh();
}

void TSpellOptionsDialog::Refresh() {
  const TSpellOptionsController& c = controller_;
  refreshing_ = true;
  setWindowTitle(Qt8(c.Caption));
  // Unused option boxes go, and the dialog is as much shorter.
  const int shorter = c.HeightReduction();
  const TSpellOptionsController::TLayout layout = c.Layout();
  ResetButton->setText(Qt8(c.ResetButton));
  OK->setText(Qt8(c.OKButton));
  CancelButton->setText(Qt8(c.CancelButton));
  HelpButton->setText(Qt8(c.HelpButton));
  // The buttons keep their places and sizes unless a caption in another language needs more;
  // then the row, and the dialog with it, grows.
  const auto widthFor = [](const QPushButton* button, int designed) {
    // The '&' access-key marker is not drawn, so it is removed before measuring, and 12 pixels are
    // added for padding. For example, a designed width of 65 and a text advance of 70 give 82.
    return std::max(designed, button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + 12);
  };
  const int resetWidth = widthFor(ResetButton, 94), okWidth = widthFor(OK, 65), cancelWidth = widthFor(CancelButton, 65),
            helpWidth = widthFor(HelpButton, 65);
  // With the designed widths, okLeft = 8+94+6 = 108, cancelLeft = 108+65+5 = 178, and helpLeft =
  // 178+65+5 = 248. Then helpLeft+65+7 = 320, exactly the minimum dialog width.
  const int okLeft = 8 + resetWidth + 6, cancelLeft = okLeft + okWidth + 5, helpLeft = cancelLeft + cancelWidth + 5;
  // An option's caption in another language may be wider than its box: the dialog grows to it too.
  // Each box as wide as its caption needs, check mark and access key included.
  int widestOption = 0;
  for (size_t i = 0; i < OptionBoxes.size() && i < c.Options.size(); ++i) {
    OptionBoxes[i]->setText(Qt8(c.Options[i].caption));
    widestOption = std::max(widestOption, OptionBoxes[i]->sizeHint().width());
  }
  // The group keeps an 8-pixel left and 7-pixel right margin, and each box is inset 8 pixels on
  // both sides inside it. So widestOption+31 makes groupWidth-16 exactly the widest box's hint.
  const int dialogWidth = std::max({320, helpLeft + helpWidth + 7, widestOption + 31}), groupWidth = dialogWidth - 15;
  setFixedSize(dialogWidth, layout.dialogHeight);
  // The options group loses HeightReduction pixels along with the dialog.
  OptionsGroup->setGeometry(8, 8, groupWidth, 185 - shorter);
  OptionsGroup->setTitle(Qt8(c.OptionsLabel));
  for (size_t i = 0; i < OptionBoxes.size(); ++i) {
    const bool used = i < c.Options.size();
    OptionBoxes[i]->setVisible(used);
    if (!used) continue;
    OptionBoxes[i]->resize(groupWidth - 16, OptionBoxes[i]->height());
    OptionBoxes[i]->setChecked(c.Options[i].checked);
  }
  DictionariesGroup->setGeometry(8, layout.groupTop, groupWidth, layout.groupHeight);
  MainDictionaries->setGeometry(8, 18, groupWidth - 16, layout.mainListHeight);
  DictionariesGroup->setTitle(Qt8(c.DictionariesLabel));
  MainDictionaries->setHeaderLabels({Qt8(c.NameColumn), Qt8(c.FileColumn)});
  CustomLabel->setText(Qt8(c.CustomLabel));
  CustomLabel->adjustSize();
  CustomLabel->setVisible(c.CommandsVisible.Has(sdcCustomDictionary));
  CustomCombo->setVisible(c.CommandsVisible.Has(sdcCustomDictionary));
  CustomCombo->clear();
  for (const std::string& name : c.CustomDictionaries) CustomCombo->addItem(Qt8(common::Win1252ToUtf8(name)));
  CustomCombo->setCurrentIndex(c.ActiveCustom);
  DictionariesButton->setText(Qt8(c.DictionariesButton));
  DictionariesButton->setVisible(c.CommandsVisible.Has(sdcCustomDictionaries));
  DictionariesButton->setEnabled(c.CommandsEnabled.Has(sdcCustomDictionaries));
  CustomCombo->setEnabled(c.CommandsEnabled.Has(sdcCustomDictionary));
  // Reset on the left; OK, Cancel and Help on the right.
  ResetButton->setGeometry(8, layout.buttonTop, resetWidth, 23);
  ResetButton->setVisible(c.CommandsVisible.Has(sdcResetDefaults));
  ResetButton->setEnabled(c.CommandsEnabled.Has(sdcResetDefaults));
  OK->setGeometry(okLeft, layout.buttonTop, okWidth, 23);
  OK->setVisible(c.OKVisible());
  OK->setEnabled(c.CommandsEnabled.Has(sdcConfigOK));
  CancelButton->setGeometry(cancelLeft, layout.buttonTop, cancelWidth, 23);
  CancelButton->setVisible(c.OKVisible());  // the two close the dialog together
  HelpButton->setGeometry(helpLeft, layout.buttonTop, helpWidth, 23);
  HelpButton->setVisible(c.HelpVisible());
  HelpButton->setEnabled(c.CommandsEnabled.Has(sdcHelp));
  // The guard is dropped here because FillMainList sets and clears its own.
  refreshing_ = false;
  FillMainList();
}

void TSpellOptionsDialog::reject() {
  // The controller puts its settings back before the dialog closes.
  controller_.Cancel();
  QDialog::reject();
}

void TSpellOptionsDialog::FillMainList() {
  refreshing_ = true;
  // clear deletes every item, so any item pointer taken from an earlier signal is dangling after
  // this line.
  MainDictionaries->clear();
  for (const TSpellOptionsController::TMainItem& main : controller_.MainDictionaries) {
    auto* item = new QTreeWidgetItem(MainDictionaries, {Qt8(main.title), Qt8(common::Win1252ToUtf8(main.fileName))});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, main.checked ? Qt::Checked : Qt::Unchecked);
  }
  MainDictionaries->resizeColumnToContents(0);
  FitFileColumn();
  refreshing_ = false;
}

void TSpellOptionsDialog::FitFileColumn() {
  constexpr int MaxItemsWithoutScrollBar = 4;
  // The file column gets what column 0 and 4 pixels of frame leave, and a vertical scroll bar's
  // width is also taken once there are more than four items. For example, a 273-wide list with
  // column 0 at 120 gives 149; with five items and a 17-pixel scroll bar it gives 132. The result
  // never goes below 0.
  int width = MainDictionaries->width() - MainDictionaries->columnWidth(0) - 4;
  if (MainDictionaries->topLevelItemCount() > MaxItemsWithoutScrollBar)
    width -= MainDictionaries->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MainDictionaries);
  MainDictionaries->setColumnWidth(1, std::max(width, 0));
}

void TSpellOptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The column is fitted again each time the dialog is shown, so it matches the list's width at
  // that moment.
  FitFileColumn();
}

}  // namespace spell
