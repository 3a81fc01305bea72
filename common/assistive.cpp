#include "assistive.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "canvas.h"
#include "form.h"
#include "shapes.h"

namespace ombrelle {

namespace {

constexpr const char* kSpokenProperty = "ombrelleSpokenWhenShown";

// A form or a container in it: Qt's reading of a widget, with only the children a student sees.
class OfferingContainer : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  int childCount() const override { return static_cast<int>(offered().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = offered();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    const std::vector<QWidget*> children = offered();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i] == child->object()) return static_cast<int>(i);
    return -1;
  }

 private:
  // The child widgets Qt would offer (windows, focus frames and menus are read elsewhere), less
  // those a student does not see.
  std::vector<QWidget*> offered() const {
    std::vector<QWidget*> out;
    for (QObject* object : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(object);
      if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w)) continue;
      if (w->objectName() == QLatin1String("qt_rubberband")) continue;
      if (offeredToAssistiveTechnology(w)) out.push_back(w);
    }
    return out;
  }
};

// A text whose attributes are one run over all of it: Qt gives a line edit's an empty range, and a
// screen reader that reads a text run by run of attributes then hears it a character short ("1
// selected" for a selected "14").
class OneRunOfText : public QAccessibleTextInterface {
 public:
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
};

// The text of a box or a label that a student reads and never edits: nothing in it is selected or
// styled.
class ReadOnlyText : public OneRunOfText {
 public:
  QString text(int startOffset, int endOffset) const override {
    const QString all = wholeText();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    const int end = endOffset < 0 ? static_cast<int>(all.size()) : std::clamp(endOffset, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(wholeText().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void scrollToSubstring(int, int) override {}

 protected:
  virtual QString wholeText() const = 0;
};

// A picture box: a read-only text of the lines printed into it, whose caret the arrow keys move
// (common/canvas), with the children a student sees. A message panel is the same text heard as a
// notification, which a screen reader speaks as it appears.
class BoxReading : public OfferingContainer, public ReadOnlyText {
 public:
  BoxReading(Canvas* box, QAccessible::Role role) : OfferingContainer(box, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return OfferingContainer::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = OfferingContainer::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    return s;
  }

  // A notification says what it says in its description too: a screen reader speaks a
  // notification's name and description as it appears, not its text, and names it alone (as
  // "message") when the focus goes to a control inside it, so the message is heard once. A
  // message panel holds one message; any other box that speaks says its newest line (the verdict
  // printed under the question, the answer beside the correct value).
  QString text(QAccessible::Text t) const override {
    // A picture of a result is heard with its scale.
    if (t == QAccessible::Name && box()->showsAResult()) return box()->spokenName();
    if (t == QAccessible::Description && role() == QAccessible::Notification) {
      const QString& all = box()->readableText();
      const QString says =
          (qobject_cast<MessagePanel*>(box()) ? all : all.mid(all.lastIndexOf('\n') + 1)).simplified();
      if (!says.isEmpty()) return says;
    }
    return OfferingContainer::text(t);
  }
  using ReadOnlyText::text;
  int cursorPosition() const override { return box()->caretPosition(); }
  void setCursorPosition(int position) override { box()->setCaretPosition(position); }

  // Where a character stands on the screen, as near as the box's lines can tell: its line where
  // that line was printed, at the font's line height, its column by the width of the text before it.
  QRect characterRect(int offset) const override {
    const QString& all = box()->readableText();
    const std::vector<int>& tops = box()->readableLineTops();
    if (offset < 0 || offset >= all.size()) return {};
    const int lineStart = offset == 0 ? 0 : static_cast<int>(all.lastIndexOf('\n', offset - 1)) + 1;
    const auto line = static_cast<size_t>(all.left(lineStart).count('\n'));
    if (line >= tops.size()) return {};
    const QFontMetrics fm(box()->font());
    const QString before = all.mid(lineStart, offset - lineStart);
    const QRect inside = box()->contentsRect();
    const QPoint at(inside.left() + fm.horizontalAdvance(before), inside.top() + tops[line]);
    const int width = all[offset] == '\n' ? 1 : fm.horizontalAdvance(all[offset]);
    return QRect(box()->mapToGlobal(at), QSize(std::max(width, 1), fm.height()));
  }
  // The character under a point: on the line printed there (the later one, drawn over, where two
  // overlap), at the column the point's distance from the left reaches.
  int offsetAtPoint(const QPoint& point) const override {
    const QString& all = box()->readableText();
    const std::vector<int>& tops = box()->readableLineTops();
    const QFontMetrics fm(box()->font());
    const QPoint local = box()->mapFromGlobal(point) - box()->contentsRect().topLeft();
    if (local.x() < 0 || all.isEmpty()) return -1;
    const QStringList lines = all.split('\n');
    int line = -1;
    for (int i = 0; i < lines.size() && i < static_cast<int>(tops.size()); ++i)
      if (local.y() >= tops[static_cast<size_t>(i)] && local.y() < tops[static_cast<size_t>(i)] + fm.height()) line = i;
    if (line < 0) return -1;
    int offset = 0;
    for (int i = 0; i < line; ++i) offset += static_cast<int>(lines[i].size()) + 1;
    const QString& text = lines[line];
    for (int column = 0; column < text.size(); ++column)
      if (fm.horizontalAdvance(text.left(column + 1)) > local.x()) return offset + column;
    return offset + static_cast<int>(text.size());
  }


 private:
  QString wholeText() const override { return box()->readableText(); }
  Canvas* box() const { return static_cast<Canvas*>(widget()); }
};

// A line the student types into (a prompt's field, a text box): read as Qt reads a line edit, but
// with its text's attributes over the whole text.
class FieldReading : public QAccessibleWidget, public OneRunOfText, public QAccessibleEditableTextInterface {
 public:
  explicit FieldReading(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Its value is what it shows (a password's marks, not its letters); its description, while it
  // has none, the hint it shows while empty.
  QString text(QAccessible::Text t) const override {
    QString s = t == QAccessible::Value ? field()->displayText() : QString();
    if (s.isEmpty()) s = QAccessibleWidget::text(t);
    if (s.isEmpty() && t == QAccessible::Description) s = field()->placeholderText();
    return s;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString value = text;
    int at = 0;
    if (const QValidator* rule = field()->validator(); rule && rule->validate(value, at) != QValidator::Acceptable)
      return;
    field()->setText(value);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !field()->isReadOnly();
    s.readOnly = field()->isReadOnly();
    s.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return readable().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(readable().size()); }
  // An offset of -2 is the caret's, as some platforms ask.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset, endOffset);
  }

  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText()) return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + field()->selectionLength();
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) field()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
  }

  // Where a character stands: the field places its text itself (margins, alignment, scrolling),
  // so measure from the caret it shows, by the font's width of the text between.
  QRect characterRect(int offset) const override {
    const QString all = readable();
    if (offset < 0 || offset >= all.size()) return {};
    const QFontMetrics fm(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = field()->cursorPosition();
    const int x = caret.center().x() - fm.horizontalAdvance(all.left(caretAt)) + fm.horizontalAdvance(all.left(offset));
    const QRect r(x, caret.top(), std::max(fm.horizontalAdvance(all[offset]), 1), fm.height());
    return QRect(field()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }

  void deleteText(int startOffset, int endOffset) override {
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override { field()->setText(field()->text().insert(offset, text)); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
  // The text a reader may read: none of a password's.
  QString readable() const { return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString(); }
  int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A row of dialog buttons: a group named by its buttons' captions, focused only when the focus is
// its own, so a screen reader hears one focused object, the button.
class ButtonRow : public QAccessibleWidget {
 public:
  explicit ButtonRow(QWidget* row) : QAccessibleWidget(row, QAccessible::Grouping) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = QApplication::focusWidget() == widget();
    return s;
  }
};

// A label that answers the student's action: a notification, which a screen reader speaks when it
// appears, heard by what it shows.
class SpokenLabel : public QAccessibleWidget {
 public:
  explicit SpokenLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
  // Heard by its own name or text: Qt would name a label in a frame by the frame's caption.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? static_cast<QLabel*>(widget())->text().simplified() : name;
  }
};

// A label that states a result, a current value or an instruction, which the keyboard reaches
// (common/keyboard_focus): heard by what it states and what it says ("Total daily energy
// expenditure 2,400 kcal"), and offered as a text, so a reader's review reads it too.
class ReadableLabel : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit ReadableLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return readableName(label());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  using ReadOnlyText::text;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int offset) const override {
    const QString all = wholeText();
    if (offset < 0 || offset >= all.size()) return {};
    const QFontMetrics fm(label()->font());
    const QRect inside = label()->contentsRect();
    const QPoint at(inside.left() + fm.horizontalAdvance(all.left(offset)), inside.top());
    return QRect(label()->mapToGlobal(at), QSize(std::max(fm.horizontalAdvance(all[offset]), 1), fm.height()));
  }
  int offsetAtPoint(const QPoint&) const override { return -1; }

 private:
  QLabel* label() const { return static_cast<QLabel*>(widget()); }
  QString wholeText() const override { return label()->text().simplified(); }
};

// A shape or a line: a picture of something when the program names it, else never showing.
class ShapeReading : public QAccessibleWidget {
 public:
  explicit ShapeReading(QWidget* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!offeredToAssistiveTechnology(widget())) s.invisible = true;
    return s;
  }
};

// What a screen reader finds in an option button: a radio button with its caption, checkable and
// checked as the option stands. Its Toggle (or Press) returns at once and the click follows from
// the event loop, once: the Click it runs may open a prompt, and the screen reader that asked for
// the action must not wait on the prompt for its reply.
class AccessibleOption : public QAccessibleWidget {
 public:
  explicit AccessibleOption(OptionButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = option()->text().remove(QLatin1Char('&'));
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = option()->isChecked();
    s.pressed = option()->isDown();
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (option()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != toggleAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!option()->isEnabled()) return;
    QPointer<OptionButton> target = option();
    QMetaObject::invokeMethod(
        target,
        [target] {
          if (target && target->isEnabled()) target->click();
        },
        Qt::QueuedConnection);
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* suiteReading(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("ombrelle::Form")) return new OfferingContainer(widget);
  if (className == QLatin1String("ombrelle::OptionButton")) return new AccessibleOption(static_cast<OptionButton*>(widget));
  if (className == QLatin1String("ombrelle::MessagePanel"))
    return new BoxReading(static_cast<Canvas*>(widget), QAccessible::Notification);
  // A picture read from a file is a picture; every other picture box is the text printed into it.
  if (className == QLatin1String("ombrelle::PictureBox")) return new OfferingContainer(widget, QAccessible::Graphic);
  if (className == QLatin1String("ombrelle::Canvas"))
    return new BoxReading(static_cast<Canvas*>(widget), widget->property(kSpokenProperty).toBool()
                                                            ? QAccessible::Notification
                                                            : QAccessible::EditableText);
  if (className == QLatin1String("ombrelle::Shape") || className == QLatin1String("ombrelle::LineShape"))
    return new ShapeReading(widget);
  if (className == QLatin1String("QDialogButtonBox")) return new ButtonRow(widget);
  // A spin box's own line is read as the spin box, as Qt has it.
  if (className == QLatin1String("QLineEdit") && widget->objectName() != QLatin1String("qt_spinbox_lineedit"))
    return new FieldReading(static_cast<QLineEdit*>(widget));
  if (className == QLatin1String("QLabel") && widget->property(kSpokenProperty).toBool())
    return new SpokenLabel(static_cast<QLabel*>(widget));
  if (className == QLatin1String("QLabel") && isReadable(widget)) return new ReadableLabel(static_cast<QLabel*>(widget));
  // A plain widget that holds controls (a column of options) is a group, heard by its name as the
  // focus enters it; Qt would offer it as a filler, which a screen reader passes over.
  if (className == QLatin1String("QWidget") && widget->metaObject() == &QWidget::staticMetaObject &&
      !widget->isWindow())
    return new OfferingContainer(widget, QAccessible::Grouping);
  return nullptr;
}

// Qt tells assistive technology of every name, text and state that changes while a form is being
// made and loaded, before its window has ever shown (a hundred and more events for the diary), and
// of each of its controls again as the window first shows: all of it before the focus that the
// step then places in it. A screen reader takes them in turn and hears that focus only after them,
// a second or two late under load, and not at all once the student's next key has moved on; and a
// message that merely stands in the new form (a mark not yet given) is spoken as if it had just
// appeared. Nothing of a window that has never shown has been read, and a reader reads it afresh
// as it shows: until its own showing is told, nothing said of it is. Everything else goes where it
// would have gone (the handler this stands over, else the platform's bridge).
constexpr const char* kShownProperty = "ombrelleShownToReaders";
QAccessible::UpdateHandler beneath = nullptr;

// Whether the window has shown: its own native window is visible now, or was when last looked at.
bool hasShown(QWidget* window) {
  if (window->property(kShownProperty).toBool()) return true;
  const QWindow* native = window->windowHandle();
  if (!native || !native->isVisible()) return false;
  window->setProperty(kShownProperty, true);
  return true;
}

void tellOfShownWindows(QAccessibleEvent* event) {
  QObject* about = event->object();
  if (about && about->isWidgetType() && !hasShown(static_cast<QWidget*>(about)->window())) return;
  QAccessible::installUpdateHandler(beneath);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(tellOfShownWindows);
}

bool showsNothing(const QLabel* label) {
  return label->text().trimmed().isEmpty() && label->pixmap().isNull() && label->accessibleName().isEmpty() &&
         label->frameShape() == QFrame::NoFrame && !label->autoFillBackground();
}

}  // namespace

void offerToAssistiveTechnology() {
  static const bool installed = [] {
    QAccessible::installFactory(suiteReading);
    return true;
  }();
  (void)installed;
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(tellOfShownWindows);
  if (before != tellOfShownWindows) beneath = before;
}

bool offeredToAssistiveTechnology(const QWidget* control) {
  if (isDecoration(control)) return false;
  if (const auto* label = qobject_cast<const QLabel*>(control)) return !showsNothing(label);
  return true;
}

void showValue(QLabel* box, const QString& caption, const QString& value) {
  box->setText(value);
  box->setAccessibleName(value.trimmed().isEmpty() ? caption : caption + ' ' + value.trimmed());
}

void speakWhenShown(QWidget* message) {
  if (message->property(kSpokenProperty).toBool()) return;
  message->setProperty(kSpokenProperty, true);
  // Qt reads a control as it is made, before the mark: that reading goes, so the next one is the
  // notification. A reader may hold the old one while its window shows: it is told the old one
  // is gone and the new one is there, in the old one's place. The new one is not shown to it here:
  // it is spoken when it appears (showAndSpeak), with the text it then says.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(message);
  if (!made || made->role() == QAccessible::Notification) return;
  const bool told = QAccessible::isActive() && message->window()->isVisible();
  if (told) {
    QAccessibleEvent gone(message, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
  }
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  if (told) {
    QAccessibleEvent replaced(message, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&replaced);
  }
}

void say(QLabel* label, const QString& text) {
  speakWhenShown(label);
  label->setText(text);
  showAndSpeak(label);
}

void announce(QWidget* window, const QString& text) {
  static constexpr const char* kName = "announcement";
  auto* said = window->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly);
  if (!said) {
    // A point of the window with its text drawn in no colour: a reader hears it, nobody sees it.
    said = new QLabel(window);
    said->setObjectName(kName);
    said->setGeometry(0, 0, 1, 1);
    said->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = said->palette();
    palette.setColor(QPalette::WindowText, Qt::transparent);
    said->setPalette(palette);
  }
  // Hidden first, so that showing it again tells a reader it appeared.
  said->hide();
  say(said, text);
}

void showAndSpeak(QWidget* message) {
  const bool showing = message->isVisible();
  message->show();
  // Qt tells a screen reader when the message appears; a new text in one already showing is told
  // the same way, so that it is spoken too.
  if (showing && QAccessible::isActive()) {
    QAccessibleEvent appeared(message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
  }
}

}  // namespace ombrelle
