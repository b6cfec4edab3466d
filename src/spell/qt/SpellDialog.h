#pragma once
// The spelling dialog's window: it shows a TSpellDialogController's state and hands it the
// user's clicks. Modeless unless the engine asks for a modal one; owned by the window whose text is checked.
#include <QDialog>

#include "spell/core/SpellDialogController.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace spell {

class TSpellDialog : public QDialog, public ISpellDialogView {
public:
  TSpellDialog(TSpellDialogController& controller, QWidget* owner);
  ~TSpellDialog() override;

  // ISpellDialogView
  void Refresh() override;
  void ShowAt(int left, int top) override;
  void HideWindow() override;
  TRect Frame() const override;
  TRect MonitorOf(const TRect& rect) const override;

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FitColumns();
  TSpellDialogController& controller_;
  bool refreshing_ = false;
  bool wasActive_ = false;
  bool focusReplaceWith_ = false;  // just shown: the edit takes the keyboard once it is enabled
  QLabel *NotFoundText, *ReplaceWithText, *SuggestionsText;
  QLineEdit *NotFoundEdit, *ReplaceWithEdit;
  QListWidget* SuggestionsListbox;
  QPushButton *IgnoreButton, *IgnoreAllButton, *ChangeButton, *ChangeAllButton, *AddButton, *AutoCorrectButton,
      *HelpButton, *UndoButton, *CancelButton, *OptionsButton;
};

}  // namespace spell
