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
// else came; read-only texts on the way are read first (on the way to the next question, those the
// step changed and those after the question answered, not the questions still to come), and so is
// whatever else the step changed or drew, or a refusal it showed in a message panel, wherever it
// stands (round past the last stop). So the focus never lands on a button, an unchosen option or a
// clickable picture after a step, and a second press of any key does nothing; after a refusal the
// form holds the focus, and the first Tab reads the refusal.
//
// A step begins where its control is clicked (beginsSteps): Return as it goes down, Space and the
// mouse button as they come up. Nothing moves the focus from a button that a key or the mouse
// button holds down, so a step by Space or the mouse acts exactly as the same step by Return.
//
// A prompt, notice or chooser that the student's key or click opens (a step's, or an option's
// Click) takes no Return, Enter or Space in its first half second, so the second press of a double
// press is not its answer; so does each further one the same handler asks. The second click of a
// mouse double click whose first pressed something presses nothing, wherever it lands.
//
// Outside steps: a form opened other than by a step starts on its first focus; a place the student
// moved to (Tab, a click, an arrow) is never taken away; when a prompt or second window closes, the
// focus is back on what the student acted on, or on what it changed; choosing an option is no step,
// so the arrow keys go on through its group.
#include <QWidget>
#include <vector>

#include "reading_order.h"  // the marks a program states, and Tab's reading order

class QAbstractButton;

namespace ombrelle {

class Canvas;

// Every form is managed from its constructor; only managed windows are looked after.
void manageKeyboardFocus(QWidget* window);

// A command button or a clickable picture begins a step where the student's key or click presses
// it, and only there: Return as it goes down, Space and the mouse button as they come up on a
// button, the mouse button (or Space or Return) as it goes down on a picture. Connected to the
// control's click as the control is made (Form::addButton, Form::addCanvas), so ahead of its
// handler: the step has begun when the handler runs.
void beginsSteps(QAbstractButton* button);
void beginsSteps(Canvas* picture);

// The text this step's focus goes to even where the step left it as it was (a value confirmed
// unchanged); only a read-only text or picture is taken. Called from the step's handler.
void focusAfterStep(QWidget* text);

// A run that a step started (a trace drawn on the clock) is over, and `text` is where its end is
// heard: the focus goes there, as after the step, where the student has not moved it since the
// step placed it. Called as the run ends.
void focusAfterRun(QWidget* text);

// Where the keyboard starts on this form: a control, or a frame (then its chosen option, else its
// first option).
void setFirstFocus(QWidget* form, QWidget* control);

// The control that the keyboard would start on now: the first focus when it is showing, else the
// first control in the form's tab order that is neither hidden nor an ending. nullptr when there
// is none.
QWidget* firstFocusOf(QWidget* form);

// Tab (forward) or Shift+Tab on the form: the focus goes to the next stop, round from the last to
// the first; from where a step left it, forward to what the step offered (see above). False when
// the form has no stop.
bool moveFocusInReadingOrder(QWidget* form, bool forward);

// Told by the program: a prompt was asked (also one answered from a script, which opens no
// window), so the step under way acted even where the screen shows nothing new.
void notePromptAsked();
// Told by the program: it has ended (no focus is placed any more), or starts afresh.
void setProgramRunning(bool running);

}  // namespace ombrelle
