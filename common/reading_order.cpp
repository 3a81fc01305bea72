#include "reading_order.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "canvas.h"

namespace ombrelle {
namespace {

constexpr const char* kEndingProperty = "ombrelleEnding";
constexpr const char* kDiscardingProperty = "ombrelleDiscarding";
constexpr const char* kSavingProperty = "ombrelleSaving";
constexpr const char* kReadableProperty = "ombrelleReadable";    // its caption
constexpr const char* kWhenBlankProperty = "ombrelleWhenBlank";  // what it says while blank
constexpr const char* kReadAfterName = "ombrelleReadAfter";

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// The controls stated to read right after an anchor (readAfter), kept with the anchor and gone
// with it.
struct ReadAfterNote : QObject {
  using QObject::QObject;
  std::vector<QPointer<QWidget>> controls;
};
ReadAfterNote* readAfterNote(const QWidget* anchor) {
  for (QObject* child : anchor->children())
    if (child->objectName() == QLatin1String(kReadAfterName)) return dynamic_cast<ReadAfterNote*>(child);
  return nullptr;
}

}  // namespace

namespace reading {

bool isOption(const QWidget* w) { return qobject_cast<const QRadioButton*>(w) != nullptr; }

// A readable label that says nothing now is no place to stop.
static bool silentLabel(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && isReadable(label) && label->text().trimmed().isEmpty() &&
         label->property(kWhenBlankProperty).toString().isEmpty();
}

// A control Tab stops at by itself: a control inside another one (a spin box's field) is reached
// through that one.
static bool tabStop(const QWidget* w) { return takesTab(w) && !w->focusProxy() && !silentLabel(w); }

// What hides what lies below it: a frame, a picture box (a message panel too) or a plain container
// of controls. Labels and shapes lie over controls in some designs without hiding them.
static bool hidesWhatIsBelow(const QWidget* w) {
  return qobject_cast<const QGroupBox*>(w) || qobject_cast<const Canvas*>(w) ||
         (w->metaObject() == &QWidget::staticMetaObject && !w->children().isEmpty());
}

// Whether something shown above the control (later among its parent's children, so painted over
// it, or over a container that holds it) covers its middle: a student cannot see it.
static bool covered(const QWidget* w, const QWidget* window) {
  QPoint at = w->rect().center();
  for (const QWidget* a = w; a != window && a->parentWidget(); a = a->parentWidget()) {
    at = a->mapToParent(at);
    const QObjectList& siblings = a->parentWidget()->children();
    for (auto it = siblings.begin() + siblings.indexOf(const_cast<QWidget*>(a)) + 1; it != siblings.end(); ++it) {
      auto* above = qobject_cast<QWidget*>(*it);
      if (above && !above->isWindow() && above->isVisible() && hidesWhatIsBelow(above) &&
          above->geometry().contains(at))
        return true;
    }
  }
  return false;
}

// What the focus may do at a control by itself, without the student's Tab: rest on a text or
// picture that is read (where Return and Space do nothing), or go to a control that acts. Nothing
// at all where the student cannot see or use it, or where it ends the program. The one test of what
// may take the focus; everything else asks it.
Role roleOf(const QWidget* w, const QWidget* window) {
  if (!w || w == window || w->window() != window || !w->isVisible() || !w->isEnabled() || isEnding(w) ||
      covered(w, window))
    return Role::None;
  if (auto* label = qobject_cast<const QLabel*>(w))
    return isReadable(label) && tabStop(label) ? Role::Text : Role::None;
  if (auto* box = qobject_cast<const Canvas*>(w)) {
    if (!tabStop(box) || box->inherits("ombrelle::MessagePanel")) return Role::None;
    return box->clickable() ? Role::Control : Role::Text;
  }
  // A box the student types into is reached by Tab alone.
  if (qobject_cast<const QLineEdit*>(w) || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit"))
    return Role::None;
  // Every option of a group can hold the focus, whatever Qt's own Tab flag on it says (Qt moves
  // that flag to the option focused last).
  return takesTab(w) || isOption(w) ? Role::Control : Role::None;
}

// Options of one group: one button group, or the auto-exclusive options of one parent.
static const QObject* groupOf(const QRadioButton* option) {
  if (QButtonGroup* group = option->group()) return group;
  return option->autoExclusive() ? static_cast<const QObject*>(option->parentWidget()) : option;
}
bool sameGroup(const QWidget* a, const QWidget* b) {
  auto* x = qobject_cast<const QRadioButton*>(a);
  auto* y = qobject_cast<const QRadioButton*>(b);
  return x && y && groupOf(x) == groupOf(y);
}

// One place in the reading order: a control, a group of options, or a frame with what it holds.
struct Place {
  QRect rect;  // in the coordinates of the container that holds it
  std::vector<QWidget*> stops;
};

// Top to bottom, left to right. Places whose tops lie within half a height (the smaller one) of
// the first place of a row read as that row, so that controls a few pixels apart in height still
// read left to right, while a tall panel does not take in everything beside it.
static void sortReading(std::vector<Place>& places) {
  auto above = [](const Place& a, const Place& b) {
    return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
  };
  auto leftOf = [](const Place& a, const Place& b) { return a.rect.left() < b.rect.left(); };
  std::stable_sort(places.begin(), places.end(), above);
  for (size_t row = 0; row < places.size();) {
    const QRect head = places[row].rect;
    size_t end = row + 1;
    while (end < places.size() &&
           places[end].rect.top() - head.top() <= std::min(head.height(), places[end].rect.height()) / 2)
      ++end;
    const auto first = places.begin() + static_cast<std::ptrdiff_t>(row);
    std::stable_sort(first, first + static_cast<std::ptrdiff_t>(end - row), leftOf);
    row = end;
  }
}

// The options of an option's group, in the order they were made.
static QList<QAbstractButton*> groupMembers(QRadioButton* option) {
  QList<QAbstractButton*> members;
  if (QButtonGroup* group = option->group()) members = group->buttons();
  else if (QWidget* parent = option->parentWidget(); parent && option->autoExclusive())
    for (QRadioButton* r : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (r->autoExclusive()) members.append(r);
  return members;
}

// The options of a group that the student can see, in the screen's reading order.
static std::vector<QRadioButton*> visibleOptions(QRadioButton* option, QWidget* window) {
  std::vector<Place> shown;
  for (QAbstractButton* m : groupMembers(option))
    if (roleOf(m, window) == Role::Control) shown.push_back({QRect(m->mapTo(window, QPoint(0, 0)), m->size()), {m}});
  sortReading(shown);
  std::vector<QRadioButton*> options;
  for (const Place& p : shown) options.push_back(static_cast<QRadioButton*>(p.stops.front()));
  return options;
}

// An option's group as the keyboard enters it: its chosen option, else its first on the screen.
QWidget* groupEntry(QRadioButton* option, QWidget* window) {
  const std::vector<QRadioButton*> options = visibleOptions(option, window);
  for (QRadioButton* o : options)
    if (o->isChecked()) return o;
  return options.empty() ? option : options.front();
}

// Moves the controls stated to read after an anchor that is a stop to right after it.
static void placeStatedReadings(std::vector<QWidget*>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    const ReadAfterNote* stated = readAfterNote(order[i]);
    if (!stated) continue;
    size_t next = i + 1;
    for (const QPointer<QWidget>& control : stated->controls) {
      auto at = std::find(order.begin(), order.end(), control.data());
      if (!control || control == order[i] || at == order.end()) continue;
      const auto from = static_cast<size_t>(at - order.begin());
      order.erase(at);
      if (from < i) --i;
      if (from < next) --next;
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(next++), control);
    }
  }
}

// The stops inside `container`, endings aside, in reading order: each group of options one stop at
// its entry, a frame's controls together in the frame's place. `keep` counts as showing though it
// may be hidden (the control that has just gone, to find what comes after it).
static void collect(QWidget* container, QWidget* window, QWidget* keep, std::vector<QWidget*>& out) {
  std::vector<Place> places;
  std::vector<std::pair<const QObject*, size_t>> groups;  // a group's place among `places`
  for (QObject* child : container->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || isEnding(w)) continue;
    const bool kept = keep && (w == keep || w->isAncestorOf(keep));
    if (!kept && !(w->isVisible() && w->isEnabled())) continue;
    if (auto* option = qobject_cast<QRadioButton*>(w); option && w != keep) {
      if (covered(option, window)) continue;
      const QObject* group = groupOf(option);
      auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
      if (at == groups.end()) {
        groups.emplace_back(group, places.size());
        places.push_back({w->geometry(), {groupEntry(option, window)}});
      } else {
        places[at->second].rect |= w->geometry();
      }
      continue;
    }
    Place place{w->geometry(), {}};
    if (w == keep || (tabStop(w) && !covered(w, window))) place.stops.push_back(w);
    collect(w, window, keep, place.stops);
    if (!place.stops.empty()) places.push_back(std::move(place));
  }
  sortReading(places);
  for (const Place& place : places)
    for (QWidget* stop : place.stops)
      if (std::find(out.begin(), out.end(), stop) == out.end()) out.push_back(stop);
}

// Every stop of the window in the screen's reading order, the column of endings last.
std::vector<QWidget*> readingOrder(QWidget* window, QWidget* keep) {
  std::vector<QWidget*> order;
  collect(window, window, keep, order);
  placeStatedReadings(order);
  std::vector<Place> endings;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (isEnding(w) && (w == keep || (w->window() == window && w->isVisible() && w->isEnabled() && tabStop(w) &&
                                      !covered(w, window))))
      endings.push_back({QRect(w->mapTo(window, QPoint(0, 0)), w->size()), {w}});
  sortReading(endings);
  for (const Place& place : endings) order.push_back(place.stops.front());
  return order;
}

// Where the focus may be handed on to for a control, as the next step: an option stands for its
// group's entry, another control for itself. Never a control that discards or stops what a step
// showed, nor a text.
QWidget* controlFor(QWidget* w, QWidget* window) {
  if (roleOf(w, window) != Role::Control || isDiscarding(w)) return nullptr;
  if (auto* option = qobject_cast<QRadioButton*>(w)) return groupEntry(option, window);
  return w;
}

// The controls the focus may be handed on to, in reading order from the control after `from` (the
// window: its first), round to the one before it.
std::vector<QWidget*> controlsInOrder(QWidget* window, QWidget* from) {
  if (from == window) from = nullptr;
  std::vector<QWidget*> order = readingOrder(window, from);
  if (from) {
    auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end()) {
      std::rotate(order.begin(), at, order.end());
      order.erase(order.begin());
    }
  }
  std::vector<QWidget*> controls;
  for (QWidget* w : order)
    if (QWidget* c = controlFor(w, window); c && std::find(controls.begin(), controls.end(), c) == controls.end())
      controls.push_back(c);
  return controls;
}

// A control stands for itself; a frame for its first control: the entry of its first group of
// options, else its first control.
QWidget* resolve(QWidget* target, QWidget* window) {
  if (!target || target->window() != window || !target->isVisible()) return nullptr;
  if (target->focusPolicy() != Qt::NoFocus || isOption(target)) return controlFor(target, window);
  for (QWidget* w : controlsInOrder(window))
    if (target->isAncestorOf(w)) return w;
  return nullptr;
}

bool statedToReadAfter(const QWidget* anchor, const QWidget* control) {
  const ReadAfterNote* stated = anchor ? readAfterNote(anchor) : nullptr;
  return stated && std::find(stated->controls.begin(), stated->controls.end(), control) != stated->controls.end();
}

}  // namespace reading

void markEnding(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls)
    if (control) control->setProperty(kEndingProperty, true);
}

bool isEnding(const QWidget* control) { return control && control->property(kEndingProperty).toBool(); }

void markDiscarding(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls)
    if (control) control->setProperty(kDiscardingProperty, true);
}

bool isDiscarding(const QWidget* control) { return control && control->property(kDiscardingProperty).toBool(); }

void markSaving(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls)
    if (control) control->setProperty(kSavingProperty, true);
}

bool isSaving(const QWidget* control) { return control && control->property(kSavingProperty).toBool(); }

void markReadable(QLabel* label, const QString& caption, const QString& whenBlank) {
  const bool marked = isReadable(label);
  label->setProperty(kReadableProperty, caption);
  label->setProperty(kWhenBlankProperty, whenBlank);
  // Marked again (its caption changes): a screen reader keeps the reading it holds of it.
  if (marked) return;
  label->setFocusPolicy(Qt::TabFocus);
  // Qt may have read the label as it was made, as a plain label (also before a screen reader came):
  // that reading goes, so that the next one reads it as it is now.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool isReadable(const QWidget* control) {
  return qobject_cast<const QLabel*>(control) && control->property(kReadableProperty).isValid();
}

QString readableName(const QLabel* label) {
  const QString caption = label->property(kReadableProperty).toString().simplified();
  QString text = label->text().simplified();
  if (text.isEmpty()) text = label->property(kWhenBlankProperty).toString();
  return caption.isEmpty() ? text : text.isEmpty() ? caption : caption + ' ' + text;
}

void readAfter(QWidget* anchor, std::initializer_list<QWidget*> controls) {
  ReadAfterNote* stated = readAfterNote(anchor);
  if (!stated) {
    stated = new ReadAfterNote(anchor);
    stated->setObjectName(QLatin1String(kReadAfterName));
  }
  for (QWidget* control : controls) stated->controls.emplace_back(control);
}

std::vector<QWidget*> tabStops(QWidget* form) { return reading::readingOrder(form); }

std::vector<QRadioButton*> optionsInReadingOrder(QRadioButton* option) {
  // A form makes a group's options in the order its student reads them (a list wrapped into
  // columns column by column, a table of charges row by row), whatever their places on the screen.
  QWidget* window = option->window();
  std::vector<QRadioButton*> options;
  for (QAbstractButton* m : reading::groupMembers(option))
    if (reading::roleOf(m, window) == reading::Role::Control) options.push_back(static_cast<QRadioButton*>(m));
  return options;
}

}  // namespace ombrelle
