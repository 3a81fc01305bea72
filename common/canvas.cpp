#include "canvas.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ombrelle {

Canvas::Canvas(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::NoFrame);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::setBackColor(const QColor& color) {
  back_ = color;
  cls();
}

void Canvas::setBorder(bool on) {
  setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
  if (!image_.isNull()) ensureImage();
}

void Canvas::useTwips() {
  left_ = top_ = 0;
  scaleX_ = scaleY_ = 1.0 / 15;
}

void Canvas::usePixels() {
  left_ = top_ = 0;
  scaleX_ = scaleY_ = 1.0;
}

void Canvas::setScale(double left, double top, double right, double bottom) {
  const QSize s = contentsRect().size();
  left_ = left;
  top_ = top;
  scaleX_ = right != left ? s.width() / (right - left) : 1.0;
  scaleY_ = bottom != top ? s.height() / (bottom - top) : 1.0;
}

// A point far off the canvas, or one that is not a number at all, is drawn as a point well outside
// it: the painter never meets an infinite or huge coordinate, and nothing of it shows.
static double onPainterScale(double pixels) {
  constexpr double kFar = 1e6;
  if (std::isnan(pixels)) return -kFar;
  return std::clamp(pixels, -kFar, kFar);
}

QPointF Canvas::toPixels(double x, double y) const {
  return {onPainterScale((x - left_) * scaleX_), onPainterScale((y - top_) * scaleY_)};
}
double Canvas::toPixelsX(double length) const { return std::max(0.0, onPainterScale(length * std::fabs(scaleX_))); }
double Canvas::fromPixelsX(double px) const { return px / scaleX_ + left_; }
double Canvas::fromPixelsY(double py) const { return py / scaleY_ + top_; }

// One painter stays open on the image between drawing calls: opening a painter for each of the
// hundreds of circles that make a graph's dots costs more than drawing them.
QPainter& Canvas::painter() {
  ++drawings_;
  ensureImage();
  if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
  painter_->setBrush(Qt::NoBrush);
  return *painter_;
}

void Canvas::finishPainting() const { painter_.reset(); }

const QImage& Canvas::image() const {
  finishPainting();
  // Never drawn on: the image a drawing would have started from, all in the back colour.
  if (image_.isNull()) const_cast<Canvas*>(this)->ensureImage();
  return image_;
}

// A canvas gets its image with its first drawing (painter(), screenLine(), image()): most boxes of
// a form stay empty or hidden for a long while, and images made up front cost start-up time and
// megabytes. Until then the canvas shows its back colour, which is all the image would hold; an
// image that exists follows the canvas's size.
void Canvas::ensureImage() {
  const QSize s = contentsRect().size().expandedTo(QSize(1, 1));
  if (image_.size() == s) return;
  finishPainting();
  QImage grown(s, QImage::Format_RGB32);
  grown.fill(back_);
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void Canvas::cls() {
  clearedAt_ = ++drawings_;
  if (!image_.isNull()) ensureImage();
  finishPainting();
  if (!image_.isNull()) image_.fill(back_);
  if (!screen_.isNull()) screen_.fill(Qt::transparent);
  penX_ = penY_ = 0;
  text_.clear();
  lineTops_.clear();
  openTop_ = 0;
  publishText();
  update();
}

int Canvas::columnWidth() const {
  // Columns are as wide as a digit, so that numbers placed by tab columns line up.
  const int w = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
  return w > 0 ? w : 1;
}

void Canvas::newTextLine() {
  penX_ = 0;
  penY_ += QFontMetrics(font()).height();
}

// A line of text stands where its first character was drawn: the print position may have moved
// (set lower, or by a drawing) since the line before it ended.
void Canvas::placeOpenLine() {
  if (text_.current().empty()) openTop_ = penY_;
}

// The text record has just finished its open line; the next one starts at the print position.
void Canvas::textLineFinished() {
  lineTops_.push_back(openTop_);
  openTop_ = penY_;
}

// The print statement of common/print_line, with the tab rule judged where the screen shows the
// text: a column is passed when the pen, in the box's font, is already beyond it.
void Canvas::print(const std::vector<PrintItem>& items, LineEnd end) {
  QPainter& p = painter();
  p.setFont(font());
  p.setPen(fore_);
  const QFontMetrics fm(font());
  for (const PrintItem& item : items) {
    if (item.column > 0) {
      const double target = (item.column - 1) * columnWidth();
      const bool passed = penX_ > target + 0.5;
      placeOpenLine();
      if (passed) newTextLine();
      text_.tab(item.column, passed);
      if (passed) textLineFinished();
      penX_ = target;
    }
    if (item.text.empty()) continue;
    placeOpenLine();
    const QString text = QString::fromStdString(item.text);
    p.drawText(QPointF(penX_, penY_ + fm.ascent()), text);
    penX_ += fm.horizontalAdvance(text);
    text_.text(item.text);
  }
  if (end == LineEnd::End) {
    placeOpenLine();
    newTextLine();
    text_.endLine();
    textLineFinished();
  }
  publishText();
  update();
}

void Canvas::endLine() { print(std::vector<PrintItem>{}, LineEnd::End); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& color) {
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  const QPointF start = toPixels(x1, y1), end = toPixels(x2, y2);
  p.drawLine(start, end);
  penX_ = end.x();
  penY_ = end.y();
  updateSegment(start, end);
}

// Only a segment's own rectangle is repainted: a trace drawn step by step repaints little.
void Canvas::updateSegment(QPointF start, QPointF end) {
  const int margin = drawWidth_ + 1;
  const QRect changed =
      QRectF(start, end).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin).intersected(
          QRect(QPoint(0, 0), image_.size()));
  update(changed.translated(contentsRect().topLeft()));
}

void Canvas::screenLine(double x1, double y1, double x2, double y2, const QColor& color) {
  ++drawings_;
  ensureImage();
  if (screen_.size() != image_.size()) {
    QImage grown(image_.size(), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!screen_.isNull()) QPainter(&grown).drawImage(0, 0, screen_);
    screen_ = grown;
  }
  const QPointF start = toPixels(x1, y1), end = toPixels(x2, y2);
  {
    QPainter p(&screen_);
    p.setPen(QPen(color, drawWidth_));
    p.drawLine(start, end);
  }
  penX_ = end.x();
  penY_ = end.y();
  updateSegment(start, end);
}

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& color, bool filled) {
  QPainter& p = painter();
  const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
  if (filled) {
    p.fillRect(r.adjusted(0, 0, 1, 1), color);
  } else {
    p.setPen(QPen(color, drawWidth_));
    p.drawRect(r);
  }
  update();
}

void Canvas::circle(double x, double y, double radius, const QColor& color) {
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  const double r = toPixelsX(radius);
  p.drawEllipse(toPixels(x, y), r, r);
  update();
}

void Canvas::arc(double x, double y, double radius, double start, double end, const QColor& color) {
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  const QPointF c = toPixels(x, y);
  const double r = toPixelsX(radius);
  const double a0 = std::fabs(start), a1 = std::fabs(end);
  double span = a1 - a0;
  if (span < 0) span += 2 * M_PI;
  const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.drawArc(rect, static_cast<int>(std::lround(a0 * 180 / M_PI * 16)),
            static_cast<int>(std::lround(span * 180 / M_PI * 16)));
  auto radiusTo = [&](double a) {
    p.drawLine(c, QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)));
  };
  if (start < 0) radiusTo(a0);
  if (end < 0) radiusTo(a1);
  update();
}

void Canvas::pset(double x, double y, const QColor& color) {
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  p.drawPoint(toPixels(x, y));
  update();
}

void Canvas::dot(double x, double y, double radius, const QColor& color) {
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  p.setBrush(color);
  const double r = toPixelsX(radius);
  p.drawEllipse(toPixels(x, y), r, r);
  update();
}

void Canvas::polyline(const std::vector<Point>& points, const QColor& color) {
  if (points.empty()) return;
  QPainter& p = painter();
  p.setPen(QPen(color, drawWidth_));
  QPolygonF polygon;
  for (const Point& point : points) polygon << toPixels(point.x, point.y);
  p.drawPolyline(polygon);
  penX_ = polygon.back().x();
  penY_ = polygon.back().y();
  update();
}

void Canvas::draw(const DrawingPlan& plan) {
  for (const Stroke& stroke : plan) draw(stroke);
}

void Canvas::draw(const Stroke& stroke) {
  const int kept = drawWidth_;
  if (stroke.width > 0) drawWidth_ = stroke.width;
  const QColor colour = toQColor(stroke.colour);
  switch (stroke.kind) {
    case Stroke::Kind::Line: line(stroke.x1, stroke.y1, stroke.x2, stroke.y2, colour); break;
    case Stroke::Kind::Box: box(stroke.x1, stroke.y1, stroke.x2, stroke.y2, colour); break;
    case Stroke::Kind::FilledBox: box(stroke.x1, stroke.y1, stroke.x2, stroke.y2, colour, true); break;
    case Stroke::Kind::Circle: circle(stroke.x1, stroke.y1, stroke.radius, colour); break;
    case Stroke::Kind::Disc: dot(stroke.x1, stroke.y1, stroke.radius, colour); break;
  }
  drawWidth_ = kept;
}

void Canvas::grid(const std::vector<double>& xs, const std::vector<double>& ys, double left, double top, double right,
                  double bottom, const QColor& color) {
  for (double x : xs) line(x, top, x, bottom, color);
  for (double y : ys) line(left, y, right, y, color);
}

void Canvas::showsResult(std::initializer_list<QLabel*> scale) { showsResult(std::vector<QLabel*>(scale)); }

void Canvas::showsResult(const std::vector<QLabel*>& scale) {
  showsResult_ = true;
  scale_.assign(scale.begin(), scale.end());
  // A stop for what it shows, not for its text: emptied, it stays one.
  tabbedForText_ = false;
  setFocusPolicy(Qt::TabFocus);
}

void Canvas::showsResult(const QString& unlabelledScale) {
  showsResult();
  unlabelledScale_ = unlabelledScale;
}

QString Canvas::spokenName() const {
  QStringList said{accessibleName()};
  for (const QPointer<QLabel>& label : scale_)
    if (label && label->isVisibleTo(this) && !label->text().simplified().isEmpty()) said << label->text().simplified();
  if (!unlabelledScale_.isEmpty()) said << unlabelledScale_;
  return said.join(QStringLiteral(", "));
}

double Canvas::currentX() const { return fromPixelsX(penX_); }
double Canvas::currentY() const { return fromPixelsY(penY_); }
void Canvas::setCurrentX(double x) { penX_ = toPixels(x, top_).x(); }
void Canvas::setCurrentY(double y) { penY_ = toPixels(left_, y).y(); }

std::vector<std::string> Canvas::textLines() const {
  std::vector<std::string> out = text_.lines();
  if (!text_.current().empty()) out.push_back(text_.current());
  return out;
}

// The lines become the text a reader reads; a screen reader hears of each change, and Tab reaches
// the box while it holds something to read (a box the program made reachable for another reason,
// a clickable picture, stays so).
void Canvas::publishText() {
  const std::vector<std::string> lines = textLines();
  QString now;
  std::vector<int> tops;
  for (size_t i = 0; i < lines.size(); ++i) {
    QString l = QString::fromStdString(lines[i]);
    while (!l.isEmpty() && l.back().isSpace()) l.chop(1);
    if (now.isEmpty() && l.isEmpty()) continue;
    now += (now.isEmpty() ? QString() : QStringLiteral("\n")) + l;
    tops.push_back(static_cast<int>(std::lround(i < lineTops_.size() ? lineTops_[i] : openTop_)));
  }
  while (now.endsWith('\n')) now.chop(1);
  tops.resize(now.isEmpty() ? 0 : static_cast<size_t>(now.count('\n')) + 1);
  readableTops_ = std::move(tops);
  if (now == readable_) return;
  const QString before = readable_;
  readable_ = now;

  // Only what changed is told, so a reader does not read the whole box again: the text both share
  // at their start (all of it, when a line is printed below the others) and at their end stays.
  const qsizetype shorter = std::min(before.size(), now.size());
  qsizetype head = 0;
  while (head < shorter && before[head] == now[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) ++tail;
  const QString removed = before.mid(head, before.size() - head - tail);
  const QString inserted = now.mid(head, now.size() - head - tail);
  // The caret stays on the line a reader is reading while the text before it is unchanged; a box
  // cleared or written anew starts it again at the top.
  const int caretBefore = caret_;
  if (caret_ > head) caret_ = 0;

  if (!now.trimmed().isEmpty() && focusPolicy() == Qt::NoFocus) {
    setFocusPolicy(Qt::TabFocus);
    tabbedForText_ = true;
  } else if (!hasFocus()) {
    leaveTabOrderWhenEmpty();
  }
  // A hidden box is read afresh when it shows. Told of its change, a reader that has fallen behind
  // (as it does while a window becomes active again after a prompt) would find the box already
  // focused by the time it reads the change, take it silently as its place, and then say nothing
  // when told of the focus.
  if (QAccessible::isActive() && isVisible()) {
    const int at = static_cast<int>(head);
    auto tell = [this](QAccessibleTextCursorEvent&& change) {
      change.setCursorPosition(caret_);
      QAccessible::updateAccessibility(&change);
    };
    if (removed.isEmpty()) tell(QAccessibleTextInsertEvent(this, at, inserted));
    else if (inserted.isEmpty()) tell(QAccessibleTextRemoveEvent(this, at, removed));
    else tell(QAccessibleTextUpdateEvent(this, at, removed, inserted));
    if (caret_ != caretBefore) {
      QAccessibleTextCursorEvent moved(this, caret_);
      QAccessible::updateAccessibility(&moved);
    }
  }
}

void Canvas::setCaretPosition(int position) {
  position = std::clamp(position, 0, static_cast<int>(readable_.size()));
  if (position == caret_) return;
  caret_ = position;
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
  }
}

// The keys of a read-only text: Up and Down a line, Home and End within the line (with Control, the
// whole text), Page Up and Page Down ten lines, Left and Right a character.
void Canvas::keyPressEvent(QKeyEvent* event) {
  if (readable_.isEmpty()) {
    QFrame::keyPressEvent(event);
    return;
  }
  const QString& t = readable_;
  auto lineStart = [&t](int at) { return at <= 0 ? 0 : static_cast<int>(t.lastIndexOf('\n', at - 1)) + 1; };
  auto lineEnd = [&t](int at) {
    const int end = static_cast<int>(t.indexOf('\n', at));
    return end < 0 ? static_cast<int>(t.size()) : end;
  };
  auto linesDown = [&](int at, int count) {
    for (int i = 0; i < count; ++i) {
      const int end = lineEnd(at);
      if (end >= t.size()) break;
      at = end + 1;
    }
    return lineStart(at);
  };
  auto linesUp = [&](int at, int count) {
    at = lineStart(at);
    for (int i = 0; i < count && at > 0; ++i) at = lineStart(at - 1);
    return at;
  };
  const bool control = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Down: setCaretPosition(linesDown(caret_, 1)); break;
    case Qt::Key_Up: setCaretPosition(linesUp(caret_, 1)); break;
    case Qt::Key_PageDown: setCaretPosition(linesDown(caret_, 10)); break;
    case Qt::Key_PageUp: setCaretPosition(linesUp(caret_, 10)); break;
    case Qt::Key_Home: setCaretPosition(control ? 0 : lineStart(caret_)); break;
    case Qt::Key_End: setCaretPosition(control ? static_cast<int>(t.size()) : lineEnd(caret_)); break;
    case Qt::Key_Left: setCaretPosition(caret_ - 1); break;
    case Qt::Key_Right: setCaretPosition(caret_ + 1); break;
    default: QFrame::keyPressEvent(event); return;
  }
  event->accept();
}

// A box that has the focus shows it, as a button does, for a sighted student using the keyboard.
void Canvas::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  update();
}

// A box emptied while it had the focus stays reachable until the focus leaves it (the reader is in
// it), and then is no Tab stop until it holds text again.
void Canvas::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  leaveTabOrderWhenEmpty();
  update();
}

// A box that Tab reached for its text is no stop once it holds none.
void Canvas::leaveTabOrderWhenEmpty() {
  if (!tabbedForText_ || !readable_.trimmed().isEmpty()) return;
  setFocusPolicy(Qt::NoFocus);
  tabbedForText_ = false;
}

void Canvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  const QRect r = contentsRect();
  p.fillRect(r, back_);
  finishPainting();
  if (!image_.isNull()) p.drawImage(r.topLeft(), image_);
  if (!screen_.isNull()) p.drawImage(r.topLeft(), screen_);
  if (hasFocus()) {
    p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (!image_.isNull()) ensureImage();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (clickable_ && event->button() == Qt::LeftButton) {
    const QPointF at = event->position() - contentsRect().topLeft();
    emit clicked();
    emit clickedAt(fromPixelsX(at.x()), fromPixelsY(at.y()));
  }
  QFrame::mousePressEvent(event);
}

}  // namespace ombrelle
