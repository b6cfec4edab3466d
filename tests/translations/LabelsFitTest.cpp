// In every language of the program, the dialogs and the main window's panels show the whole text
// of each label, button, box and list row: a translation longer than the English text must find
// room, never be cut off or end in "...".
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTranslator>

#include "common/Translate.h"
#include "editor/EditorTestSupport.h"
#include "editor/qt/AboutFrm.h"
#include "editor/qt/EditFrm.h"
#include "editor/qt/MarkingDialog.h"
#include "editor/qt/PrintOptionsTab.h"
#include "editor/qt/ResultsWindow.h"
#include "spell/CheckTestSupport.h"
#include "spell/core/DictionaryEditController.h"
#include "spell/core/DictionaryListController.h"
#include "spell/core/SpellDialogController.h"
#include "spell/core/SpellOptionsController.h"
#include "spell/qt/DictionariesDialog.h"
#include "spell/qt/DictionaryEditDialog.h"
#include "spell/qt/SpellDialog.h"
#include "spell/qt/SpellOptionsDialog.h"

using namespace editortest;

namespace {

// A caption as it is drawn: "&&" shows one ampersand, a single "&" marks the access key.
QString Drawn(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// How many pixels a text lacks where it is drawn; 0 when it fits.
int Missing(const QWidget& widget) {
  const QFontMetrics metrics = widget.fontMetrics();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty()) return 0;
    if (label->wordWrap()) return std::max(0, label->heightForWidth(label->width()) - label->height());
    return std::max(0, label->sizeHint().width() - label->width());
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    if (button->text().isEmpty()) return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->autoDefault() || button->isDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return std::max(0, metrics.horizontalAdvance(Drawn(button->text())) + icon - room.width());
  }
  if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
    const auto* box = static_cast<const QAbstractButton*>(&widget);
    return box->text().isEmpty() ? 0 : std::max(0, box->sizeHint().width() - box->width());
  }
  if (const auto* button = qobject_cast<const QToolButton*>(&widget)) {
    // The caption is drawn inside the button's frame, beside the arrow of a button that opens a menu.
    const bool textShown = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
    if (!textShown || button->text().isEmpty()) return 0;
    const QStyle& style = *button->style();
    int room = button->width() - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (button->menu() && button->popupMode() == QToolButton::InstantPopup)
      room -= style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    return std::max(0, metrics.horizontalAdvance(Drawn(button->text())) - room);
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    if (group->title().isEmpty()) return 0;
    return std::max(0, metrics.horizontalAdvance(Drawn(group->title())) + 16 - group->width());
  }
  return 0;
}

// The rows of a list that the list cuts off: the style's size of the row, its check box, text and
// margins, is wider than the list's viewport.
QStringList CutRows(const QListWidget& list) {
  QStringList cut;
  for (int i = 0; i < list.count(); ++i) {
    const QListWidgetItem* item = list.item(i);
    if (item->text().isEmpty()) continue;
    QStyleOptionViewItem row;
    row.initFrom(&list);
    row.features = QStyleOptionViewItem::HasDisplay;
    if (item->flags() & Qt::ItemIsUserCheckable) row.features |= QStyleOptionViewItem::HasCheckIndicator;
    row.font = list.font();
    row.text = item->text();
    const int needed = list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), &list).width();
    const int room = list.viewport()->width();
    if (needed > room) cut << QString("%1 row \"%2\": %3 px short").arg(list.objectName(), item->text()).arg(needed - room);
  }
  return cut;
}

// Whether the widget shows a text of its own.
bool HasText(const QWidget& widget) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return !group->title().isEmpty();
  return !widget.property("text").toString().isEmpty();
}

// Every text cut off in the window and what it shows, one line each.
QStringList CutTexts(QWidget& window) {
  window.ensurePolished();
  QStringList cut;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    if (const auto* list = qobject_cast<QListWidget*>(widget)) cut << CutRows(*list);
    // A text that runs past the window's right edge is cut there, however wide its own box is.
    const int beyondWindow = widget->mapTo(&window, QPoint(widget->width(), 0)).x() - window.width();
    const int missing = std::max(Missing(*widget), HasText(*widget) ? beyondWindow : 0);
    if (missing <= 0) continue;
    QString text = widget->property("text").toString();
    if (const auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
    cut << QString("%1 %2 \"%3\": %4 px short")
               .arg(widget->metaObject()->className(), widget->objectName(), text)
               .arg(missing);
  }
  return cut;
}

// Lays the window out as it shows.
QStringList CutTextsShown(QWidget& window) {
  window.show();
  QApplication::processEvents();
  QStringList cut = CutTexts(window);
  window.hide();
  return cut;
}

class LabelsFitTest : public EditorFixture {
protected:
  // The code of each translation built beside the program.
  static QStringList Translations() {
    QStringList languages;
    for (const QString& file : QDir(QString(DUZ_BIN) + "/translations").entryList({"duzoruvuro_*.qm"}, QDir::Files))
      languages << file.mid(QString("duzoruvuro_").size()).chopped(3);
    return languages;
  }
};

// The editor's own windows in English and in each translation.
TEST_F(LabelsFitTest, TheEditorsWindowsShowEveryTextWholeInEveryLanguage) {
  QStringList languages = Translations();
  ASSERT_EQ(languages.size(), 13);
  languages.prepend("");
  // The libraries' texts (the topics' names) through the same translation, as the program has them.
  common::SetTranslator([](const char* context, const char* source, const char* comment, int n) {
    return QCoreApplication::translate(context, source, comment, n).toStdString();
  });
  for (const QString& language : languages) {
    QTranslator translator;
    if (!language.isEmpty()) {
      ASSERT_TRUE(translator.load(QString(DUZ_BIN) + "/translations/duzoruvuro_" + language + ".qm"));
      QCoreApplication::installTranslator(&translator);
    }
    QStringList cut;
    const auto check = [&](const QString& where, QWidget& window) {
      for (const QString& text : CutTextsShown(window)) cut << where + ": " + text;
    };
    {
      TEditFrm window(TEditFrmOptions{base, &messages, &dialogs, dir / "registry.ini"});
      window.resize(800, 600);  // as the window first opens on a usual screen
      check("main window", window);
      window.findChild<QToolButton*>("NewBtn")->click();  // the edit page: topics, answers, text tabs
      check("main window, editing", window);
      window.findChild<QToolButton*>("CancelBtn")->click();
    }
    {
      TAboutFrm about(nullptr, base);
      check("About", about);
      TMarkingDialog marking(nullptr, QString::fromStdString(dir.path().string()));
      check("marking", marking);
      TPrintOptionsTab print(questions::TPrintOptions{}, 1);
      check("print options", print);
      TResultsWindow results(nullptr, {{}, [] { return std::nullopt; }, [](const std::string&) {}});
      check("results", results);
    }
    EXPECT_TRUE(cut.isEmpty()) << (language.isEmpty() ? "English" : language.toStdString()) << ":\n"
                               << cut.join("\n").toStdString();
    QCoreApplication::removeTranslator(&translator);
  }
  common::SetTranslator(nullptr);
}

class SpellDialogsFitTest : public ::testing::Test, public spelltest::TCheckFixture {};

// The spelling dialogs in each of the languages of their own texts.
TEST_F(SpellDialogsFitTest, TheSpellingDialogsShowEveryTextWholeInEveryLanguage) {
  checker.Configure(config);
  spell::TCustomDictionary dictionary;
  dictionary.AddAutoCorrect("levr", "lever");
  for (int language = spell::ltEnglish; language <= spell::ltItalian; ++language) {
    const auto ui = static_cast<spell::TSpellLanguageType>(language);
    QStringList cut;
    const auto check = [&](const QString& where, QWidget& window) {
      for (const QString& text : CutTextsShown(window)) cut << where + ": " + text;
    };
    engine.UILanguage = ui;
    spell::TSpellDialogController controller(engine);
    spell::TSpellDialog window(controller, nullptr);
    engine.Dialog = &controller;
    std::string text = "the gaer";
    Answer([&] { check("spelling", window); }, [&] { engine.Cancel(); });
    engine.CheckString(text);

    spell::TSpellOptionsController options(checker, config);
    options.UILanguage = ui;
    spell::TSpellOptionsDialog optionsDialog(options, nullptr);
    check("options", optionsDialog);

    spell::TDictionaryListController list(checker, config);
    list.UILanguage = ui;
    spell::TDictionariesDialog dictionaries(list, nullptr);
    check("dictionaries", dictionaries);
    spell::TNewCustomDictionary newDictionary(list, nullptr);
    check("new dictionary", newDictionary);

    for (const bool ignoreAll : {false, true}) {
      spell::TDictionaryEditController edit(dictionary, ignoreAll, true);
      edit.UILanguage = ui;
      spell::TDictionaryEditDialog editDialog(edit, nullptr);
      check(ignoreAll ? "editing the Ignore All list" : "editing a dictionary", editDialog);
    }
    EXPECT_TRUE(cut.isEmpty()) << "language " << language << ":\n"
                               << cut.join("\n").toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
