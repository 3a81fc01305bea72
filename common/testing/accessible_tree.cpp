#include "accessible_tree.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMetaEnum>
#include <QRegularExpression>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace ombrelle::testing {

namespace {

QString roleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? QString::fromLatin1(key) : QString::number(role);
}

// A name that is the control's own text on screen: a button's caption, a label's text.
bool showsItsName(const QObject* object, const QString& name) {
  if (name.isEmpty()) return false;
  if (const auto* button = qobject_cast<const QAbstractButton*>(object))
    return QString(button->text()).remove('&') == name;
  if (const auto* label = qobject_cast<const QLabel*>(object)) return label->text() == name;
  return false;
}

void walk(QAccessibleInterface* node, const QString& parentPath, const QString& frameCaption,
          std::vector<HeardObject>& out) {
  if (!node || !node->isValid() || node->state().invisible) return;
  const QObject* object = node->object();
  const QString objectName = object ? object->objectName() : QString();
  const QString step = !objectName.isEmpty() ? objectName : object ? object->metaObject()->className() : "?";
  const QString path = parentPath.isEmpty() ? step : parentPath + "/" + step;
  const QString name = node->text(QAccessible::Name);
  out.push_back({path, roleName(node->role()), name, node->text(QAccessible::Description), objectName,
                 showsItsName(object, name), frameCaption});
  const QString caption = node->role() == QAccessible::Grouping ? name : QString();
  for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), path, caption, out);
}

}  // namespace

void activateAccessibility() {
  QAccessible::setActive(true);
  // Qt sends its events only while the platform says a reader listens, which the offscreen
  // platform never does by itself.
  if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
    if (QPlatformAccessibility* accessibility = platform->accessibility()) accessibility->setActive(true);
}

std::vector<HeardObject> heardObjects(QWidget* window) {
  std::vector<HeardObject> out;
  walk(QAccessible::queryAccessibleInterface(window), QString(), QString(), out);
  return out;
}

QString unnamedReason(const HeardObject& object) {
  // A word with a number after it is how the designs name their controls; a reader never sees it.
  static const QRegularExpression codeName(R"(^[A-Za-z]+\d+[a-z]?(\(\d+\))?$)");
  static const QRegularExpression fileName(R"(^\S+\.(bmp|png|jpe?g|gif|ico|wmf|emf|txt)$)",
                                           QRegularExpression::CaseInsensitiveOption);
  const QString name = object.name.trimmed();
  if (name.isEmpty()) return "no name";
  if (codeName.match(name).hasMatch()) return "a code name \"" + name + "\"";
  if (fileName.match(name).hasMatch()) return "a file's name \"" + name + "\"";
  if (!object.showsItsName && name == object.objectName) return "its object name \"" + name + "\"";
  if (!object.showsItsName && !object.frameCaption.trimmed().isEmpty() && name == object.frameCaption.trimmed())
    return "the caption of the frame that holds it \"" + name + "\"";
  return {};
}

QString containerRoleReason(const HeardObject& object) {
  // Border and Window reach the platform as a window ("frame", "window"), Client as a filler.
  if (object.role == "Border" || object.role == "Window") return "the role of a window (" + object.role + ")";
  if (object.role == "Client") return "the role of a filler, whose name a reader passes over";
  return {};
}

std::vector<QString> unnamedObjects(const std::vector<QWidget*>& windows) {
  std::vector<QString> found;
  for (QWidget* window : windows) {
    const std::vector<HeardObject> objects = heardObjects(window);
    for (size_t i = 0; i < objects.size(); ++i) {
      const HeardObject& object = objects[i];
      if (const QString why = unnamedReason(object); !why.isEmpty())
        found.push_back(object.path + " (" + object.role + "): " + why);
      // The window itself is the one object that is a window.
      if (const QString why = containerRoleReason(object); i > 0 && !why.isEmpty())
        found.push_back(object.path + ": " + why);
    }
  }
  return found;
}

bool heardAs(QWidget* window, const QString& name) {
  for (const HeardObject& object : heardObjects(window))
    if (object.name.trimmed() == name) return true;
  return false;
}

}  // namespace ombrelle::testing
