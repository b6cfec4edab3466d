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

private:
  void FillMainList();

  TSpellOptionsController& controller_;
  bool refreshing_ = false;
  QGroupBox *OptionsGroup, *DictionariesGroup;
  std::vector<QCheckBox*> OptionBoxes;
  QTreeWidget* MainDictionaries;
  QLabel* CustomLabel;
  QComboBox* CustomCombo;
  QPushButton *DictionariesButton, *ResetButton, *OK, *CancelButton, *HelpButton;
};

}  // namespace spell
