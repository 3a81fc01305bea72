#pragma once
// What the suite's windows offer to assistive technology beyond Qt's own reading of its widgets.
// It stands above everything it reads (forms, picture boxes, shapes, option buttons) and is
// installed once where a program starts; nothing it reads knows of it.
// - A form or picture box offers only the children a student sees: a shape or line only when the
//   program names it (a plate), a label only while it shows something.
// - A container inside a form is a group (a frame, a named column of options), never a window: a
//   screen reader ignores the focus inside what it takes for a window that is not active.
// - A picture box is a read-only text: the lines printed into it, line by line at its caret, kept
//   current as it is printed into or cleared; one that shows a result is named with its scale. A
//   message panel is the same text heard as a notification, spoken as it appears.
// - An option button's Toggle or Press returns at once and its click follows from the event loop,
//   so a screen reader never waits on a prompt that the click opens.
// - A line the student types into (a prompt's field, a text box) offers its text as Qt does, with
//   the text's attributes over the whole of it, so a screen reader hears the whole text.
// - A row of dialog buttons is heard as focused only when it has the focus itself, never together
//   with the button that has it.
// - A window being made (never shown yet) tells a screen reader nothing: it is read as it shows,
//   and its first focus is heard at once, not after a flood of what changed as it was made.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ombrelle {

// Installs, once, the accessible interfaces above. Called where a program starts (and by tests
// and the exerciser, which start programs their own way), before any window is read. What is told
// to a screen reader passes on to the handler of updates in place at the first call, or at a later
// call that finds another one in place (a test's listener).
void offerToAssistiveTechnology();

// Whether a screen reader is offered this control (see above).
bool offeredToAssistiveTechnology(const QWidget* control);

// A box that shows a value the program fills in, beside the caption that says what it is: shows
// the value and is heard as the caption and the value ("amino terminal 12"), and as the caption
// alone while it is empty, so a reader finds the empty box a sighted student sees.
void showValue(QLabel* box, const QString& caption, const QString& value);

// A label or picture box that answers the student's action (a quiz verdict, a mark, a refusal,
// what became of a save): heard as a notification, spoken each time it appears, without the focus
// moving to it. Mark it where it is made.
void speakWhenShown(QWidget* message);
// Shows the message; when it was showing already (a new text in it), it is spoken again.
void showAndSpeak(QWidget* message);
// The label says this text, heard as above: a message put into a label as it answers the student.
void say(QLabel* label, const QString& text);
// The window says this text, heard as above, with nothing new to see: what appeared where the
// focus never goes by itself (the endings offered after END), so that it is not silent.
void announce(QWidget* window, const QString& text);

}  // namespace ombrelle
