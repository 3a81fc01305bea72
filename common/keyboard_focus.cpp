#include "keyboard_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "canvas.h"
#include "timers.h"

namespace ombrelle {
namespace {

using namespace reading;

// How long a prompt or notice that the student's key or click opened holds back Return and Space.
constexpr double kKeysHeldMs = 500;

bool pressKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

// Whether a click on this control is a step: a command button or a picture that is clicked (a
// colony chosen). An option is a choice within a step; its group keeps the focus so that the
// arrow keys go on through it.
bool stepControl(const QWidget* w) {
  if (auto* picture = qobject_cast<const Canvas*>(w)) return picture->clickable();
  return qobject_cast<const QPushButton*>(w) != nullptr;
}

// What one control shows, as far as a step can change it.
struct Shown {
  const QWidget* window = nullptr;
  bool visible = false;
  QString text;                  // a caption, a label's or a box's text; a chosen option is marked
  std::uint64_t drawings = 0;    // how often a picture box was drawn on
  bool blank = false;            // a picture box with nothing drawn since it was cleared
  bool resultText = false;       // its text is a result: a readable label, a box of text
  bool resultPicture = false;    // a picture box that shows a result
  bool message = false;          // a message panel (a refusal)
};

// A message panel speaks for itself and is gone with the next step: it is no result.
bool isMessage(const QWidget* w) { return w->inherits("ombrelle::MessagePanel"); }

Shown shownBy(const QWidget* w, const QWidget* window) {
  Shown s;
  s.window = window;
  s.visible = w->isVisible();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    s.text = button->text() + (button->isChecked() ? QStringLiteral("\n(chosen)") : QString());
  } else if (auto* label = qobject_cast<const QLabel*>(w)) {
    s.text = label->text();
    s.resultText = isReadable(label);
  } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    s.text = edit->text();
  } else if (auto* box = qobject_cast<const Canvas*>(w)) {
    const bool message = isMessage(box);
    s.text = box->readableText();
    s.drawings = box->drawings();
    s.blank = box->blank();
    s.resultText = !message;
    s.resultPicture = !message && box->showsAResult();
    s.message = message;
  }
  return s;
}

// What the controls of some windows showed at one moment, hidden ones too (a heading that shows
// again saying what it said is no result), by address alone (one may be gone by the time they are
// compared).
struct Snapshot {
  bool taken = false;
  std::unordered_map<const QWidget*, Shown> controls;
  std::vector<const QWidget*> windows;  // those that showed

  void add(QWidget* window) {
    taken = true;
    if (!window->isVisible()) return;
    windows.push_back(window);
    for (QWidget* w : window->findChildren<QWidget*>()) controls.emplace(w, shownBy(w, window));
  }
  bool showedWindow(const QWidget* window) const {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
  }
  const Shown* find(const QWidget* w) const {
    auto it = controls.find(w);
    return it == controls.end() ? nullptr : &it->second;
  }
  bool showed(const QWidget* w) const {
    const Shown* was = find(w);
    return was && was->visible;
  }

  // Whether the window shows just what it showed then, every text, choice and picture as it was.
  bool unchangedIn(QWidget* window) const {
    if (!taken) return false;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
      const Shown* was = find(w);
      const bool visible = w->isVisible();
      if (!visible && !(was && was->visible)) continue;
      if (!was || was->visible != visible) return false;
      const Shown now = shownBy(w, window);
      if (was->text != now.text || was->drawings != now.drawings) return false;
    }
    // A control that showed then and is gone now (compared by address: it may be deleted).
    for (const auto& [w, shown] : controls)
      if (shown.window == window && shown.visible && !children.contains(const_cast<QWidget*>(w))) return false;
    return true;
  }
};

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
  // Only a step's handler declares: a click from code or an accessible action begins no step, and
  // what it declared must not be taken by the student's next step.
  void focusAfterStep(QWidget* text) { declared_ = step_ ? text : nullptr; }
  void runEnded(QWidget* text) {
    QWidget* window = text->window();
    Window* s = managed(window);
    if (!s || !running_ || step_ || !text->isVisible()) return;
    QWidget* now = window->focusWidget();
    // The student's own place, also where they went away and came back to where the step put it.
    if (now && now != window && (now != s->restingAt || s->studentMoved)) return;
    place(text);
    s->restingAt = text;
    s->studentMoved = false;
  }
  void promptAsked() {
    if (step_) step_->asked = true;
  }
  void setRunning(bool running) {
    running_ = running;
    if (!running) step_.reset();
  }

  // A button or picture was clicked: the step begins where the student's own key or click did it.
  void clicked(QWidget* w) {
    if (!input_ || (input_ != w && !w->isAncestorOf(input_))) return;
    if (!running_ || !stepControl(w) || !managed(w->window())) return;
    Window& s = entry(w->window());
    step_ = Step{w->window(), w, s.opener, s.openerControl, s.openerBefore, loopLevel(), shownCount_, false};
    scheduleStepEnd();
  }

  QWidget* firstFocusOf(QWidget* window) {
    auto it = windows_.find(window);
    if (it != windows_.end())
      if (QWidget* first = resolve(it->second.firstFocus, window)) return first;
    const std::vector<QWidget*> order = controlsInOrder(window);
    return order.empty() ? nullptr : order.front();
  }

  // Where the next Tab goes from where a step left the focus, when the student is still there: on
  // through the texts on the way to what the step offered, passing the controls between, then to
  // what it offered. On the way to what appeared, every text is read; on the way to the next
  // question, the texts the step changed, and those after the question it answered (the value
  // beside the next button), but not the questions still to come. What else the step changed or
  // drew, and a refusal it showed, is read on the way too, round past the last stop where it
  // stands before the focus. Each is read once. nullptr: Tab as ever.
  QWidget* nextAfterStep(QWidget* window, QWidget* focused, const std::vector<QWidget*>& stops) {
    Window* s = managed(window);
    if (!s || (focused ? focused : window) != s->restingAt) return nullptr;
    auto among = [](const std::vector<QPointer<QWidget>>& list, QWidget* w) {
      return std::find(list.begin(), list.end(), w) != list.end();
    };
    QWidget* offered = std::exchange(s->offered, nullptr);
    auto to = std::find(stops.begin(), stops.end(), offered);
    if (to == stops.end()) offered = nullptr;
    auto unread = [&](QWidget* w) { return w != offered && w != s->restingAt && !among(s->read, w); };
    auto readOn = [&](QWidget* next, bool round = false) {
      s->offered = offered;
      s->restingAt = next;
      s->read.emplace_back(next);
      s->readRound = round;
      return next;
    };
    const auto at = std::find(stops.begin(), stops.end(), focused);
    // The next of what else the step changed or drew, from after the focus round past the last stop.
    auto roundOn = [&]() -> QWidget* {
      const auto n = static_cast<std::ptrdiff_t>(stops.size());
      const std::ptrdiff_t from = at == stops.end() ? n - 1 : at - stops.begin();
      for (std::ptrdiff_t k = 1; k <= n; ++k)
        if (QWidget* w = stops[static_cast<size_t>((from + k) % n)]; among(s->alsoRead, w) && unread(w)) return w;
      return nullptr;
    };
    // From the form itself there is no way to read along: what else the step showed (a refusal),
    // then straight to what was offered.
    if (!focused || at == stops.end()) {
      if (QWidget* w = roundOn()) return readOn(w, true);
      return offered;
    }
    // Right after where the focus is: a text the step changed (round past the last stop too), a
    // control it offered, or one stated to be read there, once what else it changed has been read.
    QWidget* next = at + 1 != stops.end() ? *(at + 1) : stops.front();
    if (next != offered) {
      if (((offered && among(s->readOn, next)) || among(s->alsoRead, next)) && unread(next)) return readOn(next);
      if (offered && !s->readRound && (among(s->offers, next) || statedToReadAfter(focused, next)) && !roundOn())
        return next;
    }
    if (offered && to > at) {
      auto readAll = at + 1;
      if (s->readAllFrom) {
        const auto from = std::find(stops.begin(), stops.end(), s->readAllFrom.data());
        readAll = std::max(readAll, std::min(from, to));
      }
      for (auto it = at + 1; it != to; ++it)
        if (unread(*it) && (among(s->alsoRead, *it) ||
                            (roleOf(*it, window) == Role::Text && (among(s->readOn, *it) || it >= readAll))))
          return readOn(*it);
    }
    if (QWidget* w = roundOn()) return readOn(w, true);
    // The reading is over: Tab goes as ever from here on.
    s->alsoRead.clear();
    const bool wentRound = std::exchange(s->readRound, false);
    // Nothing offered, and the focus went round to what stood before: on from where the step put
    // it, past what has been read.
    if (!offered && wentRound && !s->read.empty()) {
      const auto n = static_cast<std::ptrdiff_t>(stops.size());
      const auto origin = std::find(stops.begin(), stops.end(), s->read.front().data());
      const std::ptrdiff_t from = origin == stops.end() ? n - 1 : origin - stops.begin();
      for (std::ptrdiff_t k = 1; k <= n; ++k)
        if (QWidget* w = stops[static_cast<size_t>((from + k) % n)]; !among(s->read, w)) return w;
    }
    return offered;
  }

  double keysHeldForMs(QWidget* window) const {
    auto it = windows_.find(window);
    if (it == windows_.end()) return 0;
    return std::max(0.0, it->second.keysHeldUntilMs - sharedProgramClock()->nowMs());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The second click of a double click whose first pressed something presses nothing, wherever
    // it lands: on what the first click's step brought up under the pointer (the next prompt's OK,
    // the next form's button), or on the same button again. It is seen first by the window it
    // comes to, before a control there takes the focus for it.
    if (event->type() == QEvent::MouseButtonDblClick && firstClickPressed_) return true;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return keyEvent(w, static_cast<QKeyEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        endStepBeforeInput();
        studentInputAt(loopLevel());
        studentActs(w->window());
        firstClickPressed_ = pressable(w);
        inputAt(w);
        break;
      case QEvent::MouseButtonRelease:
        studentInputAt(loopLevel());
        inputAt(w);
        break;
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
    // When the window was shown, the window and control that had the focus then, and what that
    // window showed then (a second window's results are what it changes there).
    std::uint64_t shownAt = 0;
    QPointer<QWidget> opener;
    QPointer<QWidget> openerControl;
    Snapshot openerBefore;
    // A prompt or notice that the student's key or click opened takes no Return or Space until
    // then (program time).
    double keysHeldUntilMs = 0;
    // Where a step left the focus (the form itself, or a text); the texts it changed, which Tab
    // reads on through from there; what it offered (the controls that appeared) and the control
    // the first Tab past those texts goes to.
    QPointer<QWidget> restingAt;
    std::vector<QPointer<QWidget>> readOn;
    std::vector<QPointer<QWidget>> offers;
    // What else the step changed or drew, and a refusal it showed, read before what it offered
    // wherever it stands; and what Tab has read since the step, once each, from where the step put
    // the focus on.
    std::vector<QPointer<QWidget>> alsoRead;
    std::vector<QPointer<QWidget>> read;
    bool readRound = false;  // the last read was reached round, not as the next stop
    QPointer<QWidget> offered;
    // Where the offered control is the next question: the stop after the question answered, from
    // which on every text on the way is read (before it, only the texts the step changed).
    QPointer<QWidget> readAllFrom;
    // Whether the student has moved the focus (Tab, a click, an arrow) since a step placed it.
    bool studentMoved = false;
    // The last step's control here: the question a chooser that closes with its frame answered.
    QPointer<QWidget> lastStep;
    // Outside a step, the focus is to be placed once the event loop is back at `settleLevel`: the
    // control that held it went (`lost`: that control), or the form was just shown (`shown`: the
    // control its first focus put the focus on).
    enum class Settle { None, Lost, Shown } settle = Settle::None;
    QPointer<QWidget> settleFrom;
    int settleLevel = 0;
    bool settleScheduled = false;
  };

  // A button or a clickable picture pressed. It ends once its handler has returned and the event
  // loop is back where the key or click came in: any prompt it asked through has closed.
  struct Step {
    QPointer<QWidget> window;
    QPointer<QWidget> from;
    QPointer<QWidget> opener;         // of its window, where that is a second window
    QPointer<QWidget> openerControl;  // the control that opened it
    Snapshot openerBefore;            // what the opener showed when the second window showed
    int loopLevel = 0;
    std::uint64_t shownBefore = 0;  // windows shown later were shown by the step
    bool asked = false;             // it asked through a prompt, notice or chooser
  };

  using QObject::QObject;

  Window& entry(QWidget* window) {
    auto it = windows_.find(window);
    if (it != windows_.end()) return it->second;
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    connect(window, &QObject::destroyed, this, [this, window, dialog] {
      windows_.erase(window);
      if (dialog) dialogClosed();  // a prompt's window goes as its handler goes on
    });
    return windows_[window];
  }
  Window* managed(QWidget* window) {
    auto it = windows_.find(window);
    return it != windows_.end() && it->second.managed ? &it->second : nullptr;
  }
  static int loopLevel() { return QThread::currentThread()->loopLevel(); }
  // Nothing takes the focus from a button that a key or the mouse button holds down: it would
  // come up having clicked nothing.
  static void place(QWidget* w) {
    auto* held = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (held && held != w && held->isDown()) return;
    w->setFocus(Qt::OtherFocusReason);
  }

  bool keyEvent(QWidget* w, QKeyEvent* key) {
    const bool presses = pressKey(key->key());
    if (presses && keysHeldForMs(w->window()) > 0) return true;  // the second press of a double press
    if (key->type() == QEvent::KeyRelease) {
      // Space clicks a button as it comes up: a step may begin here. Nothing else happens between
      // a key's press and its release, so the button it went down on is still the focused one.
      studentInputAt(loopLevel());
      inputAt(w);
      return false;
    }
    // A handler still waits on its prompt, which has closed: its button has the focus back for a
    // moment, and no key may press it again.
    if (presses && step_ && loopLevel() > step_->loopLevel && !QApplication::activeModalWidget() &&
        w->window() == step_->window)
      return true;
    if (QWidget* window = endStepBeforeInput()) {
      // The key goes where the step's end has put the focus (a window it opened may not be
      // active yet).
      QWidget* now = window->focusWidget() ? window->focusWidget() : window;
      if (now != w && !w->isAncestorOf(now)) {
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(now, &again);
        return true;
      }
    }
    studentInputAt(loopLevel());
    studentActs(w->window());
    inputAt(w);
    return false;
  }

  // The student's key or click is on its way to `w`: a button or picture that it clicks begins a
  // step (stepClicked). A click made by a handler's own code while no input is on its way is none.
  void inputAt(QWidget* w) {
    input_ = w;
    // Posted as the input comes in, so it runs once the input's delivery is over, and any click
    // that the input made has been seen.
    QTimer::singleShot(0, this, [this, seen = ++inputsSeen_] {
      if (seen == inputsSeen_) input_ = nullptr;
    });
  }

  // Whether a click here presses something: a button or an option, or a clickable picture.
  static bool pressable(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
      if (stepControl(w) || qobject_cast<QAbstractButton*>(w)) return true;
    return false;
  }

  // A step whose handler has returned but whose end has not come yet ends now, before the next key
  // or click acts: the window it left the student in, where one did.
  QWidget* endStepBeforeInput() {
    if (!step_ || loopLevel() > step_->loopLevel) return nullptr;
    return stepEnds();
  }

  // A key or a click starts what its handler will show: what every form shows then is what a
  // step's results differ from.
  void studentActs(QWidget* window) {
    if (!managed(window)) return;
    before_ = Snapshot{};
    for (const auto& [w, state] : windows_)
      if (state.managed) before_.add(w);
  }

  // The step's end is looked at once the event loop is back: at once, or when a prompt it asked
  // through has closed. Posted as the click comes in, so it runs before anything that the
  // handler itself defers (a settle after a control it hid, a window's return), and after the
  // input's own end (inputAt, studentInputAt), which were posted as the input came in.
  void scheduleStepEnd() {
    QTimer::singleShot(0, this, [this] {
      if (step_ && loopLevel() <= step_->loopLevel) stepEnds();
    });
  }

  // The step is over: the window it leaves the student in (the last form it showed, else its
  // own, else the one now active) gets the focus by the rule of afterStep. That window, where
  // there is one to look after.
  QWidget* stepEnds() {
    const Step step = *std::exchange(step_, std::nullopt);
    if (!running_) return nullptr;
    QWidget* window = nullptr;
    std::uint64_t latest = step.shownBefore;
    for (const auto& [w, s] : windows_)
      if (s.shownAt > latest && w->isVisible()) {
        window = w;
        latest = s.shownAt;
      }
    // A dialog of its own that the step left open has the keyboard until it closes.
    if (window && !managed(window)) return nullptr;
    if (!window && step.window && step.window->isVisible()) window = step.window;
    // A second window the step closed leaves the student in the one that opened it, where the
    // student acted on the control that opened it.
    if (!window && step.opener && step.opener->isVisible()) {
      window = step.opener;
      if (!window->isActiveWindow()) window->activateWindow();
      afterStep(window, step.openerControl, false, &step.openerBefore);
      return window;
    }
    if (!window) window = QApplication::activeWindow();
    if (!window || !managed(window)) return nullptr;
    if (!window->isActiveWindow()) window->activateWindow();
    QWidget* acted = step.window == window ? step.from.data() : nullptr;
    afterStep(window, acted, acted && !step.asked);
    if (acted) entry(window).lastStep = acted;
    return window;
  }

  // The first control, in reading order, that the step changed by the test given, and that says
  // or shows something. None before the student's first key or click: what a form shows at the
  // start is no step's results.
  template <typename Changed>
  QWidget* firstChanged(QWidget* window, const Snapshot& then, Changed changed) const {
    if (!then.taken) return nullptr;
    for (QWidget* w : readingOrder(window)) {
      if (roleOf(w, window) != Role::Text) continue;
      const Shown now = shownBy(w, window);
      if (changed(now, then.find(w))) return w;
    }
    return nullptr;
  }
  // The first text that says something and that differs from what it said then.
  static bool textChanged(const Shown& now, const Shown* was) {
    return now.resultText && !now.text.trimmed().isEmpty() && (!was || was->text != now.text);
  }
  QWidget* changedText(QWidget* window, const Snapshot& then) const { return firstChanged(window, then, textChanged); }
  static bool textChangedAt(QWidget* w, QWidget* window, const Snapshot& then) {
    return then.taken && textChanged(shownBy(w, window), then.find(w));
  }
  // The first picture showing a result that was drawn on since then.
  static bool pictureDrawn(const Shown& now, const Shown* was) {
    return now.resultPicture && !now.blank && was && was->drawings != now.drawings;
  }
  QWidget* redrawnPicture(QWidget* window, const Snapshot& then) const {
    return firstChanged(window, then, pictureDrawn);
  }
  // Whether the step changed the text, drew on the picture (a result), or showed a message (the
  // same one again too), in a window that showed when the student acted (all of a form that has
  // just opened is new).
  static bool changedOrDrawn(QWidget* w, QWidget* window, const Snapshot& then) {
    if (!then.showedWindow(window)) return false;
    const Shown now = shownBy(w, window);
    const Shown* was = then.find(w);
    if (now.message)
      return !now.text.trimmed().isEmpty() && (!was || !was->visible || was->drawings != now.drawings);
    return textChanged(now, was) || pictureDrawn(now, was);
  }
  // Whether the control was hidden when the student last acted and shows now.
  bool appeared(const QWidget* w) const { return before_.taken && !before_.showed(w); }

  // Where the focus goes after a step, in the order the header gives. `acted`: the control the
  // student acted on in this window (the step's button, or the control that opened a second window
  // the step closed); `mayStay`: the focus may stay there where the step changed nothing (it was
  // the step's own button, and it asked nothing); `then`: what the window showed before (where a
  // second window closed, when it opened).
  void afterStep(QWidget* window, QWidget* acted, bool mayStay, const Snapshot* then = nullptr) {
    Window* s = managed(window);
    if (!s) return;
    const Snapshot& before = then ? *then : before_;
    QWidget* declared = std::exchange(declared_, nullptr).data();
    s->settle = Window::Settle::None;
    s->offered = nullptr;
    s->readAllFrom = nullptr;
    s->readOn.clear();
    s->offers.clear();
    s->alsoRead.clear();
    s->read.clear();
    s->readRound = false;
    const bool saved = acted && isSaving(acted);
    QWidget* target = saved ? window : nullptr;
    if (!saved) {
      if (declared && roleOf(declared, window) == Role::Text) target = declared;
      if (!target) target = changedText(window, before);
      if (!target) target = redrawnPicture(window, before);
      for (QWidget* w : readingOrder(window))
        if (!target && appeared(w) && roleOf(w, window) == Role::Text) target = w;
    }
    if (!target && mayStay && before.unchangedIn(window)) {
      QWidget* now = window->focusWidget();
      if ((!now || now == window) && roleOf(acted, window) != Role::None) place(acted);
      return;
    }
    if (!target) target = window;
    place(target);
    s->restingAt = target;
    s->read.emplace_back(target);
    s->studentMoved = false;
    if (saved) return;
    // The texts the step changed, and the controls it offered: what appeared, the endings only
    // where nothing else did (they may be all it offered).
    for (QWidget* w : readingOrder(window)) {
      if (roleOf(w, window) == Role::Text && (w == declared || appeared(w) || textChangedAt(w, window, before)))
        s->readOn.emplace_back(w);
      if (roleOf(w, window) == Role::Control && appeared(w)) s->offers.emplace_back(w);
      if (w != target && (roleOf(w, window) == Role::Text || isMessage(w)) && changedOrDrawn(w, window, before))
        s->alsoRead.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : s->offers)
      if (!s->offered && !isDiscarding(w)) s->offered = controlFor(w, window);
    if (!s->offered)
      for (QWidget* w : readingOrder(window))
        if (!s->offered && isEnding(w) && appeared(w)) {
          s->offered = w;
          s->offers.emplace_back(w);
        }
    if (s->offered) return;
    // Else the control after the one the student acted on: the next question. A chooser's OK that
    // went with its frame answered the question whose step opened it.
    QWidget* question = acted && acted->window() == window ? acted : nullptr;
    if (question && !question->isVisible() && question->parentWidget() != window &&
        !question->parentWidget()->isVisible() && s->lastStep && s->lastStep->isVisible())
      question = s->lastStep;
    if (question) {
      const std::vector<QWidget*> next = controlsInOrder(window, question);
      if (!next.empty()) s->offered = next.front();
      const std::vector<QWidget*> order = readingOrder(window, question);
      if (auto it = std::find(order.begin(), order.end(), question); it != order.end() && it + 1 != order.end())
        s->readAllFrom = *(it + 1);
    }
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
    Window* s = managed(window);
    if (!s || w == window) return;
    if (s->settle == Window::Settle::Lost) s->settle = Window::Settle::None;
    if (w != s->restingAt) {
      s->offered = nullptr;
      s->alsoRead.clear();
    }
    s->studentMoved = true;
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
      for (QWidget* c : controlsInOrder(window))
        if (c == w || w->isAncestorOf(c)) {
          s->offered = c;
          s->restingAt = window;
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
    if (s->settle != Window::Settle::Lost) {
      s->settle = Window::Settle::Lost;
      s->settleFrom = focused;
      s->settleLevel = loopLevel();
    }
    scheduleSettle(window);
  }

  // Looks at the window once the event loop is back, once however often it is asked for meanwhile.
  // Asked only outside a step (a step's own end places the focus), so it never runs ahead of a
  // step's end; it runs after the input's end posted before it (studentInputAt).
  void scheduleSettle(QWidget* window) {
    Window& s = entry(window);
    if (s.settleScheduled) return;
    s.settleScheduled = true;
    QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(window)] {
      if (Window* s = p ? managed(p) : nullptr) {
        s->settleScheduled = false;
        settle(p);
      }
    });
  }

  // After what hid the focused control outside a step (a run, a timer), or after a form was shown
  // not by a step, once the event loop is back where that happened (a prompt asked meanwhile has
  // closed; its closing looks again): the focus goes as after a step.
  void settle(QWidget* window) {
    Window* s = managed(window);
    if (!s || s->settle == Window::Settle::None || !running_ || !window->isVisible() || step_) return;
    if (loopLevel() > s->settleLevel) return;
    const Window::Settle why = std::exchange(s->settle, Window::Settle::None);
    QWidget* now = window->focusWidget();
    if (why == Window::Settle::Shown) {
      // A form just shown keeps its first focus, unless what showed it printed results into it.
      if (now && now == s->settleFrom)
        if (QWidget* shown = changedText(window, before_); shown && shown != now) place(shown);
      return;
    }
    if (now != window) return;  // the student has moved on meanwhile
    // The control the student acted on shows again (an option whose prompt was cancelled): the
    // student goes on from there, not from the start of its group.
    if (roleOf(s->settleFrom, window) == Role::Control) {
      place(s->settleFrom);
      return;
    }
    afterStep(window, nullptr, false);
  }

  void windowShown(QWidget* window) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return;
    Window& s = entry(window);
    s.shownAt = ++shownCount_;
    QWidget* opener = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    s.opener = opener != window ? opener : nullptr;
    s.openerControl = s.opener ? s.opener->focusWidget() : nullptr;
    s.openerBefore = Snapshot{};
    // A prompt or notice that the student's key or click opened (a step's, an option's Click)
    // holds back Return and Space for a moment, so that the second press of a double press is not
    // its answer. A form's choosers are frames, which the focus never lands on after a step.
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    s.keysHeldUntilMs = dialog && studentInput() ? sharedProgramClock()->nowMs() + kKeysHeldMs : 0;
    if (dialog && step_) step_->asked = true;
    if (!s.managed) return;
    // What a second window changes on its opener is its results, heard when the student is back.
    if (s.opener) s.openerBefore.add(s.opener);
    s.settle = Window::Settle::None;
    s.offered = nullptr;
    if (step_) {
      // The step places the focus here once it is over; meanwhile the form holds it.
      if (roleOf(window->focusWidget(), window) == Role::None) place(window);
      return;
    }
    // A form shown other than by a step starts where its exercise begins, unless its Load handler
    // chose; with nothing but endings to offer, the form itself holds the focus.
    if (roleOf(window->focusWidget(), window) == Role::None) {
      QWidget* first = firstFocusOf(window);
      place(first ? first : window);
      s.settle = Window::Settle::Shown;
      s.settleFrom = window->focusWidget();
      s.settleLevel = loopLevel();
      scheduleSettle(window);
    }
  }

  // Whether a key or click of the student's is being handled: a step, or any key or click whose
  // handler has not yet returned to the event loop it came from (it may wait on a prompt).
  bool studentInput() const { return step_ || inputLevel_ >= 0; }

  // A key or click came in with the event loop at `level`: it is being handled until the loop is
  // back there (a prompt it opened has closed, and its handler has returned).
  void studentInputAt(int level) {
    if (inputLevel_ < 0 || level < inputLevel_) inputLevel_ = level;
    scheduleInputDone();
  }
  // Posted as the input comes in, ahead of the step end that a click of it posts, and again as
  // each prompt closes.
  void scheduleInputDone() {
    QTimer::singleShot(0, this, [this] {
      if (loopLevel() <= inputLevel_) inputLevel_ = -1;
    });
  }

  // A prompt or notice has closed: the step that asked it, or a window that waited for it, may be
  // over once the event loop is back.
  void dialogClosed() {
    if (step_) scheduleStepEnd();
    if (inputLevel_ >= 0) scheduleInputDone();
    for (auto& [w, s] : windows_)
      if (s.managed && s.settle != Window::Settle::None) scheduleSettle(w);
  }

  void windowHidden(QWidget* window) {
    auto it = windows_.find(window);
    if (it == windows_.end() || !running_) return;
    if (qobject_cast<QDialog*>(window)) dialogClosed();
    const Window& s = it->second;
    // A step that closed it places the focus in the window it leaves the student in.
    if (!s.opener || step_) return;
    // Once the hiding is over: the window that opened it is active again, its focus where it was,
    // or on what the second window changed there. Posted only outside a step (a step that closed
    // it places the focus at its own end), after anything the closing key or click posted.
    QTimer::singleShot(0, this, [this, opener = s.opener, control = s.openerControl, shownAt = s.shownAt,
                                 before = s.managed ? std::optional<Snapshot>(s.openerBefore) : std::nullopt] {
      returnTo(opener, control, shownAt, before ? &*before : nullptr);
    });
  }

  void returnTo(QWidget* opener, QWidget* control, std::uint64_t shownAt, const Snapshot* before) {
    if (!opener || !running_ || !opener->isVisible() || step_) return;
    // A window shown after the one that closed has taken over (the next form of the program).
    for (const auto& [w, s] : windows_)
      if (w != opener && s.shownAt > shownAt && w->isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != opener) return;
    opener->activateWindow();
    Window* s = managed(opener);
    if (!s) return;
    if (s->settle != Window::Settle::None) {
      scheduleSettle(opener);
      return;
    }
    if (QWidget* shown = before ? changedText(opener, *before) : nullptr) {
      place(shown);
      return;
    }
    QWidget* now = opener->focusWidget();
    // A control holds the focus, or the form holds it where what the student did left it (a
    // refusal shown after the prompt): it stays, never handed on to a button.
    if (roleOf(now, opener) != Role::None || (now == opener && s->restingAt == opener)) return;
    if (control && roleOf(control, opener) != Role::None) place(control);
    else if (QWidget* first = firstFocusOf(opener)) place(first);
  }

 private:
  std::unordered_map<QWidget*, Window> windows_;
  std::uint64_t shownCount_ = 0;
  std::optional<Step> step_;
  QPointer<QWidget> declared_;
  // What every managed window showed when the student last acted.
  Snapshot before_;
  int inputLevel_ = -1;
  bool running_ = true;
  // Where the student's key or click is on its way to (inputAt), and how many have come.
  QPointer<QWidget> input_;
  std::uint64_t inputsSeen_ = 0;
  // Whether the last click's press was on something it presses: the second click of a double
  // click then presses nothing.
  bool firstClickPressed_ = false;
};

// A button or picture was clicked: where the student's key or click did it, a step begins.
void stepClicked(QWidget* control) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->clicked(control);
}

}  // namespace

void manageKeyboardFocus(QWidget* window) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->manage(window);
}

void beginsSteps(QAbstractButton* button) {
  QObject::connect(button, &QAbstractButton::clicked, button, [button] { stepClicked(button); });
}

void beginsSteps(Canvas* picture) {
  QObject::connect(picture, &Canvas::clicked, picture, [picture] { stepClicked(picture); });
}

void focusAfterStep(QWidget* text) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->focusAfterStep(text);
}

void setFirstFocus(QWidget* form, QWidget* control) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->setFirstFocus(form, control);
}

QWidget* firstFocusOf(QWidget* form) {
  KeyboardFocus* focus = KeyboardFocus::get();
  return focus ? focus->firstFocusOf(form) : nullptr;
}

bool moveFocusInReadingOrder(QWidget* form, bool forward) {
  QWidget* focused = form->focusWidget();
  if (focused == form) focused = nullptr;
  // An option is found through its group's stop; any other control by its own place, even where
  // Tab would not stop at it.
  const std::vector<QWidget*> stops = readingOrder(form, focused && !isOption(focused) ? focused : nullptr);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  if (count == 0) return false;
  if (KeyboardFocus* focus = KeyboardFocus::get(); focus && forward)
    if (QWidget* next = focus->nextAfterStep(form, focused, stops)) {
      next->setFocus(Qt::TabFocusReason);
      return true;
    }
  std::ptrdiff_t at = forward ? count - 1 : 0;  // from nothing: the first (or, going back, the last)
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

void focusAfterRun(QWidget* text) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->runEnded(text);
}

void notePromptAsked() {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->promptAsked();
}

void setProgramRunning(bool running) {
  if (KeyboardFocus* focus = KeyboardFocus::get()) focus->setRunning(running);
}

}  // namespace ombrelle
