#include "assistive.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <vector>

#include "form.h"
#include "shapes.h"

namespace ombrelle {

namespace {

// A form or picture box: Qt's reading of a widget, with only the children a student sees.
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
  // A picture box keeps the role Qt gives its frame.
  if (className == QLatin1String("ombrelle::Canvas")) return new OfferingContainer(widget, QAccessible::Border);
  if (className == QLatin1String("ombrelle::Shape") || className == QLatin1String("ombrelle::LineShape"))
    return new ShapeReading(widget);
  return nullptr;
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
}

bool offeredToAssistiveTechnology(const QWidget* control) {
  if (qobject_cast<const Shape*>(control) || qobject_cast<const LineShape*>(control))
    return !control->accessibleName().isEmpty();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return !showsNothing(label);
  return true;
}

void nameDialogParts(QDialog* dialog) {
  for (QDialogButtonBox* row : dialog->findChildren<QDialogButtonBox*>()) {
    QStringList captions;
    for (QAbstractButton* button : row->buttons()) captions << button->text().remove('&');
    row->setAccessibleName(captions.join(" or "));
  }
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->text().isEmpty() && !label->pixmap().isNull() && label->accessibleName().isEmpty())
      label->setAccessibleName("information");
}

void showValue(QLabel* box, const QString& caption, const QString& value) {
  box->setText(value);
  box->setAccessibleName(value.trimmed().isEmpty() ? caption : caption + ' ' + value.trimmed());
}

}  // namespace ombrelle
