#pragma once
// The spelling options dialog: it shows a TSpellOptionsController's state and hands it the
// user's clicks. Modal, centred on its owner.
#include <QDialog>

#include "spell/core/SpellOptionsController.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace spell {

class TSpellOptionsDialog : public QDialog {
public:
  TSpellOptionsDialog(TSpellOptionsController& controller, QWidget* owner);

  // Shows the controller's state again.
  void Refresh();
  // Cancel, Escape and the window's close button put the settings back.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FillMainList();
  // The file names fill what the titles leave of the list's width.
  void FitFileColumn();

  TSpellOptionsController& controller_;
  bool refreshing_ = false;
  bool clickTicked_ = false;  // the click that ends now ticked the box itself
  QGroupBox *OptionsGroup, *DictionariesGroup;
  std::vector<QCheckBox*> OptionBoxes;
  QTreeWidget* MainDictionaries;
  QLabel* CustomLabel;
  QComboBox* CustomCombo;
  QPushButton *DictionariesButton, *ResetButton, *OK, *CancelButton, *HelpButton;
};

}  // namespace spell
