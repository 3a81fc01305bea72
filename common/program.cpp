/*
 * Program is one object for the whole process, reached through get(), holding the prompt, random
 * source, results file, page sink factory and the handlers for notices and the end. The prompt and
 * random source are made on first use, and reset() drops them with the handlers so the next run
 * starts fresh. tell() and end() go to a handler where one is set, otherwise to a message box or
 * to hiding every window and quitting. setUpApplication installs the Return-key filter once, names
 * the program and sets the application's font and its substitutes.
 */
#include "program.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "keyboard_focus.h"
#include "printer_sink.h"

namespace ombrelle {

// A function-local static, made on the first call and the same object every time after.
Program& Program::get() {
  static Program program;
  return program;
}

Prompt& Program::prompt() {
  // Made lazily; after reset() the next call makes a new DialogPrompt.
  if (!prompt_) prompt_ = std::make_shared<DialogPrompt>();
  return *prompt_;
}

Random& Program::random() {
  if (!random_) random_ = std::make_shared<Random>();
  return *random_;
}

std::unique_ptr<PageSink> Program::makePageSink() {
  // A factory that has been set wins; otherwise the real printer or PDF sink, under the program's
  // name and beside the results file.
  if (sinkFactory_) return sinkFactory_();
  return std::make_unique<PrinterSink>(name_, resultsFile_.path());
}

PromptAnswer inputBox(const std::string& text, const std::string& title, const std::string& defaultText,
                      int leftTwips, int topTwips) {
  notePromptAsked();
  return Program::get().prompt().ask({text, title, defaultText, leftTwips, topTwips});
}

void Program::beep() {
  // Counted even with no QApplication; the sound is made only when one exists.
  ++beeps_;
  if (qApp) QApplication::beep();
}

void Program::tell(const QString& message) {
  // Kept before the handler runs, so it is recorded on either path.
  lastNotice_ = message;
  notePromptAsked();
  if (tellHandler_) {
    tellHandler_(message);
    return;
  }
  QMessageBox box(QMessageBox::Information, QString::fromStdString(name_), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  nameDialogParts(&box);
  // Its text is a Tab stop too, heard whole; the notice still opens on its OK.
  if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) markReadable(text);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

void Program::end() {
  // Only the first call acts; later ones return until reset() clears the flag.
  if (ended_) return;
  ended_ = true;
  setProgramRunning(false);
  resultsFile_.release();
  if (endHandler_) {
    endHandler_();
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QApplication::quit();
}

void Program::reset() {
  resultsFile_.reset();
  prompt_.reset();
  random_.reset();
  sinkFactory_ = nullptr;
  tellHandler_ = nullptr;
  endHandler_ = nullptr;
  lastNotice_.clear();
  beeps_ = 0;
  ended_ = false;
  setProgramRunning(true);
}

namespace {

// Return and Enter click the focused command button, as Space does, on every form and in every
// dialog; without this Qt clicks only a dialog's default button.
class ReturnClicksFocusedButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Any modifier but the keypad one leaves the key alone, so keypad Enter still clicks but
    // Shift+Return does not.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void setUpApplication(QApplication& app, const std::string& programName) {
  // Looked up by object name among the application's direct children, so a second call installs no
  // second filter.
  if (!app.findChild<QObject*>("returnClicksFocusedButton", Qt::FindDirectChildrenOnly)) {
    auto* filter = new ReturnClicksFocusedButton(&app);
    filter->setObjectName("returnClicksFocusedButton");
    app.installEventFilter(filter);
  }
  Program::get().setName(programName);
  QApplication::setApplicationName(QString::fromStdString(programName));
  // The forms name the fonts of their design; these metric-compatible faces stand in for them.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("courier new", "Liberation Mono");
  QFont base("MS Sans Serif");
  base.setPointSizeF(9.75);
  base.setBold(true);
  app.setFont(base);
}

}  // namespace ombrelle
