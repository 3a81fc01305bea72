#pragma once
// What each control of a form is to the keyboard, and the order in which the student reads the
// form: where Tab stops, top to bottom and left to right, a frame's controls together in the
// frame's place, a group of options one stop, the column of endings last. keyboard_focus decides
// where the focus goes; this says where it may go and in what order.
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QAbstractButton;

namespace ombrelle {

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
// the focus, though Tab reaches it in its place while it shows.
void markSaving(std::initializer_list<QWidget*> controls);
bool isSaving(const QWidget* control);

// A label that states a result, a current value or an instruction: a Tab stop in its place of the
// reading order while it says something, read as a text. `caption` says what it states and is
// heard before it ("Total daily energy expenditure"); without one the text speaks for itself. After
// a step that changed what it says, the focus goes to it as to a box of results. `whenBlank`, where
// given, is what it says while its text is blank (a value not set): it stays a stop then. Marked
// again, it changes what it states (a mark it now bears).
void markReadable(QLabel* label, const QString& caption = {}, const QString& whenBlank = {});
bool isReadable(const QWidget* control);
// What a readable label is heard as: its caption and its text (or what it says when blank).
QString readableName(const QLabel* label);

// Controls the student reads right after `anchor` rather than where they stand (the answers given
// to a quiz, below its questions; the next steps beside a result that lies below them): while the
// anchor is a Tab stop, those that are stops come right after it in the reading order.
void readAfter(QWidget* anchor, std::initializer_list<QWidget*> controls);

// Where Tab stops on this form, in the screen's reading order (top to bottom, left to right, a
// frame's controls together in the frame's place), the column of endings last. A control that a
// panel or a picture box shown above it covers is no stop: the student cannot see it. A group of
// options is one stop, entered at its chosen option (else its first), whoever chose it: Qt's own
// chain would enter at the option that had the focus last.
std::vector<QWidget*> tabStops(QWidget* form);

// The options of this option's group that the student can see, in the order the student reads
// them, which is the order the form made them, however they stand in columns: the order the arrow
// keys go through the group.
std::vector<QRadioButton*> optionsInReadingOrder(QRadioButton* option);

// What the rule of the focus asks of the reading order.
namespace reading {

bool isOption(const QWidget* w);
bool sameGroup(const QWidget* a, const QWidget* b);

// What the focus may do at a control by itself, without the student's Tab: rest on a text or
// picture that is read (where Return and Space do nothing), or go to a control that acts. None
// where the student cannot see or use it, or where it ends the program.
enum class Role { None, Text, Control };
Role roleOf(const QWidget* w, const QWidget* window);

// Every stop of the window in reading order, the endings last. `keep` counts as showing though it
// may be hidden (the control that has just gone, to find what comes after it).
std::vector<QWidget*> readingOrder(QWidget* window, QWidget* keep = nullptr);
// An option's group as the keyboard enters it: its chosen option, else its first on the screen.
QWidget* groupEntry(QRadioButton* option, QWidget* window);
// Where the focus may be handed on to for a control, as the next step: an option stands for its
// group's entry, another control for itself; never a control that discards, nor a text.
QWidget* controlFor(QWidget* w, QWidget* window);
// The controls the focus may be handed on to, in reading order from the one after `from` (none:
// from the first), round to the one before it.
std::vector<QWidget*> controlsInOrder(QWidget* window, QWidget* from = nullptr);
// A control stands for itself; a frame for its first control.
QWidget* resolve(QWidget* target, QWidget* window);
// Whether `control` was stated to be read right after `anchor`.
bool statedToReadAfter(const QWidget* anchor, const QWidget* control);

}  // namespace reading
}  // namespace ombrelle
