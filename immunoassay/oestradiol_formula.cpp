#include "oestradiol_formula.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "form.h"

namespace mondrit {

namespace {

constexpr double kSide = 16;  // bond length, pixels
const double kRoot3 = std::sqrt(3.0);

// A ring drawn point up: vertices top, upper right, lower right, bottom, lower left, upper left.
std::array<QPointF, 6> hexagon(QPointF c) {
  const double h = kRoot3 / 2 * kSide;
  return {QPointF(c.x(), c.y() - kSide), QPointF(c.x() + h, c.y() - kSide / 2), QPointF(c.x() + h, c.y() + kSide / 2),
          QPointF(c.x(), c.y() + kSide), QPointF(c.x() - h, c.y() + kSide / 2), QPointF(c.x() - h, c.y() - kSide / 2)};
}

void ring(QPainter& p, const QPointF* v, int n) {
  for (int i = 0; i < n; ++i) p.drawLine(v[i], v[(i + 1) % n]);
}

// The second line of a double bond, drawn inside the ring.
void innerBond(QPainter& p, QPointF a, QPointF b, QPointF centre) {
  const double shrink = 0.22;
  auto toward = [&](QPointF x) { return x + (centre - x) * shrink; };
  const QPointF a2 = toward(a), b2 = toward(b);
  p.drawLine(a2 + (b2 - a2) * 0.1, b2 + (a2 - b2) * 0.1);
}

}  // namespace

QImage oestradiolFormula() {
  QImage image(176, 120, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(255, 255, 192));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));

  const double h = kRoot3 / 2 * kSide;
  const QPointF a(44, 78), b(a.x() + 2 * h, a.y()), c(a.x() + 3 * h, a.y() - 1.5 * kSide);
  const auto ringA = hexagon(a), ringB = hexagon(b), ringC = hexagon(c);
  ring(p, ringA.data(), 6);
  ring(p, ringB.data(), 6);
  ring(p, ringC.data(), 6);
  // Ring A is aromatic: three double bonds.
  innerBond(p, ringA[0], ringA[5], a);
  innerBond(p, ringA[1], ringA[2], a);
  innerBond(p, ringA[3], ringA[4], a);

  // Ring D: a pentagon on ring C's right-hand edge.
  const double apothem = kSide / (2 * std::tan(M_PI / 5));
  const double radius = kSide / (2 * std::sin(M_PI / 5));
  const QPointF d(c.x() + h + apothem, c.y());
  std::array<QPointF, 5> ringD;
  const double angles[5] = {144, 216, 288, 0, 72};  // C13, C14, C15, C16, C17
  for (int i = 0; i < 5; ++i) {
    const double t = angles[i] * M_PI / 180;
    ringD[i] = QPointF(d.x() + radius * std::cos(t), d.y() - radius * std::sin(t));
  }
  ring(p, ringD.data(), 5);

  // The 13-methyl group, straight up; the hydroxyl groups at C3 and C17.
  p.drawLine(ringD[0], ringD[0] - QPointF(0, kSide * 0.9));
  const QPointF o3 = ringA[4] + QPointF(-h, kSide / 2);
  p.drawLine(ringA[4], o3);
  const QPointF o17 = ringD[4] + QPointF(kSide * 0.55, -kSide * 0.75);
  p.drawLine(ringD[4], o17);

  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  p.setFont(font);
  const QFontMetricsF fm(font);
  p.drawText(QPointF(o3.x() - fm.horizontalAdvance("HO") - 1, o3.y() + fm.ascent() / 2 - 1), "HO");
  p.drawText(QPointF(o17.x() + 1, o17.y() + fm.ascent() / 2 - 2), "OH");
  return image;
}

ombrelle::PictureBox* addOestradiolFormula(QWidget* parent, const QString& name, QPoint at) {
  auto* box = new ombrelle::PictureBox(parent);
  box->setObjectName(name);
  box->setGeometry(QRect(at, QSize(176, 120)));
  box->setBackColor(ombrelle::colour::paleYellow);
  box->setAccessibleName("oestradiol");
  box->setPicture(oestradiolFormula(), "Structural formula of oestradiol");
  return box;
}

}  // namespace mondrit
