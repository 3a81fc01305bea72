#pragma once
// Where the keyboard's focus goes: Tab follows the screen as the student reads it (tabStops
// below), and after each step, so that a student hears what the step showed and who presses Return
// twice never saves, chooses or ends anything by accident:
// - after a step (a command button or a clickable picture pressed by a key or the mouse, once its
//   handler has returned, also after a prompt it asked through), the focus goes to the results the
//   step showed: the first box or readable label, in reading order, whose text the step changed, a
//   verdict or a quiz's marked answer too (a message panel speaks for itself and is passed by), so
//   that a screen reader reads its name and first line. Where the step changed no text, to the
//   first group of options that appeared (its chosen option, else its first).
// - where the control the student acted on has hidden itself (or its frame hid), with no results
//   and no options shown, to the first button that appeared; when nothing appeared, to the form's
//   first focus, else to the next control in the tab order. Never to an ending nor to a control
//   that discards or stops what the step showed or started: when nothing else can take it, the
//   form itself holds the focus, so Return presses nothing, until a control appears: as after a
//   save, which shows nothing new and leaves beside it controls that discard its results or leave
//   for another experiment, and the endings. A save (markSaving) leaves the form holding the focus
//   whatever else the form offers. When the handler has shown the control itself again (its
//   prompt was cancelled), the focus is back there.
// - where the button stays and the step changed no text and opened no options, the focus stays.
// - a form that is shown starts on its first focus (where its exercise begins), unless its Load
//   handler has put the focus on a control of its own; when the step that showed it printed
//   results into it, on the first of them.
// - when a prompt, a notice or a second window closes, the window that opened it is active again
//   and the control the student acted on (the option an arrow key moved to, not its group's
//   first) has the focus back; where a second form changed a text of its opener, the first such
//   text has it, as a step's results.
// - choosing an option is no step: the focus stays in its group, so the arrow keys go on.
// - a place the student moved the focus to, by Tab or a click, stays theirs: no control that
//   appears later takes it away.
// A handler that puts the focus somewhere itself is left as it chose.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace ombrelle {

// Every form is managed from its constructor; only managed windows are looked after.
void manageKeyboardFocus(QWidget* window);

// A control that ends the program, or that only offers the endings: the focus never falls on it
// by itself (the student may still tab to it).
void markEnding(std::initializer_list<QWidget*> controls);
bool isEnding(const QWidget* control);

// A control that discards or stops what a step showed or started (a reset, a fresh start, a
// button that leaves for another experiment): the focus never falls on it by itself, though Tab
// reaches it in its place.
void markDiscarding(std::initializer_list<QWidget*> controls);
bool isDiscarding(const QWidget* control);

// A control that saves what the form shows, and so shows nothing new: as it goes, the form holds
// the focus (see above), though Tab reaches it in its place while it shows.
void markSaving(std::initializer_list<QWidget*> controls);
bool isSaving(const QWidget* control);

// A label that states a result, a current value or an instruction: a Tab stop in its place of the
// reading order while it says something, read as a text. `caption` says what it states and is
// heard before it ("Total daily energy expenditure"); without one the text speaks for itself. After
// a step that changed what it says, the focus goes to it as to a box of results.
void markReadable(QLabel* label, const QString& caption = {});
bool isReadable(const QWidget* control);
// What a readable label is heard as: its caption and its text.
QString readableName(const QLabel* label);

// Where the keyboard starts on this form: a control, or a frame (then its chosen option, else its
// first option).
void setFirstFocus(QWidget* form, QWidget* control);

// The control that the keyboard would start on now: the first focus when it is showing, else the
// first control in the form's tab order that is neither hidden nor an ending. nullptr when there
// is none.
QWidget* firstFocusOf(QWidget* form);

// Where Tab stops on this form, in the screen's reading order (top to bottom, left to right, a
// frame's controls together in the frame's place), the column of endings last. A control that a
// panel or a picture box shown above it covers is no stop: the student cannot see it. A group of options
// is one stop, entered at its chosen option (else its first), whoever chose it: Qt's own chain
// would enter at the option that had the focus last.
std::vector<QWidget*> tabStops(QWidget* form);
// Tab (forward) or Shift+Tab on the form: the focus goes to the next stop, round from the last to
// the first. Where a step left the form itself holding the focus (it showed nothing but endings),
// Tab goes first to what that step offered. False when the form has no stop.
bool moveFocusInReadingOrder(QWidget* form, bool forward);

}  // namespace ombrelle
