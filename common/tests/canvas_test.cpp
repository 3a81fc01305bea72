#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>

#include "canvas.h"
#include "program_fixture.h"

using namespace ombrelle;

TEST(Canvas, PrintsAtTabColumnsAndKeepsTheTextLines) {
  Canvas c;
  c.resize(300, 200);
  c.cls();
  c.print({tab(2), "pH"}, LineEnd::Continue);
  c.print({tab(10), "product"});
  c.print({tab(11), "10.00"});
  EXPECT_EQ(c.textLines(), (std::vector<std::string>{" pH      product", "          10.00"}));
  EXPECT_EQ(c.readableText().toStdString(), " pH      product\n          10.00") << "read without the blanks at line ends";
  // The drawing is in the backing image, so it survives being covered.
  EXPECT_NE(c.image().pixelColor(QFontMetrics(c.font()).horizontalAdvance('0') * 10 + 2, 20), QColor(Qt::white));
  c.cls();
  EXPECT_TRUE(c.textLines().empty());
}

TEST(Canvas, APassedColumnStartsTheNextLine) {
  Canvas c;
  c.resize(600, 200);
  c.print({"a long text that passes column five", tab(5), "x"});
  EXPECT_EQ(c.textLines(), (std::vector<std::string>{"a long text that passes column five", "    x"}));
}

TEST(Canvas, DrawsInTwipsByDefault) {
  Canvas c;
  c.resize(100, 100);
  c.cls();
  c.line(150, 0, 150, 1500, Qt::red);  // x = 10 pixels
  EXPECT_EQ(c.image().pixelColor(10, 50), QColor(Qt::red));
  EXPECT_EQ(c.image().pixelColor(20, 50), QColor(Qt::white));
  c.usePixels();
  c.box(30, 30, 40, 40, Qt::blue, true);
  EXPECT_EQ(c.image().pixelColor(35, 35), QColor(Qt::blue));
}

TEST(Canvas, CoordinatesThatAreNotFiniteDrawNothingAndNeverFail) {
  Canvas c;
  c.resize(100, 100);
  c.cls();
  const double inf = std::numeric_limits<double>::infinity();
  c.line(0, 0, inf, inf, Qt::red);
  c.line(std::nan(""), 0, 10, 10, Qt::red);
  c.circle(1e300, 1e300, 40, Qt::red);
  c.circle(10, 10, inf, Qt::red);
  c.line(150, 0, 150, 1500, Qt::blue);  // the canvas still draws afterwards
  EXPECT_EQ(c.image().pixelColor(10, 50), QColor(Qt::blue));
}

TEST(Canvas, DrawingOntoTheScreenIsShownButNotKept) {
  Canvas c;
  c.resize(100, 100);
  c.usePixels();
  c.cls();
  c.line(10, 0, 10, 99, Qt::blue);
  c.screenLine(50, 0, 50, 99, Qt::red);
  EXPECT_EQ(c.image().pixelColor(50, 50), QColor(Qt::white));  // the kept drawing has no trace
  EXPECT_EQ(c.screenImage().pixelColor(50, 50), QColor(Qt::red));
  EXPECT_EQ(c.grab().toImage().pixelColor(50, 50), QColor(Qt::red));   // the screen shows it
  EXPECT_EQ(c.grab().toImage().pixelColor(10, 50), QColor(Qt::blue));  // over the kept drawing
  c.cls();
  EXPECT_EQ(c.grab().toImage().pixelColor(50, 50), QColor(Qt::white));
}

// A model's plan replays stroke by stroke: each kind lands where it says, in its colour, and a
// stroke's own pen width does not outlast it.
TEST(Canvas, ReplaysADrawingPlan) {
  ombrelle::Canvas c;
  c.resize(100, 100);
  c.usePixels();
  c.cls();
  c.setDrawWidth(1);
  const ombrelle::Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 128, 0};
  c.draw(ombrelle::DrawingPlan{ombrelle::filledBox(10, 10, 20, 20, red), ombrelle::line(0, 50, 99, 50, blue, 5),
                               ombrelle::disc(70, 20, 6, green), ombrelle::box(40, 70, 60, 90, blue),
                               ombrelle::line(0, 95, 99, 95, red)});
  const QImage& image = c.image();
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 52), QColor(0, 0, 255));  // five pixels wide
  EXPECT_EQ(image.pixelColor(70, 20), QColor(0, 128, 0));
  EXPECT_EQ(image.pixelColor(40, 80), QColor(0, 0, 255));  // the box's outline...
  EXPECT_EQ(image.pixelColor(50, 80), QColor(255, 255, 255));  // ...and not its inside
  EXPECT_EQ(image.pixelColor(50, 97), QColor(255, 255, 255));  // the last line is one pixel wide again
}

// A box emptied while the focus is in it stays reachable while the reader is there, and is no Tab
// stop once the focus leaves it; a box the program made a Tab stop itself (a clickable picture)
// stays one.
TEST(Canvas, AnEmptiedBoxIsNoTabStopOnceTheFocusLeavesIt) {
  for (const bool programsOwn : {false, true}) {
    SCOPED_TRACE(programsOwn ? "a Tab stop of the program's own" : "a box of text");
    QWidget window;
    auto* box = new Canvas(&window);
    box->setGeometry(0, 0, 200, 100);
    if (programsOwn) box->setFocusPolicy(Qt::TabFocus);
    auto* next = new QPushButton("OK", &window);
    next->move(0, 120);
    window.show();
    QApplication::setActiveWindow(&window);
    box->print({"pH 7"});
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    box->cls();
    EXPECT_EQ(box->focusPolicy(), Qt::TabFocus) << "the reader is still in it";
    next->setFocus();
    ASSERT_FALSE(box->hasFocus());
    EXPECT_EQ(box->focusPolicy(), programsOwn ? Qt::TabFocus : Qt::NoFocus);
  }
}
