#include "keyboard_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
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

namespace ombrelle {
namespace {

constexpr const char* kEndingProperty = "ombrelleEnding";
constexpr const char* kDiscardingProperty = "ombrelleDiscarding";
constexpr const char* kSavingProperty = "ombrelleSaving";
constexpr const char* kReadableProperty = "ombrelleReadable";  // its caption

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
  return label && isReadable(label) && label->text().trimmed().isEmpty();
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

// Every stop of the window in the screen's reading order, the column of endings last.
std::vector<QWidget*> readingOrder(QWidget* window, QWidget* keep = nullptr) {
  std::vector<QWidget*> order;
  collect(window, window, keep, order);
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress: {
        studentActs(w->window());
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) stepStarts(w);
        break;
      }
      case QEvent::KeyRelease:
        // Space clicks a button as it is let go.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) stepStarts(w);
        break;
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
    // Controls and frames shown since the student last pressed a key or a mouse button here: what
    // the handler that is running, or has just run, made appear.
    std::vector<QPointer<QWidget>> appeared;
    // The focused control went away; the focus is placed once the handler has returned.
    bool pending = false;
    QPointer<QWidget> lostFrom;  // the control that held the focus then
    int loopLevel = 0;           // the event loop the handler runs in
    bool settleScheduled = false;
    // The form has just been shown with the focus placed on its first focus: once the step that
    // showed it has run, the focus goes on to the results it printed there, if any.
    bool checkResults = false;
    QPointer<QWidget> placedAtShow;
    // The form holds the focus because the step showed nothing but endings: the first of them,
    // where the student's first Tab goes.
    QPointer<QWidget> offered;
    // When the window was shown, and the window and control that had the focus then, and what
    // the opener's results said then.
    std::uint64_t shownAt = 0;
    QPointer<QWidget> opener;
    QPointer<QWidget> openerControl;
    Texts openerTexts;
    // A command button the student has just clicked, which holds the focus still: once its
    // handler has returned, the focus goes on to what the step showed.
    QPointer<QWidget> stepFrom;
    int stepLevel = 0;
    bool stepScheduled = false;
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

  // A key or a click starts what its handler will show. While the form itself holds the focus
  // (nothing but endings showed), the focus still waits for a control to appear.
  void studentActs(QWidget* window) {
    if (Window* s = managed(window)) {
      s->appeared.clear();
      if (window->focusWidget() != window) {
        s->pending = false;
        s->offered = nullptr;
      }
      takeTexts();
    }
  }

  // What every form's results show as the student acts: a step's results are what differs after.
  void takeTexts() {
    shownTexts_.clear();
    for (const auto& [window, s] : windows_)
      if (s.managed) addTexts(window, shownTexts_);
    textsTaken_ = true;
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

  // A command button is clicked by a key or the mouse: once its handler has returned (and any
  // prompt it asked through), the step is looked at (stepDone).
  void stepStarts(QWidget* w) {
    if (!stepControl(w)) return;
    QWidget* window = w->window();
    Window* s = managed(window);
    if (!s) return;
    s->stepFrom = w;
    s->stepLevel = loopLevel();
    scheduleStepDone(window);
  }

  void scheduleStepDone(QWidget* window, int delayMs = 0) {
    scheduleOnce(window, &Window::stepScheduled, delayMs, &KeyboardFocus::stepDone);
  }

  // Runs the look at the window once the event loop is back, once however often it is asked for
  // meanwhile; a delay (a handler still waits on a prompt) asks again later.
  void scheduleOnce(QWidget* window, bool Window::*scheduled, int delayMs, void (KeyboardFocus::*look)(QWidget*)) {
    Window& s = entry(window);
    if (s.*scheduled && delayMs == 0) return;
    s.*scheduled = true;
    QTimer::singleShot(delayMs, this, [this, look, p = QPointer<QWidget>(window)] {
      if (p) (this->*look)(p);
    });
  }

  // After a step whose button stays and keeps the focus: the focus goes to the results it showed
  // (the first box or readable label whose text it changed), else to the chosen option (else the
  // first) of a frame of options that appeared, so that the student hears what the step did and a
  // second Return presses nothing. Where the button hid, settle() has the same rule; where the
  // handler put the focus somewhere itself, or showed nothing, the focus stays.
  void stepDone(QWidget* window) {
    Window* s = managed(window);
    if (!s) return;
    s->stepScheduled = false;
    if (loopLevel() > s->stepLevel) {  // the handler waits on a prompt
      scheduleStepDone(window, 50);
      return;
    }
    QWidget* from = std::exchange(s->stepFrom, nullptr).data();
    if (!from || s->pending || ended() || !window->isVisible()) return;
    if (window->focusWidget() != from || !eligible(from, window)) return;
    QWidget* target = results(window);
    if (!target)
      for (QWidget* w : tabOrder(window))
        if (isOption(w) && appeared(*s, w, window)) {
          target = w;
          break;
        }
    if (target && target != from) place(target);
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
    if (std::find(s->appeared.begin(), s->appeared.end(), w) == s->appeared.end()) s->appeared.emplace_back(w);
    if (s->pending) scheduleSettle(window);
  }

  void controlHidden(QWidget* w) {
    QWidget* window = w->window();
    Window* s = managed(window);
    // A window that is going takes its controls with it: the window's own hiding is seen to.
    if (!s || !window->isVisible()) return;
    QWidget* focused = window->focusWidget();
    if (!focused || (focused != w && !w->isAncestorOf(focused))) return;
    if (!s->pending) {
      s->pending = true;
      s->lostFrom = focused;
      s->loopLevel = loopLevel();
    }
    // The form holds the focus meanwhile: Qt would hand it on along the tab order (often to an
    // ending), and a control the handler then focuses is known to be its own choice.
    place(window);
    scheduleSettle(window);
  }

  void scheduleSettle(QWidget* window, int delayMs = 0) {
    scheduleOnce(window, &Window::settleScheduled, delayMs, &KeyboardFocus::settle);
  }

  // After the handler that hid the focused control: the focus goes to the first control of what
  // it showed, never to an ending.
  void settle(QWidget* window) {
    Window* s = managed(window);
    if (!s) return;
    s->settleScheduled = false;
    if ((!s->pending && !s->checkResults) || ended() || !window->isVisible()) return;
    // The handler waits on a prompt or a notice: what it shows after that counts too.
    if (loopLevel() > s->loopLevel) {
      scheduleSettle(window, 50);
      return;
    }
    QWidget* now = window->focusWidget();
    s->checkResults = false;
    if (!s->pending) {
      // A form just shown keeps its first focus, unless the step printed results into it.
      if (now && now == s->placedAtShow)
        if (QWidget* shown = results(window); shown && shown != now) place(shown);
      return;
    }
    const bool chosenByHandler = now && now != window && now != s->lostFrom && eligible(now, window);
    // The control the student acted on shows again (a prompt it opened was cancelled): the student
    // goes on from there, not from the start of its group or frame.
    QWidget* actedOn = eligible(s->lostFrom, window) ? s->lostFrom.data() : nullptr;
    QWidget* shown = chosenByHandler || actedOn ? nullptr : results(window);
    QWidget* target = chosenByHandler ? now : actedOn ? actedOn : shown ? shown : pick(window, *s);
    if (target) {
      if (target != now) place(target);
      s->pending = false;
      s->appeared.clear();
      return;
    }
    // Nothing but endings shows: the form holds the focus, so that Return presses nothing, until a
    // control appears. Tab goes first to what the step offered, not back to the top of the form.
    if (now != window) place(window);
    s->offered = nullptr;
    for (QWidget* w : readingOrder(window))
      if (appeared(*s, w, window)) {
        s->offered = w;
        break;
      }
  }

  // Whether the control, or a frame that holds it, appeared in the step.
  static bool appeared(const Window& s, QWidget* w, QWidget* window) {
    for (QWidget* a = w; a && a != window; a = a->parentWidget())
      if (std::find(s.appeared.begin(), s.appeared.end(), a) != s.appeared.end()) return true;
    return false;
  }

  // What the handler showed, among the controls in sight: a frame shown under a panel that covers
  // it is no step the student sees (the tab order leaves covered controls out).
  QWidget* pick(QWidget* window, const Window& s) {
    // The first group of options that appeared (its chosen option, else its first), else the
    // first button, else any other control that is clicked.
    QWidget *firstButton = nullptr, *firstOther = nullptr;
    for (QWidget* w : tabOrder(window)) {
      if (!appeared(s, w, window)) continue;
      if (isOption(w)) return w;
      if (qobject_cast<QAbstractButton*>(w)) {
        if (!firstButton) firstButton = w;
      } else if (!firstOther) {
        firstOther = w;
      }
    }
    if (firstButton) return firstButton;
    if (firstOther) return firstOther;
    // Nothing appeared. A save shows nothing new and leaves the results as they are: the form holds
    // the focus, so that Return pressed again presses nothing, whatever else the form offers.
    QWidget* lost = s.lostFrom;
    if (isSaving(lost)) return nullptr;
    // Otherwise where the form's exercise begins when that shows, else the next control after the
    // one that went, as Tab would go, but past the endings.
    if (QWidget* first = resolve(s.firstFocus, window); first && !covered(first, window)) return first;
    const std::vector<QWidget*> next = tabOrder(window, lost && lost->window() == window ? lost : nullptr);
    return next.empty() ? nullptr : next.front();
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
    if (!s.managed) return;
    // What a second window changes on its opener is its results, heard when the student is back.
    if (s.opener) addTexts(s.opener, s.openerTexts);
    s.appeared.clear();
    s.pending = false;
    s.offered = nullptr;
    // A newly shown form starts where its exercise begins, unless its Load handler chose; with
    // nothing but endings to offer, the form itself holds the focus.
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
    if (!s.opener) return;
    // Once the hiding is over: the window that opened it is active again, its focus where it was,
    // or on what the second window changed there.
    QTimer::singleShot(0, this, [this, opener = s.opener, control = s.openerControl, shownAt = s.shownAt,
                                 texts = s.managed ? std::optional<Texts>(s.openerTexts) : std::nullopt] {
      returnTo(opener, control, shownAt, texts ? &*texts : nullptr);
    });
  }

  void returnTo(QWidget* opener, QWidget* control, std::uint64_t shownAt, const Texts* openerTexts) {
    if (!opener || ended() || !opener->isVisible()) return;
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
  // The text of every place a step may show results in, as it was when the student last acted.
  Texts shownTexts_;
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

void markReadable(QLabel* label, const QString& caption) {
  label->setProperty(kReadableProperty, caption);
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
  const QString text = label->text().simplified();
  return caption.isEmpty() ? text : text.isEmpty() ? caption : caption + ' ' + text;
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
