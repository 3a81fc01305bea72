#include "keyboard_focus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "canvas.h"
#include "program.h"
#include "timers.h"

namespace ombrelle {
namespace {

constexpr const char* kEndingProperty = "ombrelleEnding";
constexpr const char* kDiscardingProperty = "ombrelleDiscarding";
constexpr const char* kSavingProperty = "ombrelleSaving";
constexpr const char* kReadableProperty = "ombrelleReadable";  // its caption
constexpr const char* kWhenBlankProperty = "ombrelleWhenBlank";  // what it says while blank

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }
bool isOption(const QWidget* w) { return qobject_cast<const QRadioButton*>(w) != nullptr; }

// A control of this window that shows and can be used.
bool usable(const QWidget* w, const QWidget* window) {
  return w && w != window && w->window() == window && w->isVisible() && w->isEnabled();
}

// A control of this window that shows, can be used, and is no ending.
bool showing(const QWidget* w, const QWidget* window) { return usable(w, window) && !isEnding(w); }

// A control the focus may fall on by itself. Every option of a group can hold the focus, whatever
// Qt's own Tab flag on it says (Qt moves that flag to the option focused last).
bool eligible(const QWidget* w, const QWidget* window) {
  return showing(w, window) && (takesTab(w) || isOption(w));
}

// A readable label that says nothing now is no place to stop.
bool silentLabel(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && isReadable(label) && label->text().trimmed().isEmpty() &&
         label->property(kWhenBlankProperty).toString().isEmpty();
}

// A control Tab stops at by itself: a control inside another one (a spin box's field) is reached
// through that one.
bool tabStop(const QWidget* w) { return takesTab(w) && !w->focusProxy() && !silentLabel(w); }

// What hides what lies below it: a frame, a picture box (a message panel too) or a plain container
// of controls. Labels and shapes lie over controls in some designs without hiding them.
bool hidesWhatIsBelow(const QWidget* w) {
  return qobject_cast<const QGroupBox*>(w) || qobject_cast<const Canvas*>(w) ||
         (w->metaObject() == &QWidget::staticMetaObject && !w->children().isEmpty());
}

// Whether something shown above the control (later among its parent's children, so painted over
// it, or over a container that holds it) covers its middle: a student cannot see it.
bool covered(const QWidget* w, const QWidget* window) {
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

// Options of one group: one button group, or the auto-exclusive options of one parent.
const QObject* groupOf(const QRadioButton* option) {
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
void sortReading(std::vector<Place>& places) {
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

// An option's group as the keyboard enters it: its chosen option, else its first on the screen.
// Options a panel covers are passed by: the student cannot see them.
QWidget* groupEntry(QRadioButton* option, QWidget* window) {
  QList<QAbstractButton*> members;
  if (QButtonGroup* group = option->group()) members = group->buttons();
  else if (QWidget* parent = option->parentWidget(); parent && option->autoExclusive())
    for (QRadioButton* r : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (r->autoExclusive()) members.append(r);
  std::vector<Place> shown;
  for (QAbstractButton* m : members) {
    if (!showing(m, window) || covered(m, window)) continue;
    if (m->isChecked()) return m;
    shown.push_back({QRect(m->mapTo(window, QPoint(0, 0)), m->size()), {m}});
  }
  sortReading(shown);
  return shown.empty() ? option : shown.front().stops.front();
}

// The stops inside `container`, endings aside, in reading order: each group of options one stop at
// its entry, a frame's controls together in the frame's place. `keep` counts as showing though it
// may be hidden (the control that has just gone, to find what comes after it).
void collect(QWidget* container, QWidget* window, QWidget* keep, std::vector<QWidget*>& out) {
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

// The controls stated to read right after an anchor (readAfter), by anchor.
std::unordered_map<const QWidget*, std::vector<QPointer<QWidget>>>& statedReadings() {
  static std::unordered_map<const QWidget*, std::vector<QPointer<QWidget>>> readings;
  return readings;
}

// Moves the controls stated to read after an anchor that is a stop to right after it.
void placeStatedReadings(std::vector<QWidget*>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    auto stated = statedReadings().find(order[i]);
    if (stated == statedReadings().end()) continue;
    size_t next = i + 1;
    for (const QPointer<QWidget>& control : stated->second) {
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

// Every stop of the window in the screen's reading order, the column of endings last.
std::vector<QWidget*> readingOrder(QWidget* window, QWidget* keep = nullptr) {
  std::vector<QWidget*> order;
  collect(window, window, keep, order);
  placeStatedReadings(order);
  std::vector<Place> endings;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (isEnding(w) && (w == keep || (usable(w, window) && tabStop(w) && !covered(w, window))))
      endings.push_back({QRect(w->mapTo(window, QPoint(0, 0)), w->size()), {w}});
  sortReading(endings);
  for (const Place& place : endings) order.push_back(place.stops.front());
  return order;
}

// A box whose text the student reads or types: the focus is handed on to it only when a step has
// just shown results in it (see results()), never as the next step of the exercise.
bool typedInto(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit") ||
         w->inherits("ombrelle::Canvas") || isReadable(w);
}

// The text a step may show its results in: a picture box's lines or a readable label's text, a
// verdict or a quiz's marked answer too (spoken as it appears, and the place a second Return
// keeps). A message panel speaks for itself and is gone with the next step: the focus need not go
// there.
std::optional<QString> resultsText(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return isReadable(label) ? std::optional(label->text()) : std::nullopt;
  auto* box = qobject_cast<Canvas*>(w);
  if (!box || box->inherits("ombrelle::MessagePanel")) return std::nullopt;
  return box->readableText();
}

// The text of every place in these windows that a step may show results in.
using Texts = std::vector<std::pair<QPointer<QWidget>, QString>>;
void addTexts(QWidget* window, Texts& texts) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if (std::optional<QString> text = resultsText(w)) texts.emplace_back(w, *std::move(text));
}

// Whether a click on this control is a step: a command button or a picture that is clicked (a
// colony chosen). An option is a choice within a step; its group keeps the focus so that the
// arrow keys go on through it.
bool stepControl(const QWidget* w) {
  if (auto* picture = qobject_cast<const Canvas*>(w)) return picture->clickable();
  return qobject_cast<const QPushButton*>(w) != nullptr;
}

// Where the focus may be handed on to for a control: an option stands for its group's entry,
// another control for itself when Tab reaches it and it is clicked rather than typed into. Never a
// control that would discard or stop what a step showed.
QWidget* stopFor(QWidget* w, QWidget* window) {
  if (!showing(w, window) || isDiscarding(w)) return nullptr;
  if (auto* option = qobject_cast<QRadioButton*>(w)) return groupEntry(option, window);
  return takesTab(w) && !typedInto(w) ? w : nullptr;
}

// The controls the focus may be handed on to, in reading order from the control after `from` (the
// window: its first), round to the one before it.
std::vector<QWidget*> tabOrder(QWidget* window, QWidget* from = nullptr) {
  if (from == window) from = nullptr;
  std::vector<QWidget*> order = readingOrder(window, from);
  if (from) {
    auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end()) {
      std::rotate(order.begin(), at, order.end());
      order.erase(order.begin());
    }
  }
  std::vector<QWidget*> stops;
  for (QWidget* w : order)
    if (QWidget* stop = stopFor(w, window); stop && std::find(stops.begin(), stops.end(), stop) == stops.end())
      stops.push_back(stop);
  return stops;
}

// A control stands for itself; a frame for its first stop: the entry of its first group of
// options, else its first control.
QWidget* resolve(QWidget* target, QWidget* window) {
  if (!target || target->window() != window || !target->isVisible()) return nullptr;
  if (target->focusPolicy() != Qt::NoFocus || isOption(target)) return stopFor(target, window);
  for (QWidget* w : tabOrder(window))
    if (target->isAncestorOf(w)) return w;
  return nullptr;
}

// A place the focus may rest on after a step, where Return and Space do nothing: a readable label
// that says something, or a picture box that Tab reaches and no click acts on. Never a control.
bool readOnlyStop(QWidget* w, QWidget* window) {
  if (!showing(w, window) || !tabStop(w) || covered(w, window)) return false;
  if (auto* label = qobject_cast<QLabel*>(w)) return isReadable(label) && !silentLabel(label);
  if (auto* box = qobject_cast<Canvas*>(w)) return !box->clickable() && !box->inherits("ombrelle::MessagePanel");
  return false;
}

// What each control of a window shows, as far as a step can change it: its caption or text, an
// option's choice, a picture's drawing; with its window. Only controls that show are kept, and
// they are compared by address alone (one may be gone by the time they are).
struct ShownState {
  const QWidget* window;
  QString state;
};
using Shown = std::unordered_map<const QWidget*, ShownState>;
QString stateOf(const QWidget* w) {
  if (auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text() + (button->isChecked() ? QStringLiteral("\n(chosen)") : QString());
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  if (auto* box = qobject_cast<const Canvas*>(w)) return box->readableText() + '\n' + QString::number(box->drawings());
  return {};
}
void addShown(QWidget* window, Shown& shown) {
  if (!window->isVisible()) return;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible()) shown.emplace(w, ShownState{window, stateOf(w)});
}

class KeyboardFocus : public QObject {
 public:
  static KeyboardFocus* get() {
    static QPointer<KeyboardFocus> instance;
    if (!instance && qApp) {
      instance = new KeyboardFocus(qApp);
      qApp->installEventFilter(instance);
    }
    return instance;
  }

  void manage(QWidget* window) { entry(window).managed = true; }
  void setFirstFocus(QWidget* window, QWidget* control) { entry(window).firstFocus = control; }
  void focusAfterStep(QWidget* text) { declared_ = text; }

  // What the step that left the form itself holding the focus offered, once: where Tab goes first.
  QWidget* takeOffered(QWidget* window) {
    Window* s = managed(window);
    return s ? std::exchange(s->offered, nullptr).data() : nullptr;
  }

  QWidget* firstFocusOf(QWidget* window) {
    auto it = windows_.find(window);
    if (it != windows_.end())
      if (QWidget* first = resolve(it->second.firstFocus, window)) return first;
    const std::vector<QWidget*> order = tabOrder(window);
    return order.empty() ? nullptr : order.front();
  }

  double keysHeldForMs(QWidget* window) const {
    auto it = windows_.find(window);
    if (it == windows_.end()) return 0;
    return std::max(0.0, it->second.keysHeldUntilMs - sharedProgramClock()->nowMs());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (presses && keysHeldForMs(w->window()) > 0) return true;  // the second press of a double press
        if (event->type() == QEvent::KeyPress) {
          studentActs(w->window());
          if (presses) stepStarts(w);
        } else if (key == Qt::Key_Space) {
          stepStarts(w);  // Space clicks a button as it is let go
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        studentActs(w->window());
        stepStarts(w);  // a picture is clicked as the button goes down
        break;
      case QEvent::MouseButtonRelease: stepStarts(w); break;  // a command button as it comes up
      case QEvent::Paint:
        if (w->hasFocus() && isReadable(w)) return paintFocusedLabel(w, event);
        break;
      case QEvent::FocusIn: focusIn(w, static_cast<QFocusEvent*>(event)->reason()); break;
      case QEvent::Show:
        if (!event->spontaneous()) w->isWindow() ? windowShown(w) : controlShown(w);
        break;
      case QEvent::Hide:
        if (!event->spontaneous()) w->isWindow() ? windowHidden(w) : controlHidden(w);
        break;
      default: break;
    }
    return false;
  }

 private:
  // What is known of one top-level window.
  struct Window {
    bool managed = false;
    QPointer<QWidget> firstFocus;
    // The focused control went away outside a step; the focus is placed once the event loop is
    // back at `loopLevel`.
    bool pending = false;
    QPointer<QWidget> lostFrom;  // the control that held the focus then
    int loopLevel = 0;
    bool settleScheduled = false;
    // The form has just been shown, not by a step, with the focus on its first focus: once the
    // event loop is back, the focus goes on to results printed into it, if any.
    bool checkResults = false;
    QPointer<QWidget> placedAtShow;
    // The form itself holds the focus: where the student's first Tab goes.
    QPointer<QWidget> offered;
    // When the window was shown, and the window and control that had the focus then, and what
    // the opener's results said then.
    std::uint64_t shownAt = 0;
    QPointer<QWidget> opener;
    QPointer<QWidget> openerControl;
    Texts openerTexts;
    // A prompt or notice that a step opened takes no Return or Space until then (program time).
    double keysHeldUntilMs = 0;
  };

  // A button or a clickable picture pressed: the step runs until its handler has returned and the
  // event loop is back where the key or click came in (a prompt it asked through is over).
  struct Step {
    QPointer<QWidget> window;
    QPointer<QWidget> from;
    QPointer<QWidget> opener;  // of its window, where that is a second window
    Texts openerTexts;         // what the opener's results said when the second window showed
    int loopLevel = 0;
    std::uint64_t shownBefore = 0;  // windows shown later were shown by the step
  };

  using QObject::QObject;

  Window& entry(QWidget* window) {
    auto it = windows_.find(window);
    if (it != windows_.end()) return it->second;
    connect(window, &QObject::destroyed, this, [this, window] { windows_.erase(window); });
    return windows_[window];
  }
  Window* managed(QWidget* window) {
    auto it = windows_.find(window);
    return it != windows_.end() && it->second.managed ? &it->second : nullptr;
  }
  static bool ended() { return Program::get().ended(); }
  static int loopLevel() { return QThread::currentThread()->loopLevel(); }

  static void place(QWidget* w) { w->setFocus(Qt::OtherFocusReason); }

  // A key or a click starts what its handler will show: what every form shows then is what a
  // step's results differ from.
  void studentActs(QWidget* window) {
    if (Window* s = managed(window)) {
      if (window->focusWidget() != window) {
        s->pending = false;
        s->offered = nullptr;
      }
      shownTexts_.clear();
      shown_.clear();
      for (const auto& [w, state] : windows_) {
        if (!state.managed) continue;
        addTexts(w, shownTexts_);
        addShown(w, shown_);
      }
      textsTaken_ = true;
    }
  }

  // The first box or readable label in the window's reading order whose text differs from what
  // it said before the step (`before`: when the student last acted), and that says something.
  // None before the student's first key or click: what a form shows at the start is no step's
  // results.
  QWidget* results(QWidget* window, const Texts* before = nullptr) const {
    if (!textsTaken_) return nullptr;
    const Texts& then = before ? *before : shownTexts_;
    for (QWidget* w : readingOrder(window)) {
      const std::optional<QString> text = resultsText(w);
      if (!text || text->trimmed().isEmpty() || !showing(w, window)) continue;
      auto was = std::find_if(then.begin(), then.end(), [w](const auto& t) { return t.first == w; });
      if (was == then.end() || was->second != *text) return w;
    }
    return nullptr;
  }

  // Whether the control was hidden when the student last acted and shows now.
  bool appearedSinceActing(const QWidget* w) const { return textsTaken_ && !shown_.count(w); }

  // Whether the window shows just what it showed when the student last acted, every text, choice
  // and picture as it was.
  bool unchanged(QWidget* window) const {
    if (!textsTaken_) return false;
    Shown now;
    addShown(window, now);
    for (const auto& [w, shown] : now) {
      auto was = shown_.find(w);
      if (was == shown_.end() || was->second.state != shown.state) return false;
    }
    for (const auto& [w, shown] : shown_)
      if (shown.window == window && !now.count(w)) return false;
    return true;
  }

  void stepStarts(QWidget* w) {
    if (!stepControl(w) || !managed(w->window())) return;
    // The press and the release of one key or click are one step.
    if (!step_ || step_->from != w)
      step_ = Step{w->window(), w, entry(w->window()).opener, entry(w->window()).openerTexts, loopLevel(),
                   shownCount_};
    else
      step_->loopLevel = std::min(step_->loopLevel, loopLevel());
    scheduleStepDone();
  }

  void scheduleStepDone(int delayMs = 0) {
    if (stepScheduled_ && delayMs == 0) return;
    stepScheduled_ = true;
    QTimer::singleShot(delayMs, this, [this] { stepDone(); });
  }

  // Runs the look at the window once the event loop is back, once however often it is asked for
  // meanwhile; a delay (a handler still waits on a prompt) asks again later.
  void scheduleSettle(QWidget* window, int delayMs = 0) {
    Window& s = entry(window);
    if (s.settleScheduled && delayMs == 0) return;
    s.settleScheduled = true;
    QTimer::singleShot(delayMs, this, [this, p = QPointer<QWidget>(window)] {
      if (p) settle(p);
    });
  }

  // The step is over: the window it leaves the student in (the last form it showed, else its
  // own, else the one now active) gets the focus by the rule of afterStep.
  void stepDone() {
    stepScheduled_ = false;
    if (!step_) return;
    if (loopLevel() > step_->loopLevel) {  // the handler waits on a prompt
      scheduleStepDone(50);
      return;
    }
    const Step step = *std::exchange(step_, std::nullopt);
    if (ended()) return;
    QWidget* window = nullptr;
    std::uint64_t latest = step.shownBefore;
    for (const auto& [w, s] : windows_)
      if (s.shownAt > latest && w->isVisible()) {
        window = w;
        latest = s.shownAt;
      }
    // A dialog of its own that the step left open has the keyboard until it closes.
    if (window && !managed(window)) return;
    if (!window && step.window && step.window->isVisible()) window = step.window;
    // A second window the step closed leaves the student in the one that opened it.
    const Texts* changedSince = nullptr;
    if (!window && step.opener && step.opener->isVisible()) {
      window = step.opener;
      changedSince = &step.openerTexts;
    }
    if (!window) window = QApplication::activeWindow();
    if (!window || !managed(window)) return;
    if (!window->isActiveWindow()) window->activateWindow();
    afterStep(window, step.window == window ? step.from.data() : nullptr, changedSince);
  }

  // Where the focus goes after a step, in this order:
  // 1. after a save, the form holds it (a save shows nothing new);
  // 2. the first text, in reading order, that the step changed (or the one it declared);
  // 3. the first read-only text or picture that appeared;
  // 4. where the step changed nothing at all, it stays where the student had put it;
  // 5. else the form holds it, and Tab goes on from what appeared (else from `from`).
  // `changedSince`: where the step closed a second window, what its opener said as it opened.
  void afterStep(QWidget* window, QWidget* from, const Texts* changedSince = nullptr) {
    Window* s = managed(window);
    if (!s) return;
    s->pending = false;
    s->offered = nullptr;
    QWidget* declared = std::exchange(declared_, nullptr).data();
    if (from && isSaving(from)) {
      place(window);
      return;
    }
    QWidget* target = declared && readOnlyStop(declared, window) ? declared : results(window, changedSince);
    const std::vector<QWidget*> order = readingOrder(window);
    for (auto it = order.begin(); !target && it != order.end(); ++it)
      if (appearedSinceActing(*it) && readOnlyStop(*it, window)) target = *it;
    if (target) {
      place(target);
      return;
    }
    QWidget* now = window->focusWidget();
    if (from && unchanged(window)) {
      if ((!now || now == window) && eligible(from, window)) place(from);
      return;
    }
    place(window);
    // What appeared, the endings last (they may be all the step offered).
    for (QWidget* w : tabOrder(window))
      if (!s->offered && appearedSinceActing(w)) s->offered = w;
    for (QWidget* w : readingOrder(window))
      if (!s->offered && isEnding(w) && appearedSinceActing(w)) s->offered = w;
    if (!s->offered && from && from->window() == window) {
      const std::vector<QWidget*> next = tabOrder(window, from);
      if (!next.empty()) s->offered = next.front();
    }
    // Back from a second window: Tab goes first to what the student acted on here.
    if (!s->offered && !from && eligible(now, window)) s->offered = now;
  }

  // A readable label has no focus of its own to show: a dotted frame, as a box that has the focus.
  static bool paintFocusedLabel(QWidget* label, QEvent* paint) {
    static_cast<QObject*>(label)->event(paint);
    QPainter p(label);
    p.setPen(QPen(label->palette().highlight().color(), 1, Qt::DotLine));
    p.drawRect(label->rect().adjusted(0, 0, -1, -1));
    return true;
  }

  // The student moved the focus, by Tab (or an arrow key) or a click: that place is theirs, and no
  // control that appears later takes it away.
  void focusIn(QWidget* w, Qt::FocusReason reason) {
    switch (reason) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::MouseFocusReason:
      case Qt::ShortcutFocusReason: break;
      default: return;
    }
    // Qt may focus a control that its handler has just hidden; that is no place the student holds.
    if (!w->isVisible()) return;
    QWidget* window = w->window();
    if (Window* s = managed(window); s && w != window) s->pending = false;
  }

  void controlShown(QWidget* w) {
    QWidget* window = w->window();
    Window* s = managed(window);
    if (!s) return;
    // Only controls and what holds them can take the focus; shapes and labels come and go unseen.
    if (w->focusPolicy() == Qt::NoFocus && w->children().isEmpty()) return;
    // The form holds the focus: what appears later (a run that ends offers its next steps) is
    // where Tab goes first, and takes nothing from the student.
    if (!step_ && window->focusWidget() == window && !(s->offered && s->offered->isVisible()))
      for (QWidget* stop : tabOrder(window))
        if (stop == w || w->isAncestorOf(stop)) {
          s->offered = stop;
          break;
        }
  }

  void controlHidden(QWidget* w) {
    QWidget* window = w->window();
    Window* s = managed(window);
    // A window that is going takes its controls with it: the window's own hiding is seen to.
    if (!s || !window->isVisible()) return;
    QWidget* focused = window->focusWidget();
    if (!focused || (focused != w && !w->isAncestorOf(focused))) return;
    // The form holds the focus meanwhile: Qt would hand it on along the tab order (often to an
    // ending or the next button). A step places it when it is over; otherwise (a run that ended)
    // it is placed once the event loop is back.
    place(window);
    if (step_) return;
    if (!s->pending) {
      s->pending = true;
      s->lostFrom = focused;
      s->loopLevel = loopLevel();
    }
    scheduleSettle(window);
  }

  // After what hid the focused control outside a step (a run, a timer), or after a form was shown
  // not by a step: the focus goes as after a step, the student's last key being where it started.
  void settle(QWidget* window) {
    Window* s = managed(window);
    if (!s) return;
    s->settleScheduled = false;
    if ((!s->pending && !s->checkResults) || ended() || !window->isVisible() || step_) return;
    if (loopLevel() > s->loopLevel) {
      scheduleSettle(window, 50);
      return;
    }
    if (s->checkResults) {
      s->checkResults = false;
      // A form just shown keeps its first focus, unless what showed it printed results into it.
      QWidget* now = window->focusWidget();
      if (!s->pending) {
        if (now && now == s->placedAtShow)
          if (QWidget* shown = results(window); shown && shown != now) place(shown);
        return;
      }
    }
    if (window->focusWidget() != window) {  // the student has moved on meanwhile
      s->pending = false;
      return;
    }
    // The control the student acted on shows again (an option whose prompt was cancelled): the
    // student goes on from there, not from the start of its group.
    if (eligible(s->lostFrom, window)) {
      s->pending = false;
      place(s->lostFrom);
      return;
    }
    afterStep(window, nullptr);
  }

  void windowShown(QWidget* window) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return;
    Window& s = entry(window);
    s.shownAt = ++shownCount_;
    QWidget* opener = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    s.opener = opener != window ? opener : nullptr;
    s.openerControl = s.opener ? s.opener->focusWidget() : nullptr;
    s.openerTexts.clear();
    // A prompt or notice that a step opens holds back Return and Space for a moment, so that the
    // second press of a double press is not its answer. (A form's choosers are frames, which the
    // focus never lands on after a step.)
    s.keysHeldUntilMs = step_ && qobject_cast<QDialog*>(window) ? sharedProgramClock()->nowMs() + 500 : 0;
    if (!s.managed) return;
    // What a second window changes on its opener is its results, heard when the student is back.
    if (s.opener) addTexts(s.opener, s.openerTexts);
    s.pending = false;
    s.offered = nullptr;
    if (step_) {
      // The step places the focus here once it is over; meanwhile the form holds it.
      if (!eligible(window->focusWidget(), window)) place(window);
      return;
    }
    // A form shown other than by a step starts where its exercise begins, unless its Load handler
    // chose; with nothing but endings to offer, the form itself holds the focus.
    if (!eligible(window->focusWidget(), window)) {
      QWidget* first = firstFocusOf(window);
      place(first ? first : window);
      s.placedAtShow = window->focusWidget();
      s.checkResults = true;
      s.loopLevel = loopLevel();
      scheduleSettle(window);
    }
  }

  void windowHidden(QWidget* window) {
    auto it = windows_.find(window);
    if (it == windows_.end() || ended()) return;
    const Window& s = it->second;
    // A step that closed it places the focus in the window it leaves the student in.
    if (!s.opener || step_) return;
    // Once the hiding is over: the window that opened it is active again, its focus where it was,
    // or on what the second window changed there.
    QTimer::singleShot(0, this, [this, opener = s.opener, control = s.openerControl, shownAt = s.shownAt,
                                 texts = s.managed ? std::optional<Texts>(s.openerTexts) : std::nullopt] {
      returnTo(opener, control, shownAt, texts ? &*texts : nullptr);
    });
  }

  void returnTo(QWidget* opener, QWidget* control, std::uint64_t shownAt, const Texts* openerTexts) {
    if (!opener || ended() || !opener->isVisible() || step_) return;
    // A window shown after the one that closed has taken over (the next form of the program).
    for (const auto& [w, s] : windows_)
      if (w != opener && s.shownAt > shownAt && w->isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != opener) return;
    opener->activateWindow();
    Window* s = managed(opener);
    if (!s) return;
    if (s->pending) {
      scheduleSettle(opener);
      return;
    }
    if (QWidget* shown = openerTexts ? results(opener, openerTexts) : nullptr) {
      place(shown);
      return;
    }
    if (eligible(opener->focusWidget(), opener)) return;
    if (control && eligible(control, opener)) place(control);
    else if (QWidget* first = firstFocusOf(opener)) place(first);
  }

  std::unordered_map<QWidget*, Window> windows_;
  std::uint64_t shownCount_ = 0;
  std::optional<Step> step_;
  bool stepScheduled_ = false;
  QPointer<QWidget> declared_;
  // The text of every place a step may show results in, and what every control showed, as they
  // were when the student last acted.
  Texts shownTexts_;
  Shown shown_;
  bool textsTaken_ = false;
};

}  // namespace

void manageKeyboardFocus(QWidget* window) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->manage(window);
}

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
  label->setProperty(kReadableProperty, caption);
  label->setProperty(kWhenBlankProperty, whenBlank);
  label->setFocusPolicy(Qt::TabFocus);
  // Qt may have read the label as it was made, as a plain label: that reading goes, so that the
  // next one reads it as it is now.
  if (QAccessible::isActive())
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

void focusAfterStep(QWidget* text) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->focusAfterStep(text);
}

void readAfter(QWidget* anchor, std::initializer_list<QWidget*> controls) {
  auto& stated = statedReadings()[anchor];
  if (stated.empty()) QObject::connect(anchor, &QObject::destroyed, [anchor] { statedReadings().erase(anchor); });
  for (QWidget* control : controls) stated.emplace_back(control);
}

void setFirstFocus(QWidget* form, QWidget* control) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->setFirstFocus(form, control);
}

QWidget* firstFocusOf(QWidget* form) {
  KeyboardFocus* focus = KeyboardFocus::get();
  return focus ? focus->firstFocusOf(form) : nullptr;
}

std::vector<QWidget*> tabStops(QWidget* form) { return readingOrder(form); }

bool moveFocusInReadingOrder(QWidget* form, bool forward) {
  QWidget* focused = form->focusWidget();
  if (focused == form) focused = nullptr;
  // An option is found through its group's stop; any other control by its own place, even where
  // Tab would not stop at it.
  const std::vector<QWidget*> stops = readingOrder(form, focused && !isOption(focused) ? focused : nullptr);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  if (count == 0) return false;
  std::ptrdiff_t at = forward ? count - 1 : 0;  // from nothing: the first (or, going back, the last)
  KeyboardFocus* focus = KeyboardFocus::get();
  if (QWidget* offered = forward && !focused && focus ? focus->takeOffered(form) : nullptr;
      offered && std::find(stops.begin(), stops.end(), offered) != stops.end()) {
    offered->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (focused) {
    auto it = std::find_if(stops.begin(), stops.end(),
                           [&](QWidget* stop) { return stop == focused || sameGroup(stop, focused); });
    if (it != stops.end()) at = it - stops.begin();
  }
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    QWidget* next = stops[static_cast<size_t>(((forward ? at + step : at - step) % count + count) % count)];
    if (next == focused || sameGroup(next, focused)) continue;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return focused != nullptr;  // the only stop has the focus already
}

}  // namespace ombrelle
