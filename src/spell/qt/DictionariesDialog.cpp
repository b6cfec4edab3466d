/*
 * Builds the custom dictionaries dialog at fixed pixel positions and connects each widget to a
 * TDictionaryListController call. After every call that may change the list, Refresh redraws
 * captions, entries, selection and button states from the controller. Refresh rebuilds the list
 * from scratch, and refreshing_ mutes the list's signals meanwhile, so only the user's own changes
 * reach the controller. The prompt for a new dictionary is a separate modal dialog whose width
 * follows its translated prompt. Names reach the controller as Windows-1252, converted from the
 * widgets' UTF-8.
 */
#include "spell/qt/DictionariesDialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>

#include "common/CodePage1252.h"
#include "spell/qt/DialogFonts.h"
#include "spell/qt/Utf8Text.h"

namespace spell {
namespace {

void UseDialogFont(QWidget& dialog) {
  QFont font = dialog.font();
  // Set in each constructor before any child exists, so the children inherit it.
  font.setPointSize(8);
  dialog.setFont(font);
}

// Tells when an in-place rename starts; the view's closeEditor tells when it ends.
class TRenameDelegate : public QStyledItemDelegate {
public:
  TRenameDelegate(QObject* parent, std::function<void()> onStart)
      : QStyledItemDelegate(parent), onStart_(std::move(onStart)) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Qt asks the delegate for an editor only when an in-place edit begins, so this is where the
    // start is seen.
    onStart_();
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

private:
  std::function<void()> onStart_;
};

// A title bar with system menu and close button, and no other window buttons.
constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

TDictionariesDialog::TDictionariesDialog(TDictionaryListController& controller, QWidget* owner)
    : QDialog(owner, DialogFlags), controller_(controller) {
  setObjectName("CustomDictionariesDialog");
  setModal(true);
  UseDialogFont(*this);
  setFixedSize(312, 206);
  auto* group = new QGroupBox(this);
  group->setObjectName("CustomGroup");
  group->setGeometry(8, 8, 297, 161);
  group->setTitle(Qt8(controller_.Text(lsDlgCustomDictionaries)));
  CustomDictionaries = new QListWidget(group);
  CustomDictionaries->setObjectName("CustomDictionaries");
  CustomDictionaries->setGeometry(8, 18, 201, 135);
  // A name is edited by the edit key or by clicking an item that is already selected; only items
  // Refresh marks editable accept it.
  CustomDictionaries->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  // While a name is edited in place, Enter ends the edit and does not close the dialog.
  auto* renames = new TRenameDelegate(CustomDictionaries, [this] { OK->setDefault(false); });
  // The delegate is parented to the list, so it lives as long as the list.
  CustomDictionaries->setItemDelegate(renames);
  connect(renames, &QAbstractItemDelegate::closeEditor, this, [this] { OK->setDefault(true); });
  const auto button = [&](QWidget* parent, const char* name, int left, int top) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(left, top, 75, 23);
    // No button becomes default by taking the focus, so Enter presses only OK, and only while OK
    // is default.
    b->setAutoDefault(false);
    return b;
  };
  EditButton = button(group, "EditButton", 214, 18);
  DeleteButton = button(group, "DeleteButton", 214, 45);
  NewButton = button(group, "NewButton", 214, 72);
  OK = button(this, "OK", 230, 176);
  OK->setDefault(true);
  HelpButton = button(this, "HelpButton", 149, 176);
  HelpButton->setVisible(HelpButtonVisible(controller_.CommandsVisible, controller_.Help));
  HelpButton->setEnabled(controller_.CommandsEnabled.Has(sdcHelp));
  connect(HelpButton, &QPushButton::clicked, this, [this] { controller_.Help.Open(); });

  connect(CustomDictionaries, &QListWidget::currentRowChanged, this, [this](int row) {
    // Refresh clears and refills the list and sets the current row, which emits this signal; those
    // echoes must not reach the controller.
    if (refreshing_) return;
    controller_.Select(row);
    EditButton->setEnabled(controller_.EditEnabled);
    DeleteButton->setEnabled(controller_.DeleteEnabled);
  });
  connect(CustomDictionaries, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (refreshing_) return;
    // Rows follow the order of controller_.Entries, as Refresh adds one item per entry in that
    // order.
    const int row = CustomDictionaries->row(item);
    const TDictionaryListController::TEntry& entry = controller_.Entries[static_cast<size_t>(row)];
    const std::string caption = item->text().toStdString();
    // itemChanged fires both for a new caption and for a ticked or cleared box; the caption is
    // compared first, so a change seen as both is taken as a rename.
    if (caption != entry.caption) {
      // A rename that cannot be done gives the old caption back.
      controller_.Rename(row, common::Utf8ToWin1252(caption));
      Refresh();
    } else if ((item->checkState() == Qt::Checked) != entry.checked) {
      controller_.SetChecked(row, item->checkState() == Qt::Checked);
      Refresh();
    }
  });
  connect(EditButton, &QPushButton::clicked, this, [this] { controller_.Edit(controller_.Selected); });
  // Delete changes the list and is followed by Refresh; Edit is not.
  connect(DeleteButton, &QPushButton::clicked, this, [this] {
    controller_.Delete(controller_.Selected);
    Refresh();
  });
  connect(NewButton, &QPushButton::clicked, this, [this] { NewDictionary(); });
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);
  // Filled only once every connection exists; refreshing_ keeps Refresh's own signals from
  // reaching the handlers.
  controller_.Fill();
  Refresh();
}

void TDictionariesDialog::Refresh() {
  const TDictionaryListController& c = controller_;
  refreshing_ = true;
  setWindowTitle(Qt8(c.Caption));
  EditButton->setText(Qt8(c.EditButton));
  DeleteButton->setText(Qt8(c.DeleteButton));
  NewButton->setText(Qt8(c.NewButton));
  OK->setText(Qt8(c.OKButton));
  HelpButton->setText(Qt8(c.HelpButton));
  CustomDictionaries->clear();
  for (const TDictionaryListController::TEntry& entry : c.Entries) {
    auto* item = new QListWidgetItem(Qt8(entry.caption), CustomDictionaries);
    // Every entry can be ticked and selected; only a renamable one is also editable in place.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (entry.renamable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
  }
  // A Selected of -1 leaves no current row.
  CustomDictionaries->setCurrentRow(c.Selected);
  EditButton->setEnabled(c.EditEnabled);
  DeleteButton->setEnabled(c.DeleteEnabled);
  refreshing_ = false;
}

void TDictionariesDialog::NewDictionary() {
  TNewCustomDictionary prompt(controller_, this);
  // The fonts are set after the prompt is built; its changeEvent then fits it to them.
  ApplyDialogFonts(prompt, controller_.Fonts);
  // A cancelled prompt creates nothing.
  if (prompt.exec() != QDialog::Accepted) return;
  controller_.New(common::Utf8ToWin1252(prompt.NameEdit->text().toStdString()));
  Refresh();
  CustomDictionaries->setFocus();
}

TNewCustomDictionary::TNewCustomDictionary(const TDictionaryListController& texts, QWidget* owner)
    : QDialog(owner, DialogFlags) {
  setObjectName("NewCustomDictionary");
  setModal(true);
  UseDialogFont(*this);
  setWindowTitle(Qt8(texts.Text(lsNewCustomTitle)));
  prompt_ = new QLabel(Qt8(texts.Text(lsDlgNewCustom)), this);
  prompt_->setObjectName("EditLabel");
  prompt_->move(8, 16);
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("NameEdit");
  prompt_->setBuddy(NameEdit);
  ok_ = new QPushButton(Qt8(texts.Text(lsDlgOK)), this);
  ok_->setObjectName("OKButton");
  ok_->setDefault(true);
  cancel_ = new QPushButton(Qt8(texts.Text(lsDlgCancel)), this);
  cancel_->setObjectName("CancelButton");
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  FitToPrompt();
}

void TNewCustomDictionary::FitToPrompt() {
  prompt_->adjustSize();
  // The dialog is at least 231 px wide; a 300 px prompt at x 8 makes it 316, the edit 302 wide,
  // and OK and Cancel stand at 155 and 235, keeping them at the right edge.
  const int width = std::max(231, prompt_->x() + prompt_->width() + 8);
  setFixedSize(width, 102);
  NameEdit->setGeometry(8, 40, width - 14, 21);
  ok_->setGeometry(width - 161, 72, 75, 23);
  cancel_->setGeometry(width - 81, 72, 75, 23);
}

// The dialog's fonts may be set after it is made; the prompt is measured again in them.
void TNewCustomDictionary::changeEvent(QEvent* event) {
  // The constructor's UseDialogFont sends a FontChange before prompt_ exists, hence the null
  // check.
  if (event->type() == QEvent::FontChange && prompt_) FitToPrompt();
  QDialog::changeEvent(event);
}

}  // namespace spell
