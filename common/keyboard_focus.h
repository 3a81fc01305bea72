#pragma once
// Where the keyboard's focus goes. Tab follows the screen as the student reads it (tabStops below).
//
// A step is a button or a clickable picture pressed, by key or by mouse. It lasts until its handler
// has returned, and any prompt, notice or chooser it asked through has closed: the step ends on that
// closing, or at the latest when the student's next key or click comes in, before that key or click
// does anything. Then the focus goes, in this order, to:
//   1. the form itself, after a save (a save shows nothing new);
//   2. the text the step's handler declared (focusAfterStep);
//   3. the first text, in reading order, that the step changed (results, a verdict, a marked answer);
//   4. the first picture showing a result that the step redrew;
//   5. the first read-only text or picture that appeared (a heading, an instruction, a picture box);
//   6. where the step changed nothing at all and asked nothing, where the student had put it;
//   7. else the form itself.
// From there, the first control Tab reaches is the one the step offered: what appeared, else the
// control after the one the student acted on (the next question), the endings only where nothing
// else came; read-only texts on the way are read first. So the focus never lands on a button, an
// unchosen option or a clickable picture after a step, and a second press of any key does nothing.
//
// A prompt, notice or chooser that the student's key or click opens (a step's, or an option's
// Click) takes no Return, Enter or Space in its first half second, so the second press of a double
// press is not its answer; so does each further one the same handler asks.
//
// Outside steps: a form opened other than by a step starts on its first focus; a place the student
// moved to (Tab, a click, an arrow) is never taken away; when a prompt or second window closes, the
// focus is back on what the student acted on, or on what it changed; choosing an option is no step,
// so the arrow keys go on through its group.
#include <QLabel>
#include <QRadioButton>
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
// a step that changed what it says, the focus goes to it as to a box of results. `whenBlank`, where
// given, is what it says while its text is blank (a value not set): it stays a stop then.
void markReadable(QLabel* label, const QString& caption = {}, const QString& whenBlank = {});
bool isReadable(const QWidget* control);
// What a readable label is heard as: its caption and its text (or what it says when blank).
QString readableName(const QLabel* label);

// The text this step's focus goes to even where the step left it as it was (a value confirmed
// unchanged); only a read-only text or picture is taken. Called from the step's handler.
void focusAfterStep(QWidget* text);

// A run that a step started (a trace drawn on the clock) is over, and `text` is where its end is
// heard: the focus goes there, as after the step, where the student has not moved it since the
// step placed it. Called as the run ends.
void focusAfterRun(QWidget* text);

// Controls the student reads right after `anchor` rather than where they stand (the answers given
// to a quiz, below its questions; the next steps beside a result that lies below them): while the
// anchor is a Tab stop, those that are stops come right after it in the reading order.
void readAfter(QWidget* anchor, std::initializer_list<QWidget*> controls);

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
// the first; from where a step left it, forward to what the step offered (see above). False when
// the form has no stop.
bool moveFocusInReadingOrder(QWidget* form, bool forward);

// The options of this option's group that the student can see, in the order the student reads
// them, which is the order the form made them, however they stand in columns: the order the arrow
// keys go through the group.
std::vector<QRadioButton*> optionsInReadingOrder(QRadioButton* option);

// Told by the program: a prompt was asked (also one answered from a script, which opens no
// window), so the step under way acted even where the screen shows nothing new.
void notePromptAsked();
// Told by the program: it has ended (no focus is placed any more), or starts afresh.
void setProgramRunning(bool running);

}  // namespace ombrelle
