#pragma once
// What a screen reader finds in a window: every showing object of its accessibility tree, walked
// through QAccessible as the platform's bridge walks it (the window's interface, then child(i)
// down), with the name and description a reader hears. Used by the widget tests and the exerciser
// to find objects a reader cannot tell apart: without a name, or under a name that is the
// design's code name ("Picture3", "Shape52") or a file's.
#include <QString>
#include <QWidget>
#include <vector>

namespace ombrelle::testing {

struct HeardObject {
  QString path;  // object names from the window down, "Form2/Frame1/Option3"
  QString role;  // the accessible role's name, "RadioButton"
  QString name;
  QString description;
  QString objectName;
  bool showsItsName = false;  // a button's caption or a label's text: the name is what it shows
  QString frameCaption;       // the name of the frame that holds it, when that is its parent
};

// Makes Qt build accessible interfaces and send their events as it does for a screen reader (an
// update handler installed with QAccessible::installUpdateHandler then hears them).
void activateAccessibility();

// Every showing object under the window (the window first), depth first in the children's order.
std::vector<HeardObject> heardObjects(QWidget* window);

// Why a reader cannot tell this object by its name, or "" when it can: no name, a code name, a
// file's name, its object name, or the caption of the frame that holds it (Qt's reading of a
// nameless control inside a frame).
QString unnamedReason(const HeardObject& object);

// Why a reader would not take this object, inside a window, for what it is, or "" when it would: the
// role of a window (a screen reader ignores the focus inside a window it thinks inactive) or of a
// filler (whose name it passes over as the focus enters).
QString containerRoleReason(const HeardObject& object);

// The objects of the windows that a reader cannot tell by name, or that are inside a window with a
// window's or a filler's role, one line each ("path (role): why").
std::vector<QString> unnamedObjects(const std::vector<QWidget*>& windows);

// Whether a showing object under the window is heard by this name.
bool heardAs(QWidget* window, const QString& name);

}  // namespace ombrelle::testing
