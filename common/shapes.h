#pragma once
// Shapes and lines drawn on a form: rectangles, ovals and circles with a fill colour (or none) and
// an outline, and lines of a given width, all placed in the form's pixels and shown, hidden, moved
// and resized while the program runs. They are drawn, never clicked: a click falls through to what
// lies beneath. A shape or line only decorates its picture, and a screen reader is not offered it,
// nor told when it shows or hides, until the program names it for what it shows
// (setAccessibleName: "plate of minimal medium"); then it is read as a picture with that name and
// its figure ("circle", "line") as its description. Labels that move with them use the helpers at
// the end.
#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ombrelle {

class Shape : public QWidget {
  Q_OBJECT
 public:
  // A circle is the largest circle centred in the shape's box; an oval fills the box.
  enum class Kind { Rectangle, Oval, Circle };

  Shape(Kind kind, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }

  // The inside: filled in a colour, or transparent (the default) so what lies beneath shows.
  void setFillColor(const QColor& color);
  bool filled() const { return filled_; }
  QColor fillColor() const { return fill_; }

  // The outline: black and 1 pixel wide unless set; width 0 draws none.
  void setBorderColor(const QColor& color);
  void setBorderWidth(int pixels);
  QColor borderColor() const { return border_; }
  int borderWidth() const { return borderWidth_; }

  // The figure's own box inside the widget, outline included: the whole box for a rectangle or an
  // oval, a centred square of the shorter side for a circle.
  QRectF figure() const;

  // Shows or hides it (as show, hide and setHidden do); a decoration in silence.
  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void describe();
  Kind kind_;
  bool filled_ = false;
  QColor fill_ = Qt::white;
  QColor border_ = Qt::black;
  int borderWidth_ = 1;
};

// A straight line between two points of its parent, in pixels.
class LineShape : public QWidget {
  Q_OBJECT
 public:
  explicit LineShape(QWidget* parent = nullptr);

  // Moves the line: the widget takes the box that holds the line and its width.
  void setEnds(QPointF from, QPointF to);
  QPointF from() const { return from_; }
  QPointF to() const { return to_; }

  void setColor(const QColor& color);
  void setLineWidth(int pixels);
  QColor color() const { return color_; }
  int lineWidth() const { return width_; }

  // Shows or hides it (as show, hide and setHidden do); a decoration in silence.
  void setVisible(bool visible) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fit();
  QPointF from_, to_;
  QColor color_ = Qt::black;
  int width_ = 1;
};

// A shape or line the program has not named for a screen reader: it only decorates its picture.
bool isDecoration(const QWidget* control);

// A shape made, named and placed on a form in one call.
Shape* addShape(QWidget* parent, const QString& name, Shape::Kind kind, QRect geometry);
LineShape* addLine(QWidget* parent, const QString& name, QPointF from, QPointF to, int width = 1,
                   const QColor& color = Qt::black);

// A label's back: transparent, so the shapes and the form beneath show through, or opaque in a
// colour (setBackColor in form.h).
void setTransparentBack(QLabel* label);
bool hasOpaqueBack(const QLabel* label);

// Stacking among the controls of one parent: later is in front. A control brought to the front
// covers its siblings where they overlap; one sent to the back lies beneath them all.
void bringToFront(QWidget* control);
void sendToBack(QWidget* control);
// The control's place in its parent's stacking order, 0 at the back; -1 without a parent.
int stackingIndex(const QWidget* control);

}  // namespace ombrelle
