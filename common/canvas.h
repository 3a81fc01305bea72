#pragma once
// The picture box: a canvas whose drawing persists (a backing image, so nothing is lost when it
// is covered), with a print position for the print statement, lines, boxes, circles and arcs in
// twips, pixels or a scale of the caller's choosing. It keeps the text printed into it as lines:
// a box that holds text is reached by Tab as a read-only text whose caret the arrow keys move line
// by line, so a screen reader reads a table printed in a box (and a test reads it too). A box that
// shows a result as a picture (a trace, a gel) is declared so, and is a read-only stop whatever it
// holds.
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing_plan.h"
#include "graph.h"
#include "print_line.h"

namespace ombrelle {

inline QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

class Canvas : public QFrame {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);

  void setBackColor(const QColor& color);
  QColor backColor() const { return back_; }
  void setForeColor(const QColor& color) { fore_ = color; }
  QColor foreColor() const { return fore_; }
  void setBorder(bool on);
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  // A canvas that reacts to clicks (the programs' clickable picture boxes).
  void setClickable(bool on) { clickable_ = on; }
  bool clickable() const { return clickable_; }
  // A box that shows a result (a trace, a gel, a gauge): a read-only Tab stop in its place while it
  // shows, text or none, on which Return and Space do nothing. A screen reader hears its name and
  // then what the labels of its scale say, those that show ("100 %", "0 %").
  void showsResult(std::initializer_list<QLabel*> scale = {});
  void showsResult(const std::vector<QLabel*>& scale);
  // The same for a picture whose scale the screen leaves unlabelled (a bare grid): it is heard
  // with what its axes measure, said in words ("body weight, weeks 0 to 9").
  void showsResult(const QString& unlabelledScale);
  bool showsAResult() const { return showsResult_; }
  // The name a screen reader hears: the box's own, then its scale's.
  QString spokenName() const;

  // Units of the coordinates below: twips (15 to the pixel, the default), pixels, or a scale that
  // maps (left, top) to the canvas's top-left corner and (right, bottom) to its bottom-right.
  void useTwips();
  void usePixels();
  void setScale(double left, double top, double right, double bottom);

  // Clears the drawing and the text, and puts the print position at the top left.
  void cls();
  void print(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::End) {
    print(std::vector<PrintItem>(items), end);
  }
  void print(const std::vector<PrintItem>& items, LineEnd end = LineEnd::End);
  void endLine();

  void line(double x1, double y1, double x2, double y2, const QColor& color);
  void box(double x1, double y1, double x2, double y2, const QColor& color, bool filled = false);
  void circle(double x, double y, double radius, const QColor& color);
  // An arc from start to end (radians, anticlockwise from 3 o'clock); a negative angle also
  // draws the radius to that end, as for a slice of a pie.
  void arc(double x, double y, double radius, double start, double end, const QColor& color);
  void pset(double x, double y, const QColor& color);
  // Drawing straight onto the screen without keeping it: the line shows at once over the kept
  // drawing but is no part of image(); it goes with the next cls(). A trace drawn step by step.
  void screenLine(double x1, double y1, double x2, double y2, const QColor& color);
  // What has been drawn onto the screen since the last cls(), transparent elsewhere.
  const QImage& screenImage() const { return screen_; }

  // A graph's pieces, in the canvas's units (common/graph.h places data values there).
  // A measured point: a disc filled in its colour.
  void dot(double x, double y, double radius, const QColor& color);
  // A curve: lines joining the points in order; the pen ends at the last point.
  void polyline(const std::vector<Point>& points, const QColor& color);
  // A model's plan, stroke by stroke in its order, in the canvas's units.
  void draw(const DrawingPlan& plan);
  void draw(const Stroke& stroke);

  // A grid: a line at each x from top to bottom and a line at each y from left to right.
  void grid(const std::vector<double>& xs, const std::vector<double>& ys, double left, double top, double right,
            double bottom, const QColor& color);

  double currentX() const;
  double currentY() const;
  void setCurrentX(double x);
  void setCurrentY(double y);

  // The text printed since the last cls(), one entry per line (an open line included).
  std::vector<std::string> textLines() const;
  // The same lines as one text, joined by line breaks, without the blanks that end a line: what a
  // screen reader reads. Kept current as the box is printed into or cleared.
  const QString& readableText() const { return readable_; }
  // Where each line of readableText() stands in the box: the pixel top of its text within the
  // drawing, as printed (blank lines skipped above it and a print position set lower count).
  const std::vector<int>& readableLineTops() const { return readableTops_; }
  // Where a reader's caret stands in readableText(): the arrow keys move it while the box has the
  // focus; a line printed below leaves it where it is, and a new text puts it back at the start.
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);
  const QImage& image() const;
  // Counts what has been drawn or cleared: a step that changed the picture changed the form.
  std::uint64_t drawings() const { return drawings_; }
  // Nothing has been drawn since the box was last cleared, or since what was drawn was stated to
  // be its furniture (a grid, axes): it shows no result yet.
  bool blank() const { return drawings_ == clearedAt_; }
  void drawnFurniture() { clearedAt_ = drawings_; }

  QSize sizeHint() const override { return size(); }

 signals:
  void clicked();
  // The same click with where it fell, in the canvas's units (twips, pixels or its scale).
  void clickedAt(double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPointF toPixels(double x, double y) const;
  double toPixelsX(double length) const;
  double fromPixelsX(double px) const;
  double fromPixelsY(double py) const;
  void ensureImage();
  void updateSegment(QPointF start, QPointF end);
  QPainter& painter();
  void finishPainting() const;
  void newTextLine();
  void placeOpenLine();
  void textLineFinished();
  void publishText();
  void leaveTabOrderWhenEmpty();
  int columnWidth() const;

  QImage image_;
  QImage screen_;  // drawn onto the screen, not kept: made on first use
  mutable std::unique_ptr<QPainter> painter_;
  QColor back_ = Qt::white;
  QColor fore_ = Qt::black;
  int drawWidth_ = 1;
  bool clickable_ = false;
  bool showsResult_ = false;
  std::vector<QPointer<QLabel>> scale_;  // heard after its name
  QString unlabelledScale_;              // and so is this
  double left_ = 0, top_ = 0, scaleX_ = 1.0 / 15, scaleY_ = 1.0 / 15;  // pixels per unit
  double penX_ = 0, penY_ = 0;  // print position in pixels
  TextLines text_{PastColumn::NextLine};  // what was printed, as lines of characters
  std::vector<double> lineTops_;          // the pixel top of each finished line of text_
  double openTop_ = 0;                    // and of its open line
  QString readable_;                      // the same, as a reader is offered it
  std::vector<int> readableTops_;         // the pixel top of each line of readable_
  int caret_ = 0;
  bool tabbedForText_ = false;  // Tab reaches the box because it holds text
  std::uint64_t drawings_ = 0;
  std::uint64_t clearedAt_ = 0;  // drawings_ as the box was last cleared
};

}  // namespace ombrelle
