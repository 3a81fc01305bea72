// A hurried student presses the key of every step twice. Each program's keyboard path is run as
// written and again with every key pressed a second time: a step's key at once after the first,
// before the event loop has turned (so before the focus has moved on), on whatever holds the focus
// then; a prompt's or notice's answer likewise, and the step's own key again into the prompt it
// opened. Prompts and notices are the real ones, answered by keys. The results file, the printout
// and the choices made (the prompts asked and answered, the notices, the ending) must come out the
// same, so no second press ever acts. One path goes by mouse, each press and release apart.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "canvas.h"
#include "keyboard_run.h"
#include "printout.h"
#include "reading_order.h"

namespace {

using namespace keyboard;

// A keyboard path through one program. Each step names a control of the active window: a button
// is a step (pressed by Return, and twice in the doubled run), an option is chosen by Space (once
// in both runs). "Space <button>" presses a button by Space, twice in the doubled run, as a student
// who steps by Space does: a second Space chooses an option that a second Return would pass over.
// "wait N" lets N seconds of the program's time pass (a paced run, an animation).
struct DoubledPath {
  const char* program;
  std::vector<const char*> steps;
  std::vector<std::optional<std::string>> answers;  // the prompts' answers, in order (nullopt: Cancel)
  bool prints = false;  // the path saves, prints and ends
  bool ends = true;     // the path ends the program
  const char* name = nullptr;  // where a program has two paths
  bool byMouse = false;        // buttons and options clicked, the mouse pressed and let go apart
  // By mouse through the window system, prompts and notices answered by clicks too; in the doubled
  // run every click is a double click, its second within the double-click interval at the same place.
  bool doubleClicks = false;
};

void PrintTo(const DoubledPath& p, std::ostream* os) { *os << (p.name ? p.name : p.program); }

// What a run leaves behind, and what the student was asked and told on the way.
struct Outcome {
  std::string results;
  std::vector<std::string> printout;
  std::vector<std::string> choices;
  std::vector<std::string> seconds;  // what each second press did (the doubled run)
  std::string broken;                // where the path could not go on
};

// A mouse as the window system delivers it: a click's press and release, and a second click within
// the double-click interval at the same place, which the platform makes a double click, wherever
// it lands (on what the first click brought up there).
class Mouse {
 public:
  // A click at `global`, a second after the click before it, the event loop turning between the
  // press and the release.
  void click(QPoint global) {
    at_ = global;
    time_ += 1000;
    send(QEvent::MouseButtonPress, time_);
    QApplication::processEvents();
    send(QEvent::MouseButtonRelease, time_ + 30);
  }
  // The second click of a double click, where the last click was.
  void clickAgain() {
    send(QEvent::MouseButtonPress, time_ + 120);
    send(QEvent::MouseButtonRelease, time_ + 150);
  }

 private:
  void send(QEvent::Type type, ulong time) {
    QWindow* window = QGuiApplication::topLevelAt(at_);
    if (!window) return;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(at_), at_, held, Qt::LeftButton, type, {}, time);
  }
  QPoint at_;
  ulong time_ = 1000000;
};

// Answers the real prompts and notices as a student does, by keys, once each has shown: a prompt
// with the fixture's script (its text typed, then Return; Escape for Cancel), a notice by Return
// on its OK. In the doubled run, the step's own key goes into the first one it opened before it is
// read (the second press of a double press), and every answering Return goes twice, the second at
// once. Notes each prompt with its answer, each notice, and what a second press did.
class DialogDriver : public QObject {
 public:
  DialogDriver(std::shared_ptr<keyboard::PlainPrompt> answers, std::shared_ptr<ombrelle::VirtualClock> clock,
               std::function<void(std::string)> note)
      : answers_(std::move(answers)), clock_(std::move(clock)), note_(std::move(note)) {
    qApp->installEventFilter(this);
  }
  ~DialogDriver() override { qApp->removeEventFilter(this); }

  // The step under way: whether its keys go twice, and the key that pressed it (none: by mouse).
  void stepStarts(bool doubled, std::optional<Qt::Key> key) {
    doubled_ = doubled;
    stepKey_ = key;
    firstOfStep_ = true;
  }
  // Prompts and notices are answered by clicks of this mouse, double clicks in the doubled run;
  // the step's own second click comes into the first one the step opened.
  void answerByMouse(Mouse* mouse) { mouse_ = mouse; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous())
      if (auto* dialog = qobject_cast<QDialog*>(watched))
        QTimer::singleShot(0, this, [this, d = QPointer<QDialog>(dialog)] {
          if (d && d->isVisible()) answer(d);
        });
    return false;
  }

 private:
  void answer(QDialog* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    auto* field = dialog->findChild<QLineEdit*>("promptText");
    if (!box && !field) return;
    // A second press that asks again, inside the prompt it answered, would go on for ever.
    if (depth_ > 2) {
      note_("a second press opened a prompt or notice again");
      QTest::keyClick(dialog, Qt::Key_Escape);
      return;
    }
    ++depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    const QString before = field ? field->text() : QString();
    QPointer<QWidget> opener = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // Where a key goes: the focused control of the window on top.
    auto focusOf = [](QWidget* window) -> QWidget* {
      if (!window) return nullptr;
      return window->focusWidget() ? window->focusWidget() : window;
    };
    if (doubled_ && std::exchange(firstOfStep_, false) && (stepKey_ || mouse_)) {
      if (mouse_) mouse_->clickAgain();
      else QTest::keyClick(focusOf(dialog), *stepKey_);
      if (!dialog->isVisible() || (field && field->text() != before))
        note_("the second press of the step's key answered " + std::string(box ? "a notice" : "a prompt"));
      if (!dialog->isVisible()) return;
    }
    firstOfStep_ = false;
    clock_->advance(600);  // the student reads it
    Qt::Key key = Qt::Key_Return;
    if (box) {
      note_("told \"" + box->text().toStdString() + "\"");
    } else {
      auto* label = dialog->findChild<QLabel*>();
      const std::string text = label ? label->text().toStdString() : "";
      const ombrelle::PromptAnswer a = answers_->ask({text, "", before.toStdString(), 0, 0});
      note_("asked \"" + text + "\": " + (a.cancelled ? "Cancel" : "\"" + a.text + "\""));
      if (a.cancelled) key = Qt::Key_Escape;
      else field->setText(QString::fromStdString(a.text));
    }
    if (mouse_) {
      // OK or Cancel clicked; the second click of the double click comes once the handler has gone
      // on, as a real one does: into the prompt it asks next, where that stands in the same place.
      QAbstractButton* button = box ? box->buttons().value(0) : nullptr;
      if (auto* row = dialog->findChild<QDialogButtonBox*>())
        button = row->button(key == Qt::Key_Escape ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
      if (!button) return;
      mouse_->click(button->mapToGlobal(button->rect().center()));
      if (dialog->isVisible()) {
        // A click a second after the one before is a press of its own: one that did nothing is
        // noted, and the dialog is left by Escape rather than waited on for ever.
        note_("the click on " + button->text().toStdString() + " did nothing");
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
      }
      if (doubled_) QTimer::singleShot(0, this, [this] { mouse_->clickAgain(); });
      return;
    }
    QTest::keyClick(focusOf(dialog), key);
    // As a window manager does, the window below is active again once the dialog has gone.
    if (!dialog->isVisible() && opener && opener->isVisible() && !QApplication::activeModalWidget())
      QApplication::setActiveWindow(opener);
    if (doubled_ && key == Qt::Key_Return) {
      // The second Return, before the event loop turns: the prompt has closed, its handler has not
      // yet gone on, and the window below has the keyboard again.
      QWidget* modal = QApplication::activeModalWidget();
      if (QWidget* next = focusOf(modal ? modal : opener.data())) QTest::keyClick(next, Qt::Key_Return);
    }
  }

  std::shared_ptr<keyboard::PlainPrompt> answers_;
  std::shared_ptr<ombrelle::VirtualClock> clock_;
  std::function<void(std::string)> note_;
  bool doubled_ = false;
  bool firstOfStep_ = false;
  int depth_ = 0;  // prompts being answered, one inside another
  std::optional<Qt::Key> stepKey_;
  Mouse* mouse_ = nullptr;
};

// What the screen shows, a line per visible control, so that what a second press changed can be named.
std::set<std::string> screen() {
  std::set<std::string> lines;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    lines.insert(nameOf(window) + " open");
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->window() != window) continue;
      std::string line = nameOf(window) + "/" + nameOf(w);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        line += " \"" + b->text().toStdString() + "\"";
        if (b->isCheckable()) line += b->isChecked() ? " chosen" : " not chosen";
        if (!b->isEnabled()) line += " (disabled)";
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) continue;
        line += ": " + l->text().toStdString();
      } else if (auto* c = qobject_cast<ombrelle::Canvas*>(w)) {
        const std::vector<std::string> text = c->textLines();
        if (text.empty()) continue;
        line += ": " + text.front() + (text.size() > 1 ? " ... (" + std::to_string(text.size()) + " lines)" : "");
      } else {
        continue;
      }
      lines.insert(line);
    }
  }
  return lines;
}

std::string shortened(const std::string& s, size_t most = 110) {
  return s.size() <= most ? s : s.substr(0, most) + "...";
}

// What changed on the screen between two looks, briefly.
std::string changes(const std::set<std::string>& before, const std::set<std::string>& after) {
  std::string gone, came;
  int shown = 0;
  for (const std::string& l : before)
    if (!after.count(l) && shown++ < 6) gone += "\n      - " + shortened(l);
  shown = 0;
  for (const std::string& l : after)
    if (!before.count(l) && shown++ < 6) came += "\n      + " + shortened(l);
  return gone + came;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

class DoubledKeys : public KeyboardRun, public ::testing::WithParamInterface<DoubledPath> {
 protected:
  // A key as a student presses it: Space is held a moment, the event loop turning before it comes
  // up on whatever then has the focus.
  void pressKey(QWidget* target, Qt::Key k) {
    if (k == Qt::Key_Space) pressAndLetGo(k, target);
    else QTest::keyClick(target, k);
  }

  // The run's temporary folder named alike in both runs.
  std::string plain(std::string s) const {
    replaceAll(s, temp_, "<TEMP>");
    return s;
  }

  std::string resultsText() const {
    std::ifstream in(temp_ + "/simout.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return plain(text.str());
  }

  // doubled(i): whether step i's key is pressed twice.
  Outcome run(const DoubledPath& path, const std::function<bool(size_t)>& doubled) {
    const bool log = std::getenv("DOUBLED_LOG") != nullptr;
    start(path.program, 11);
    auto out = std::make_shared<Outcome>();
    ombrelle::Program& program = ombrelle::Program::get();
    // The real prompt and notices, answered by keys.
    program.setPrompt(std::make_shared<ombrelle::DialogPrompt>());
    program.setTellHandler(nullptr);
    DialogDriver driver(prompt_, clock_, [this, out](const std::string& s) { out->choices.push_back(plain(s)); });
    Mouse mouse;
    if (path.doubleClicks) driver.answerByMouse(&mouse);
    auto printed = std::make_shared<std::vector<std::shared_ptr<ombrelle::RecordingSink>>>();
    program.setPageSinkFactory([printed] {
      printed->push_back(std::make_shared<ombrelle::RecordingSink>());
      return std::unique_ptr<ombrelle::PageSink>(new ombrelle::ForwardingSink(printed->back()));
    });
    prompt_->scripted.assign(path.answers.begin(), path.answers.end());

    for (size_t i = 0; i < path.steps.size(); ++i) {
      std::string step = path.steps[i];
      const bool bySpace = step.rfind("Space ", 0) == 0;
      if (bySpace) step = step.substr(6);
      const std::string where = "step " + std::to_string(i + 1) + " (" + step + ")";
      if (ended_) {
        out->broken = "the program had ended before " + where;
        break;
      }
      if (step.rfind("wait", 0) == 0) {
        const int seconds = step.size() > 5 ? std::stoi(step.substr(5)) : 2;
        for (int t = 0; t < seconds * 10; ++t) settle(100);
        continue;
      }
      // The window the student works in: the active one, or, where a prompt closed and nothing
      // made the window below it active again, the one that shows the control, made active as a
      // window manager would.
      QWidget* window = QApplication::activeWindow();
      if (window && !window->isVisible()) window = nullptr;
      QWidget* control = window ? window->findChild<QWidget*>(step.c_str()) : nullptr;
      if (control && (control->window() != window || !control->isVisible())) control = nullptr;
      if (!control)
        for (QWidget* w : QApplication::topLevelWidgets())
          if (QWidget* c = w->isVisible() ? w->findChild<QWidget*>(step.c_str()) : nullptr;
              c && c->isVisible() && c->window() == w) {
            window = w;
            control = c;
          }
      if (window && QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
      if (!control || !control->isVisible() || !control->isEnabled()) {
        out->broken = where + ": no such control showing on " + nameOf(window) + " (the focus is on " +
                      describe(focused()) + ")";
        break;
      }
      const std::string pressed = describe(control);
      const std::set<std::string> before = log ? screen() : std::set<std::string>{};
      const bool saves = ombrelle::isSaving(control);
      const std::string resultsBefore = saves ? resultsText() : std::string();
      const size_t choicesAt = out->choices.size();
      const bool isStep = !qobject_cast<QRadioButton*>(control) && !qobject_cast<QCheckBox*>(control);
      const Qt::Key k = isStep && !bySpace ? Qt::Key_Return : Qt::Key_Space;
      driver.stepStarts(doubled(i), path.byMouse ? std::nullopt : std::optional<Qt::Key>(k));
      if (path.doubleClicks) {
        mouse.click(control->mapToGlobal(isStep ? control->rect().center() : QPoint(7, control->height() / 2)));
      } else if (path.byMouse) {
        // A real click: the event loop turns between the button going down and coming up.
        // An option is clicked on its round button, which is what takes a click.
        const QPoint at = isStep ? control->rect().center() : QPoint(7, control->height() / 2);
        QTest::mousePress(control, Qt::LeftButton, {}, at);
        settle();
        QTest::mouseRelease(control, Qt::LeftButton, {}, at);
      } else {
        control->setFocus(Qt::TabFocusReason);
        pressKey(control, k);
      }
      // A save by any key or click saves: the results file has grown by the block.
      if (saves && resultsText().size() <= resultsBefore.size()) {
        out->broken = where + ": " + pressed + " saved nothing";
        break;
      }
      // The hurried second press, before the event loop has turned, where the step asked nothing
      // (where it did, that press went into its prompt or notice, held back there).
      const bool asked = std::any_of(out->choices.begin() + static_cast<std::ptrdiff_t>(choicesAt), out->choices.end(),
                                     [](const std::string& c) { return c.rfind("asked ", 0) == 0 || c.rfind("told ", 0) == 0; });
      if ((isStep || path.doubleClicks) && doubled(i) && !ended_ && !asked)
        secondPress(*out, *printed, where, pressed, path.doubleClicks ? "click" : bySpace ? "Space" : "Return",
                    [&](QWidget* target) {
                      if (path.doubleClicks) mouse.clickAgain();
                      else pressKey(target, path.byMouse ? Qt::Key_Return : k);
                    });
      settle();
      if (log) {
        std::string said;
        for (size_t c = choicesAt; c < out->choices.size(); ++c) said += "\n      " + out->choices[c];
        std::printf("%s %s %s -> focus %s%s%s\n", path.program, where.c_str(), pressed.c_str(),
                    describe(focused()).c_str(), said.c_str(), changes(before, screen()).c_str());
      }
      // What the step leaves on the screen is the choice it made: the chosen options, what shows,
      // and where the focus stands, which a second press leaves where the first put it.
      for (const std::string& line : screen()) out->choices.push_back("after " + where + ": " + plain(line));
      out->choices.push_back("after " + where + ": the focus on " + describe(focused()));
    }
    if (ended_ && out->broken.empty() && std::none_of(out->choices.begin(), out->choices.end(), [](const std::string& c) {
          return c.rfind("the program ended", 0) == 0;
        }))
      out->choices.push_back("the program ended");
    out->results = resultsText();
    for (const auto& sink : *printed) {
      out->printout.push_back("(a printout)");
      for (const auto& page : sink->pages)
        for (const std::string& line : page) out->printout.push_back(plain(line));
    }
    return *out;
  }

  // The hurried second press, on whatever holds the focus after the first (the form, when it
  // holds it itself), and what it did.
  void secondPress(Outcome& out, const std::vector<std::shared_ptr<ombrelle::RecordingSink>>& printed,
                   const std::string& where, const std::string& pressed, const char* keyName,
                   const std::function<void(QWidget*)>& press) {
    {
      QWidget* target = focused();
      if (!target) target = QApplication::activeWindow();
      if (!target) return;
      const std::string again = describe(target);
      const size_t choicesBefore = out.choices.size(), printoutsBefore = printed.size();
      const std::string resultsBefore = resultsText();
      const std::set<std::string> screenBefore = screen();
      press(target);
      settle();
      std::string did;
      for (size_t c = choicesBefore; c < out.choices.size(); ++c) did += "\n      " + out.choices[c];
      if (resultsText() != resultsBefore) did += "\n      saved to the results file";
      if (printed.size() != printoutsBefore) did += "\n      printed";
      if (ended_) did += "\n      ended the program";
      did += changes(screenBefore, screen());
      if (!did.empty()) {
        out.seconds.push_back(where + " " + pressed + ": the second " + keyName + " on " + again + " acted:" + did);
        if (ended_) out.choices.push_back("the program ended at the second press of " + where);
      }
    }
  }
};

// Where two lists of lines first part, as a failure says it.
std::string firstDifference(const std::vector<std::string>& once, const std::vector<std::string>& twice) {
  size_t i = 0;
  while (i < once.size() && i < twice.size() && once[i] == twice[i]) ++i;
  auto at = [](const std::vector<std::string>& v, size_t i) { return i < v.size() ? "\"" + v[i] + "\"" : std::string("(nothing)"); };
  return "line " + std::to_string(i + 1) + ": once " + at(once, i) + ", twice " + at(twice, i);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What differs between a run with keys pressed once and one with some pressed twice; empty when nothing.
std::string differences(const Outcome& once, const Outcome& twice) {
  std::string d;
  if (!twice.broken.empty()) d += "\n  the path broke off: " + twice.broken;
  if (twice.results != once.results)
    d += "\n  the results file differs at " + firstDifference(linesOf(once.results), linesOf(twice.results));
  if (twice.printout != once.printout) d += "\n  the printout differs at " + firstDifference(once.printout, twice.printout);
  if (twice.choices != once.choices) d += "\n  the choices differ at " + firstDifference(once.choices, twice.choices);
  return d;
}

TEST_P(DoubledKeys, EverySecondPressActsOnNothing) {
  const DoubledPath& path = GetParam();
  const Outcome once = run(path, [](size_t) { return false; });
  const bool ended = ended_;
  TearDown();
  ended_ = false;
  ASSERT_EQ(once.broken, "") << "the path itself does not go through";
  if (path.prints) {
    EXPECT_FALSE(once.results.empty()) << "the path saves nothing";
    EXPECT_FALSE(once.printout.empty()) << "the path prints nothing";
  }
  EXPECT_EQ(ended, path.ends) << "the path's ending";

  const Outcome twice = run(path, [](size_t) { return true; });
  const std::string differ = differences(once, twice);
  if (differ.empty()) return;
  std::string acted;
  for (const std::string& s : twice.seconds) acted += "\n    " + s;
  ADD_FAILURE() << path.program << " with every key pressed twice:" << differ
                << "\n  the second presses that acted:" << (acted.empty() ? " none" : acted);
  // The doubled run stops where its path breaks off; to name every step whose second press acts,
  // DOUBLED_EACH=1 runs the path again with one step's key doubled at a time.
  if (!std::getenv("DOUBLED_EACH")) return;
  for (size_t step = 0; step < path.steps.size(); ++step) {
    TearDown();
    ended_ = false;
    const Outcome one = run(path, [step](size_t i) { return i == step; });
    const std::string d = differences(once, one);
    if (d.empty()) continue;
    std::string what;
    for (const std::string& s : one.seconds) what += "\n    " + s;
    std::printf("%s step %zu (%s) alone doubled:%s%s\n", path.program, step + 1, path.steps[step], d.c_str(),
                what.c_str());
  }
}

const std::vector<const char*> kEnzymePath = {
    "Option1", "Command2", "Option1", "Space rangenotOK", "Option1", "rangeOK", "changetemp", "Option7", "Option10",
    "incubate", "Space savethese", "Space morexpts", "Option2", "rangeOK", "Option6", "incubate", "correcterror",
    "changeph", "incubate", "Space savethese", "Command1", "yesprint"};
const std::vector<std::optional<std::string>> kEnzymeAnswers = {"1", "14", "1", "14", "30", "0", "60", "7", "Ann Student"};

INSTANTIATE_TEST_SUITE_P(
    Programs, DoubledKeys,
    ::testing::Values(
        DoubledPath{"Enzyme", kEnzymePath, kEnzymeAnswers, true},
        // The same path by mouse: each step a real click (a Space step too), the second press a key.
        DoubledPath{"Enzyme", kEnzymePath, kEnzymeAnswers, true, true, "EnzymeByMouse", true},
        DoubledPath{"Urea",
                    {"arginine", "changevalues", "arginine", "incubate", "Space printthese", "morexpts", "ornithine",
                     "incubate", "Space printthese", "quitbutton", "yesprint"},
                    {"250", "50", "200", "40", "300", "20", "Ann Student"}, true},
        // By mouse, every click doubled in the doubled run: the second click of a prompt's OK lands on
        // the next prompt's OK, of "Change the values" on the menu's first choice.
        DoubledPath{"Urea",
                    {"arginine", "changevalues", "arginine", "incubate", "printthese", "morexpts", "ornithine",
                     "incubate", "printthese", "quitbutton", "yesprint"},
                    {"250", "50", "200", "40", "300", "20", "Ann Student"}, true, true, "UreaByDoubleClick", true, true},
        DoubledPath{"Quorvel",
                    {"Option1", "energyOK", "goactivity", "Space changepers", "Option4", "Command10", "Option7", "Space ageOK",
                     "Command9", "Command1", "Option8", "Option17", "Command2", "Command7", "Option26", "Option35", "Space heightOK", "Option57", "Space weightOK", "studythis", "Command6", "parex1", "Command3",
                     "tim2", "Option12", "settime", "Space printit", "treadmill", "Option4", "Space OK", "Command6",
                     "Command1", "Command2", "Command3", "Command4", "Command5", "another", "Option2", "Space OK",
                     "Command1", "Space printit", "yesprint"},
                    {}, true},
        // By mouse, every click doubled: the height picker's OK stands where the weight picker's does.
        DoubledPath{"Quorvel",
                    {"Option1", "energyOK", "goactivity", "changepers", "Option4", "Command10", "Option7", "ageOK",
                     "Command9", "Command1", "Option8", "Option17", "Command2", "Command7", "Option26", "Option35",
                     "heightOK", "Option57", "weightOK", "studythis", "Command6"},
                    {}, false, false, "QuorvelByDoubleClick", true, true},
        DoubledPath{"Sidrane", {"studythis", "Command8", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Space printit", "Command6", "Space changepers", "Option4", "Command10", "Option7", "Space ageOK", "Option26", "Option35", "Space heightOK", "Option57", "Space weightOK", "studythis", "Command1", "Command3", "Command4", "Option12", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Command4", "Command3", "Space printit", "Command7"}, {"Ann Student"}, true},
        DoubledPath{"Mondrit", {"Space screen", "Option1", "testthis", "Space savethese", "Space another", "Option2", "testthis", "Space savethese", "yesprint"}, {"Ann Student"}, true},
        DoubledPath{"Brennick", {"Command1", "malate", "Option5", "Option12", "Option15", "start", "wait 60", "Space savethese", "morexpts", "Command1", "succinate", "Option6", "Option13", "Option16", "start", "wait 60", "Space savethese", "Command2", "yesprint"}, {"Ann Student"}, true},
        DoubledPath{"Cavolde", {"amso4", "Option5", "Option14", "Command1", "ionx", "Option9", "Space OK", "usethis", "affinity",
                   "Command1", "wait 10", "gelfilt", "Command2", "wait 10", "sdspage", "Command2", "wait 10", "end"}, {}},
        DoubledPath{"Peptide", {"oldpep", "Command1", "Option1", "Space OK", "Command2", "Option2", "Space OK", "Command3", "Option3", "Space OK", "Command4", "Option4", "Space OK", "Command5", "Option5", "Space OK", "Command6", "Option6", "Space OK", "Command7", "Option7", "Space OK", "Command8", "Option8", "Space OK", "Ret", "hplc", "Command1", "Option1", "performhplc", "wait 10", "another_sample", "Option1", "performhplc", "wait 10", "cleavage", "Option1", "Option3", "performelectr", "wait 10", "another_pH", "quitbutton"}, {}},
        // By mouse, every click doubled: a position's chooser opens where its button was.
        DoubledPath{"Peptide", {"newpep", "OK", "checkseq", "Command1", "Option1", "OK", "Command2", "Option2", "OK",
                                "Command5", "Option3", "OK", "Command8", "Option4", "OK"},
                    {}, false, false, "PeptideByDoubleClick", true, true},
        DoubledPath{"mutate", {"selectagene", "Option5", "Space OK", "Option20", "Space OK", "Option16", "Space OK", "Option14", "Space OK", "Option6", "Space OK", "Option11", "Space OK", "Option6", "Space OK", "Option16", "Space OK", "Option21", "Space chargeOK", "mutate", "blot", "Picture2", "sequence", "identify", "Option17", "Space OK", "Option21", "Space chargeOK", "mutate", "Picture3", "sequence", "identify", "Option16", "Space OK", "Option21", "Space chargeOK", "end"}, {}},
        DoubledPath{"Pelloric", {"selectagene", "Option5", "Space OK", "Option20", "Space OK", "Option16", "Space OK", "Option14", "Space OK", "Option6", "Space OK", "Option11", "Space OK", "Option6", "Space OK", "Option16", "Space OK", "Option21", "Space chargeOK", "mutate", "blot", "Picture2", "sequence", "identify", "Option17", "Space OK", "Option21", "Space chargeOK", "mutate", "Picture3", "sequence", "identify", "Option16", "Space OK", "Option21", "Space chargeOK", "end"}, {}},
        // By mouse, every click doubled: the blot and "identify" stand where the clicks before them were.
        DoubledPath{"mutate", {"selectagene", "Option5", "OK", "Option20", "OK", "Option16", "OK", "Option14", "OK", "Option6", "OK", "Option11", "OK", "Option6", "OK", "Option16", "OK", "Option21", "chargeOK", "mutate", "blot", "Picture2", "sequence", "identify", "Option17", "OK", "Option21", "chargeOK", "end"}, {}, false, true, "mutateByDoubleClick", true, true},
        DoubledPath{"Tarnwell", {"Command2", "wait 30", "Command6", "Command2", "wait 30", "Command6", "Command4", "wait 20", "Command5", "wait 30", "Command6", "Command3", "wait 30", "Command1"}, {}}),
    [](const ::testing::TestParamInfo<DoubledPath>& info) {
      return std::string(info.param.name ? info.param.name : info.param.program);
    });

}  // namespace
