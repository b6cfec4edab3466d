#pragma once
// The custom dictionaries dialog and the prompt for a new dictionary's name: they show a
// TDictionaryListController's state and hand it the user's clicks. Modal, centred on the owner.
#include <QDialog>

#include "spell/core/DictionaryListController.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace spell {

class TDictionariesDialog : public QDialog {
public:
  TDictionariesDialog(TDictionaryListController& controller, QWidget* owner);
  void Refresh();
  // Asks for the name of a new dictionary and creates it.
  void NewDictionary();

private:
  TDictionaryListController& controller_;
  bool refreshing_ = false;
  QListWidget* CustomDictionaries;
  QPushButton *EditButton, *DeleteButton, *NewButton, *OK, *HelpButton;
};

// The prompt for the name of a new custom dictionary.
class TNewCustomDictionary : public QDialog {
public:
  // Its texts come from the dictionaries dialog's controller.
  TNewCustomDictionary(const TDictionaryListController& texts, QWidget* owner);
  QLineEdit* NameEdit;

protected:
  void changeEvent(QEvent* event) override;

private:
  // Widens the dialog past its usual width where a translated prompt needs it.
  void FitToPrompt();
  QLabel* prompt_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace spell
