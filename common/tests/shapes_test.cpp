/*
 * Draws shapes, lines and a label on a white form, then checks each result by reading pixel
 * colours from a fresh grab of the form. Each test adds its shapes under the fixture's form with
 * addShape or addLine, changes them, and reads colours back with at, so every expectation also
 * checks that the change was repainted. Besides geometry and colour, the tests cover stacking
 * order among siblings, clicks reaching the widget beneath, and the accessible description each
 * kind reports.
 */
#include "shapes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "form.h"

using namespace ombrelle;

namespace {

// A white parent to draw the shapes on, grabbed as the screen would show it.
class ShapesTest : public ::testing::Test {
 protected:
  // Auto-fill with a white Window colour makes every pixel that no shape covers grab as exactly
  // white, which the equality checks against Qt::white depend on.
  void SetUp() override {
    form.resize(500, 400);
    QPalette p = form.palette();
    p.setColor(QPalette::Window, Qt::white);
    form.setPalette(p);
    form.setAutoFillBackground(true);
  }
  // Grabs the whole form afresh on each call, so a read after a move or hide sees the repaint.
  QColor at(int x, int y) { return form.grab().toImage().pixelColor(x, y); }
  // A lightness threshold is used rather than an exact colour, since the circle's outline pixels
  // may be blended.
  static bool dark(const QColor& c) { return c.lightness() < 100; }
  QWidget form;
};

TEST_F(ShapesTest, ACircleIsTheLargestCircleCentredInItsBox) {
  Shape* plate = addShape(&form, "Shape2", Shape::Kind::Circle, QRect(0, 20, 401, 353));
  plate->setBorderWidth(2);
  // The box is 401 by 353, so the circle takes the smaller side, 353, and sits (401 - 353) / 2 =
  // 24 in from the left, in the shape's own coordinates.
  EXPECT_EQ(plate->figure(), QRectF(24, 0, 353, 353));
  // Form x 25 is just inside an outline that starts at 24; y 20 + 176 is the box's top plus half
  // of 353.
  EXPECT_TRUE(dark(at(25, 20 + 176))) << "left edge of the circle";
  EXPECT_TRUE(dark(at(200, 21))) << "top of the circle";
  EXPECT_EQ(at(2, 22), QColor(Qt::white)) << "the box's corner lies outside the circle";
  EXPECT_EQ(at(200, 200), QColor(Qt::white)) << "transparent inside";
  EXPECT_EQ(plate->accessibleName(), "") << "a decoration until the program names it";
  EXPECT_EQ(plate->accessibleDescription(), "circle");
}

TEST_F(ShapesTest, FilledShapesPaintTheirInsideAndOvalsFillTheirBox) {
  Shape* box = addShape(&form, "Shape1", Shape::Kind::Rectangle, QRect(10, 10, 100, 40));
  box->setFillColor(QColor(255, 255, 128));
  box->setBorderColor(Qt::red);
  box->setBorderWidth(3);
  EXPECT_EQ(at(60, 30), QColor(255, 255, 128));
  // x 11 lies within a 3-wide outline that starts at the box's left edge, 10, while x 8 lies
  // outside the box.
  EXPECT_EQ(at(11, 30), QColor(Qt::red)) << "the outline lies inside the box";
  EXPECT_EQ(at(8, 30), QColor(Qt::white));

  Shape* oval = addShape(&form, "Shape3", Shape::Kind::Oval, QRect(200, 10, 200, 50));
  oval->setFillColor(Qt::blue);
  EXPECT_EQ(oval->figure(), QRectF(0, 0, 200, 50));
  // x 205 is 5 pixels in from the left end at the box's middle height, 10 + 25; a circle centred
  // in a 200 by 50 box would not reach it.
  EXPECT_EQ(at(205, 35), QColor(Qt::blue)) << "an oval reaches the ends of a wide box";
}

TEST_F(ShapesTest, ShapesMoveResizeHideAndLetClicksThrough) {
  auto* button = new QPushButton("under", &form);
  button->setGeometry(100, 100, 80, 30);
  Shape* ring = addShape(&form, "ring", Shape::Kind::Circle, QRect(90, 90, 100, 100));
  ring->raise();
  // The ring is raised above the button and covers (140, 115), yet childAt still finds the button.
  EXPECT_EQ(form.childAt(140, 115), button) << "a shape never takes a click";

  ring->setFillColor(Qt::green);
  ring->setGeometry(300, 200, 60, 60);
  // The new centre is (300 + 30, 200 + 30).
  EXPECT_EQ(at(330, 230), QColor(Qt::green));
  ring->hide();
  EXPECT_EQ(at(330, 230), QColor(Qt::white));
}

TEST_F(ShapesTest, LinesHaveTheirWidthAndMoveWithTheirEnds) {
  LineShape* line = addLine(&form, "Line1", QPointF(20, 100), QPointF(220, 100), 5, Qt::red);
  // A width of 5 around y 100 is expected to cover 98 to 102 and leave 106 white.
  EXPECT_EQ(at(120, 98), QColor(Qt::red));
  EXPECT_EQ(at(120, 102), QColor(Qt::red));
  EXPECT_EQ(at(120, 106), QColor(Qt::white));
  line->setEnds(QPointF(300, 20), QPointF(300, 300));
  EXPECT_EQ(at(120, 100), QColor(Qt::white)) << "the old place is cleared";
  EXPECT_EQ(at(300, 150), QColor(Qt::red));
  EXPECT_EQ(line->from(), QPointF(300, 20));
  EXPECT_EQ(line->accessibleDescription(), "line");
}

TEST_F(ShapesTest, StackingDecidesWhichCovers) {
  Shape* back = addShape(&form, "back", Shape::Kind::Rectangle, QRect(0, 0, 100, 100));
  back->setFillColor(Qt::red);
  Shape* front = addShape(&form, "front", Shape::Kind::Rectangle, QRect(50, 50, 100, 100));
  front->setFillColor(Qt::blue);
  EXPECT_LT(stackingIndex(back), stackingIndex(front));
  EXPECT_EQ(at(75, 75), QColor(Qt::blue));

  bringToFront(back);
  EXPECT_GT(stackingIndex(back), stackingIndex(front));
  EXPECT_EQ(at(75, 75), QColor(Qt::red));
  sendToBack(back);
  EXPECT_EQ(stackingIndex(back), 0);
  EXPECT_EQ(at(75, 75), QColor(Qt::blue));
  // Sending to the back gives index 0; the form, which has no parent here, is given -1.
  EXPECT_EQ(stackingIndex(&form), -1);
}

TEST_F(ShapesTest, ATransparentLabelShowsWhatLiesBeneath) {
  Shape* box = addShape(&form, "box", Shape::Kind::Rectangle, QRect(0, 0, 200, 50));
  box->setFillColor(Qt::green);
  auto* label = new QLabel("", &form);
  label->setGeometry(0, 0, 200, 50);
  setBackColor(label, Qt::yellow);
  EXPECT_TRUE(hasOpaqueBack(label));
  EXPECT_EQ(at(150, 25), QColor(Qt::yellow));
  // The label has no text, so once its back is transparent only the green box under it shows at
  // (150, 25).
  setTransparentBack(label);
  EXPECT_FALSE(hasOpaqueBack(label));
  EXPECT_EQ(at(150, 25), QColor(Qt::green));
}

}  // namespace
