#pragma once
// The dialog that edits a custom dictionary's words: it shows a TDictionaryEditController's state
// and hands it the user's typing and clicks. Modal, centred on its owner.
#include <QDialog>

#include "spell/core/DictionaryEditController.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace spell {

class TDictionaryEditDialog : public QDialog {
public:
  TDictionaryEditDialog(TDictionaryEditController& controller, QWidget* owner);
  void Refresh();

private:
  struct TWordPageWidgets {
    QWidget* page;
    QLabel* explanation;
    QLabel* editLabel;
    QLineEdit* edit;
    QListWidget* list;
    QPushButton *add, *remove;
  };
  TWordPageWidgets MakeWordPage(TWordPage which, const char* name);
  void ShowWordPage(TWordPageWidgets& widgets, const TDictionaryEditController::TWordList& state);

  TDictionaryEditController& controller_;
  bool refreshing_ = false;
  QTabWidget* PageControl;
  TWordPageWidgets addedPage_, excludedPage_;
  QWidget* AutoCorrectWordsSheet;
  QLabel *AutoCorrectWordsExplain, *ReplaceEditLabel, *WithEditLabel;
  QLineEdit *ReplaceEdit, *WithEdit;
  QTreeWidget* AutoCorrectList;
  QPushButton *AddAutoCorrectButton, *DeleteAutoCorrectButton, *OK, *HelpButton;
};

}  // namespace spell
