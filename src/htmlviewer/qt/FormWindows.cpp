/*
 * Builds a Qt widget for each form control of a document, keeps it showing the control's state and
 * sends the user's input back to the control. CreateFormWindows makes each widget with MakeWidget,
 * wraps it in a TFormWindow that the control owns through its Window member, wires the widget's
 * signals with Connect and sets the tab order; PlaceFormWindows then moves the widgets as the page
 * scrolls. State flows control, StateChanged, ShowState, widget, with signals blocked; input flows
 * widget signal or event filter, TWatcher's Control, control. The TWatcher ties the two together:
 * once the TFormWindow is destroyed its Control is null, so anything the widget still emits before
 * its deferred deletion reaches nothing.
 */
#include "htmlviewer/qt/FormWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

#include "htmlviewer/layout/FormControls.h"
#include "htmlviewer/qt/ChildWindows.h"

namespace htmlviewer {
namespace {

// The text of a text area as the document keeps it: lines end in CR LF.
std::u16string WithCrLf(const QString& text) {
  // Each LF gets a CR put before it and every other UTF-16 unit is copied as is, so "a\nb" becomes
  // "a\r\nb".
  std::u16string out;
  for (QChar c : text) {
    if (c == u'\n') out += u"\r\n";
    else out += c.unicode();
  }
  return out;
}

// Every CR is dropped, a lone one too, so "a\r\nb" shows as "a\nb"; ShowState compares the
// editor's text with this form, so text that went through WithCrLf is not set again.
QString WithoutCr(const std::u16string& text) {
  QString out = QString::fromStdU16String(text);
  out.remove(u'\r');
  return out;
}

// An image button's window: the page paints the picture and the focus mark; this window lies over
// the picture without painting, and takes the focus, the keys and the clicks.
class TImageButtonWindow : public QWidget {
public:
  explicit TImageButtonWindow(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }
  std::function<void(int x, int y)> OnClick;  // the point in the picture
  std::function<void()> OnActivate;           // Space or Enter

protected:
  // Painting nothing lets the picture and focus mark that the page paints show through.
  void paintEvent(QPaintEvent*) override {}
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    // Space, Return and Enter stop here once OnActivate is set; other keys go on to QWidget, which
    // hands them to the parent.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && OnActivate) return OnActivate();
    QWidget::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A press only takes the focus; the click itself is reported on release.
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The point is in this window's own coordinates, which match the picture the window lies over:
    // a release at (12, 5) gives OnClick(12, 5); a release dragged outside the window is no click.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && OnClick) OnClick(at.x(), at.y());
  }
  // The mark that the page paints around the picture comes and goes with the focus.
  void focusInEvent(QFocusEvent*) override { RepaintMark(); }
  void focusOutEvent(QFocusEvent*) override { RepaintMark(); }

private:
  void RepaintMark() {
    // The parent's area three pixels beyond the window on each side is repainted, where the page
    // draws the mark.
    if (parentWidget()) parentWidget()->update(geometry().adjusted(-3, -3, 3, 3));
  }
};

// Watches a control's window for focus and keys. It lives as long as the window, which may be
// deleted later than the control; once the control is gone it forgets it and does nothing.
class TWatcher : public QObject {
public:
  // Parenting the watcher to the window makes Qt delete it together with the window, and the
  // filter sees the window's own events before the window does.
  TWatcher(QWidget* window, TFormControlObj* control) : QObject(window), Control(control) { window->installEventFilter(this); }
  TFormControlObj* Control;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // With the control gone every event passes through untouched.
    if (!Control) return false;
    switch (event->type()) {
      // Focus events are only reported, not consumed, so the widget still handles them itself.
      case QEvent::FocusIn: Control->EnterControl(); break;
      case QEvent::FocusOut: Control->ExitControl(); break;
      case QEvent::KeyPress:
        // Returning true keeps the arrow from the radio button, so only the form's Arrow decides
        // where the check and focus go within the group.
        if (Control->Kind == fkRadio) {
          const int key = static_cast<QKeyEvent*>(event)->key();
          auto& radio = static_cast<TRadioButtonFormControlObj&>(*Control);
          if (key == Qt::Key_Left || key == Qt::Key_Up) {
            radio.Arrow(TRadioButtonFormControlObj::arPrevious);
            return true;
          }
          if (key == Qt::Key_Right || key == Qt::Key_Down) {
            radio.Arrow(TRadioButtonFormControlObj::arNext);
            return true;
          }
        }
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The control's Window: a reference to the control, a QPointer that becomes null once Qt deletes
// the widget (with its parent, for instance) and the watcher that lives on the widget.
class TFormWindow final : public IFormControlWindow {
public:
  // The watcher is made before ShowState, and the widget shows the control's current state from
  // the start.
  TFormWindow(TFormControlObj& control, QWidget* widget) : control_(control), widget_(widget), watcher_(new TWatcher(widget, &control)) {
    ShowState();
  }
  ~TFormWindow() override {
    // A null widget means Qt already deleted it, and the watcher with it, so there is nothing left
    // to detach or take down.
    if (!widget_) return;
    // Control is cleared first, so the FocusOut that clearFocus causes and anything until the
    // deferred deletion no longer reaches the control; blocking signals stops the Connect handlers
    // as well.
    watcher_->Control = nullptr;
    widget_->blockSignals(true);
    TakeDownChildWindow(*widget_);
  }
  void StateChanged() override { ShowState(); }
  void TakeFocus() override {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
  }
  QWidget* Widget() const { return widget_; }
  TWatcher* Watcher() const { return watcher_; }

private:
  void ShowState();
  TFormControlObj& control_;
  QPointer<QWidget> widget_;
  TWatcher* watcher_;
};

// Copies the control's state into its widget; kinds without state to show, such as buttons, are
// left as they are.
void TFormWindow::ShowState() {
  if (!widget_) return;
  // Without blocking, setChecked, setCurrentIndex, item selection and setPlainText would emit the
  // signals Connect listens to and write the same state back into the control.
  const QSignalBlocker blocker(widget_);
  switch (control_.Kind) {
    case fkEdit: case fkPassword: {
      auto* edit = static_cast<QLineEdit*>(widget_.data());
      const QString text = QString::fromStdU16String(static_cast<TEditFormControlObj&>(control_).Text);
      // Setting equal text is skipped because setText moves the cursor to the end and clears the
      // undo history while the user types.
      if (edit->text() != text) edit->setText(text);
      break;
    }
    case fkCheckBox:
      static_cast<QCheckBox*>(widget_.data())->setChecked(static_cast<TCheckBoxFormControlObj&>(control_).Checked);
      break;
    case fkRadio:
      static_cast<QRadioButton*>(widget_.data())->setChecked(static_cast<TRadioButtonFormControlObj&>(control_).Checked);
      break;
    case fkListBox: {
      auto* list = static_cast<QListWidget*>(widget_.data());
      const auto& options = static_cast<TListBoxFormControlObj&>(control_).Options;
      // Bounded by both sizes, so a list with 3 rows and 5 options sets only rows 0 to 2.
      for (int i = 0; i < list->count() && static_cast<size_t>(i) < options.size(); ++i)
        list->item(i)->setSelected(options[static_cast<size_t>(i)].Selected);
      break;
    }
    case fkComboBox:
      static_cast<QComboBox*>(widget_.data())->setCurrentIndex(static_cast<TComboFormControlObj&>(control_).Selected());
      break;
    case fkTextArea: {
      auto* memo = static_cast<QPlainTextEdit*>(widget_.data());
      const QString text = WithoutCr(static_cast<TTextAreaFormControlObj&>(control_).Text);
      // Compared without CRs, since the editor holds LF-only text; setPlainText would also reset
      // the cursor and the undo history.
      if (memo->toPlainText() != text) memo->setPlainText(text);
      break;
    }
    default: break;
  }
}

// The window for a control and the wiring of what the user does to it; nullptr for kinds without one.
QWidget* MakeWidget(TFormControlObj& control, QWidget* parent) {
  // Each widget starts with what the control knows when it is made: length limit, caption,
  // options, selection mode, wrapping.
  switch (control.Kind) {
    case fkEdit: case fkPassword: {
      auto* edit = new QLineEdit(parent);
      auto& obj = static_cast<TEditFormControlObj&>(control);
      // A MaxLength of 0 or less leaves QLineEdit's own limit.
      if (obj.MaxLength > 0) edit->setMaxLength(obj.MaxLength);
      if (control.Kind == fkPassword) edit->setEchoMode(QLineEdit::Password);
      return edit;
    }
    case fkSubmit: case fkReset: case fkButton:
      return new QPushButton(QString::fromStdU16String(static_cast<TButtonFormControlObj&>(control).Caption()), parent);
    case fkCheckBox: return new QCheckBox(parent);
    case fkRadio: {
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);  // the form keeps its groups: by name, letter case aside
      return radio;
    }
    case fkListBox: {
      auto* list = new QListWidget(parent);
      for (const TSelectOption& option : static_cast<TListBoxFormControlObj&>(control).Options)
        list->addItem(QString::fromStdU16String(option.Text));
      // A multiple list takes Ctrl and Shift clicks; any other list keeps one selected row.
      list->setSelectionMode(static_cast<TListBoxFormControlObj&>(control).Multiple ? QAbstractItemView::ExtendedSelection
                                                                                    : QAbstractItemView::SingleSelection);
      return list;
    }
    case fkComboBox: {
      auto* combo = new QComboBox(parent);
      for (const TSelectOption& option : static_cast<TComboFormControlObj&>(control).Options)
        combo->addItem(QString::fromStdU16String(option.Text));
      return combo;
    }
    case fkImage: return new TImageButtonWindow(parent);
    case fkTextArea: {
      auto* memo = new QPlainTextEdit(parent);
      memo->setLineWrapMode(static_cast<TTextAreaFormControlObj&>(control).Wrap ? QPlainTextEdit::WidgetWidth
                                                                                 : QPlainTextEdit::NoWrap);
      memo->setTabChangesFocus(true);  // Tab goes on to the next control, as in every other control of the page
      return memo;
    }
    // Any other kind gets no widget, and CreateFormWindows skips it.
    default: return nullptr;
  }
}

// What the user does goes to the control, as long as the control lives.
void Connect(QWidget* widget, TWatcher* watcher) {
  // Called right after the watcher is made, so Control is set here; the handlers read it again
  // through live when they run, since it may be cleared by then.
  TFormControlObj& control = *watcher->Control;
  auto live = [watcher] { return watcher->Control; };
  switch (control.Kind) {
    case fkEdit: case fkPassword: {
      auto* edit = static_cast<QLineEdit*>(widget);
      // textEdited comes only from the user's typing, not from setText.
      QObject::connect(edit, &QLineEdit::textEdited, watcher, [live](const QString& text) {
        if (auto* c = live()) static_cast<TEditFormControlObj*>(c)->SetText(text.toStdU16String());
      });
      QObject::connect(edit, &QLineEdit::returnPressed, watcher, [live] {
        if (auto* c = live()) static_cast<TEditFormControlObj*>(c)->EnterPressed();
      });
      break;
    }
    case fkSubmit: case fkReset: case fkButton:
      QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, watcher, [live] {
        if (auto* c = live()) c->Click();
      });
      break;
    case fkCheckBox:
      // The new checked state is stored before Click, so whatever Click does sees it.
      QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, watcher, [live](bool checked) {
        if (auto* c = live()) {
          static_cast<TCheckBoxFormControlObj*>(c)->SetChecked(checked);
          c->Click();
        }
      });
      break;
    case fkRadio:
      QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, watcher, [live] {
        if (auto* c = live()) {
          static_cast<TRadioButtonFormControlObj*>(c)->SetChecked(true);  // a click never unchecks
          c->Click();
        }
      });
      break;
    case fkListBox: {
      auto* list = static_cast<QListWidget*>(widget);
      // The whole set of selected rows is sent on each change: rows 0 and 2 selected give
      // Select({0, 2}).
      QObject::connect(list, &QListWidget::itemSelectionChanged, watcher, [live, list] {
        auto* c = live();
        if (!c) return;
        std::vector<int> selected;
        for (int i = 0; i < list->count(); ++i)
          if (list->item(i)->isSelected()) selected.push_back(i);
        static_cast<TSelectFormControlObj*>(c)->Select(selected);
      });
      break;
    }
    case fkComboBox:
      QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, watcher, [live](int index) {
        if (auto* c = live()) static_cast<TSelectFormControlObj*>(c)->Select({index});
      });
      break;
    case fkImage: {
      auto* button = static_cast<TImageButtonWindow*>(widget);
      // These are plain callbacks rather than signals, so they have no receiver to end them; live
      // alone guards them.
      button->OnClick = [live](int x, int y) {
        if (auto* c = live()) static_cast<TImageFormControlObj*>(c)->ClickAt(x, y);
      };
      button->OnActivate = [live] {
        if (auto* c = live()) static_cast<TImageFormControlObj*>(c)->Activate();
      };
      break;
    }
    case fkTextArea: {
      auto* memo = static_cast<QPlainTextEdit*>(widget);
      // textChanged follows every edit; the text goes back to the control with CR LF line ends.
      QObject::connect(memo, &QPlainTextEdit::textChanged, watcher, [live, memo] {
        if (auto* c = live()) static_cast<TTextAreaFormControlObj*>(c)->SetText(WithCrLf(memo->toPlainText()));
      });
      break;
    }
    default: break;
  }
}

}  // namespace

// Makes and wires each widget, then links them in tab order; widgets stay hidden until
// PlaceFormWindows places them.
void CreateFormWindows(TSectionList& document, QWidget* parent, const TQtTextMeasurer& measurer) {
  std::vector<QWidget*> tabOrder;
  std::vector<int32_t> tabIndex;
  for (TFormControlObj* control : document.FormControls) {
    QWidget* widget = MakeWidget(*control, parent);
    if (!widget) continue;
    // The widget uses the font the page measured the control's text with.
    widget->setFont(measurer.Font(control->Font));
    // StrongFocus lets both Tab and a click focus the widget.
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->hide();
    auto window = std::make_unique<TFormWindow>(*control, widget);
    Connect(widget, window->Watcher());
    // The control now owns the TFormWindow, and the widget belongs to its Qt parent.
    control->Window = std::move(window);
    tabOrder.push_back(widget);
    // Controls without a positive TABINDEX get the largest value and so sort after all others.
    tabIndex.push_back(control->TabIndex > 0 ? control->TabIndex : INT32_MAX);
  }
  // A TABINDEX of 1 or more comes first, in its order; the rest follow in page order.
  std::vector<size_t> order(tabOrder.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // stable_sort keeps page order among equal values: TABINDEX 0, 2, 1, 0 for A, B, C, D gives the
  // order C, B, A, D.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return tabIndex[a] < tabIndex[b]; });
  // Chaining each pair in turn sets the whole order: C before B, B before A, A before D.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(tabOrder[order[i - 1]], tabOrder[order[i]]);
}

QWidget* FormWindowOf(const TFormControlObj& control) {
  // A control's Window may be of another kind of IFormControlWindow, which has no widget here.
  const auto* window = dynamic_cast<const TFormWindow*>(control.Window.get());
  return window ? window->Widget() : nullptr;
}

// Page coordinates minus the scroll: Left 100, Top 500 scrolled to (0, 420) puts the widget at
// (100, 80) in the viewport.
void PlaceFormWindows(TSectionList& document, int scrollX, int scrollY) {
  for (TFormControlObj* control : document.FormControls) {
    if (QWidget* widget = FormWindowOf(*control))
      PlaceChildWindow(*widget, control->Placed,
                       QRect(control->Left - scrollX, control->Top - scrollY, control->Width, control->Height));
  }
}

}  // namespace htmlviewer
