#include "shapes.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ombrelle {

namespace {

// Qt tells assistive technology of every control that shows or hides, offered to a reader or not:
// an animation that moves its shapes by showing and hiding them would flood a screen reader with
// hundreds of such events a second. While a decoration shows or hides, an update handler stands in
// for Qt's delivery: it drops what is said of decorations and hands everything else on to where it
// would have gone (the handler it stands in for, else the platform's bridge).
bool silencing = false;
QAccessible::UpdateHandler otherwise = nullptr;  // the handler in place before (none: the platform)

void tellAllButDecorations(QAccessibleEvent* event) {
  const QObject* about = event->object();
  if (about && about->isWidgetType() && isDecoration(static_cast<const QWidget*>(about))) return;
  QAccessible::installUpdateHandler(otherwise);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(tellAllButDecorations);
}

void setVisibleOf(QWidget* control, bool visible) {
  if (silencing || !isDecoration(control)) {
    control->QWidget::setVisible(visible);
    return;
  }
  silencing = true;
  otherwise = QAccessible::installUpdateHandler(tellAllButDecorations);
  control->QWidget::setVisible(visible);
  QAccessible::installUpdateHandler(otherwise);
  silencing = false;
}

}  // namespace

bool isDecoration(const QWidget* control) {
  return (qobject_cast<const Shape*>(control) || qobject_cast<const LineShape*>(control)) &&
         control->accessibleName().isEmpty();
}

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  // Shapes are drawn, not operated: clicks reach the controls and the form beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  describe();
}

void Shape::setVisible(bool visible) { setVisibleOf(this, visible); }

void Shape::setFillColor(const QColor& color) {
  filled_ = true;
  fill_ = color;
  update();
}

void Shape::setBorderColor(const QColor& color) {
  border_ = color;
  update();
}

void Shape::setBorderWidth(int pixels) {
  borderWidth_ = std::max(0, pixels);
  update();
}

QRectF Shape::figure() const {
  const QRectF box(0, 0, width(), height());
  if (kind_ != Kind::Circle) return box;
  const double side = std::min(box.width(), box.height());
  return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

void Shape::describe() {
  static const char* const kinds[] = {"rectangle", "oval", "circle"};
  setAccessibleDescription(kinds[static_cast<int>(kind_)]);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
  // The outline lies inside the box, so a shape never draws beyond its own place.
  const double inset = borderWidth_ / 2.0;
  const QRectF r = figure().adjusted(inset, inset, -inset, -inset);
  p.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
  p.setBrush(filled_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
  if (kind_ == Kind::Rectangle) {
    p.drawRect(r);
  } else {
    p.drawEllipse(r);
  }
}

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleDescription("line");
}

void LineShape::setVisible(bool visible) { setVisibleOf(this, visible); }

void LineShape::setEnds(QPointF from, QPointF to) {
  from_ = from;
  to_ = to;
  fit();
}

void LineShape::setColor(const QColor& color) {
  color_ = color;
  update();
}

void LineShape::setLineWidth(int pixels) {
  width_ = std::max(1, pixels);
  fit();
}

void LineShape::fit() {
  const int margin = (width_ + 1) / 2 + 1;
  const int left = static_cast<int>(std::floor(std::min(from_.x(), to_.x()))) - margin;
  const int top = static_cast<int>(std::floor(std::min(from_.y(), to_.y()))) - margin;
  const int right = static_cast<int>(std::ceil(std::max(from_.x(), to_.x()))) + margin;
  const int bottom = static_cast<int>(std::ceil(std::max(from_.y(), to_.y()))) + margin;
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, from_.x() != to_.x() && from_.y() != to_.y());
  p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
  const QPointF origin = pos();
  p.drawLine(from_ - origin, to_ - origin);
}

Shape* addShape(QWidget* parent, const QString& name, Shape::Kind kind, QRect geometry) {
  auto* shape = new Shape(kind, parent);
  shape->setObjectName(name);
  shape->setGeometry(geometry);
  return shape;
}

LineShape* addLine(QWidget* parent, const QString& name, QPointF from, QPointF to, int width, const QColor& color) {
  auto* line = new LineShape(parent);
  line->setObjectName(name);
  line->setColor(color);
  line->setLineWidth(width);
  line->setEnds(from, to);
  return line;
}

void setTransparentBack(QLabel* label) { label->setAutoFillBackground(false); }

bool hasOpaqueBack(const QLabel* label) { return label->autoFillBackground(); }

void bringToFront(QWidget* control) { control->raise(); }

void sendToBack(QWidget* control) { control->lower(); }

int stackingIndex(const QWidget* control) {
  const QWidget* parent = control->parentWidget();
  if (!parent) return -1;
  // A parent's children are kept in stacking order, back to front.
  int index = 0;
  for (const QObject* child : parent->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    if (widget == control) return index;
    ++index;
  }
  return -1;
}

}  // namespace ombrelle
