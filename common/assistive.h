#pragma once
// What the suite's windows offer to assistive technology beyond Qt's own reading of its widgets.
// Qt offers every child widget to a screen reader; a form's drawn decorations and its empty,
// invisible labels are no part of what a student sees, so a form or picture box leaves them out of
// its children: a shape or line is offered only when the program names it (the ADP gauge, a plate),
// a label only while it shows something (a text, a picture, a border or a back colour of its own).
// An option button's Toggle or Press returns at once and its click follows from the event loop, so
// a screen reader never waits on a prompt that the click opens.
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ombrelle {

// Installs, once, the accessible interfaces of forms, picture boxes, shapes and option buttons.
void offerToAssistiveTechnology();

// Whether a screen reader is offered this control (see above).
bool offeredToAssistiveTechnology(const QWidget* control);

// A box that shows a value the program fills in, beside the caption that says what it is: shows
// the value and is heard as the caption and the value ("amino terminal 12"), and as the caption
// alone while it is empty, so a reader finds the empty box a sighted student sees.
void showValue(QLabel* box, const QString& caption, const QString& value);

// The parts Qt puts into a prompt or a notice without a name: its row of buttons, heard by their
// captions ("OK or Cancel"), and a notice's icon, heard as "information". Call once the dialog is made.
void nameDialogParts(QDialog* dialog);

}  // namespace ombrelle
