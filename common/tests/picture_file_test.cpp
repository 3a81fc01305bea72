#include "picture_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "case_name.h"

using namespace ombrelle;

namespace {

// Each test works in a folder of its own, with the working folder moved there.
class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    old = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(old); }

  // A picture 60 x 40: red at the top-left, blue at the bottom-right corner.
  static QImage twoColours() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 20; y < 40; ++y) {
      for (int x = 30; x < 60; ++x) image.setPixelColor(x, y, Qt::blue);
    }
    return image;
  }
  static QColor shown(PictureBox& box, int x, int y) { return box.grab().toImage().pixelColor(x, y); }

  QTemporaryDir folder;
  QString old;
};

TEST_F(PictureFileTest, AFileNamedRelativeToTheWorkingFolderShowsAtItsOwnSizeFromTheTopLeft) {
  ASSERT_TRUE(twoColours().save("Ala.bmp", "BMP"));
  PictureBox box;
  box.resize(40, 30);  // smaller than the picture: the rest is cut off
  EXPECT_TRUE(box.loadPicture("Ala.bmp"));
  EXPECT_EQ(box.picture().size(), QSize(60, 40));
  EXPECT_EQ(shown(box, 0, 0), QColor(Qt::red));
  EXPECT_EQ(shown(box, 35, 25), QColor(Qt::blue));
  EXPECT_EQ(box.accessibleDescription(), "Ala.bmp");

  box.resize(100, 100);  // larger: the back colour beyond the picture
  EXPECT_EQ(shown(box, 80, 80), QColor(Qt::white));
}

struct BadFile {
  const char* name;
  const char* file;
  QByteArray content;  // empty: no file at all
};

class PictureFileRefused : public PictureFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PictureFileRefused, LeavesTheBoxEmpty) {
  if (!GetParam().content.isEmpty()) {
    QFile f(GetParam().file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().content);
  }
  PictureBox box;
  box.resize(60, 40);
  box.setPicture(twoColours(), "before");
  EXPECT_FALSE(box.loadPicture(GetParam().file));
  EXPECT_FALSE(box.hasPicture()) << "the old picture does not stay behind";
  EXPECT_EQ(shown(box, 5, 5), QColor(Qt::white));
  EXPECT_EQ(box.accessibleDescription(), "");
  EXPECT_TRUE(readPicture(GetParam().file).isNull());
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFileRefused,
                         ::testing::Values(BadFile{"missing", "Gly.bmp", {}},
                                           BadFile{"not_a_picture", "Gly.bmp", QByteArray("this is text, not a bitmap")},
                                           BadFile{"truncated_bitmap", "Gly.bmp", QByteArray("BM\x36\x00\x00\x00", 6)},
                                           BadFile{"a_folder", "sub", {}}),
                         ombrelle::testing::rowNames<BadFile>([](const BadFile& r) { return std::string(r.name); }));

TEST_F(PictureFileTest, TheNameIsReadInTheWorkingFolderOfTheMoment) {
  ASSERT_TRUE(twoColours().save("Ala.bmp", "BMP"));
  QTemporaryDir elsewhere;
  QDir::setCurrent(elsewhere.path());
  EXPECT_TRUE(readPicture("Ala.bmp").isNull());
  QDir::setCurrent(folder.path());
  EXPECT_FALSE(readPicture("Ala.bmp").isNull());
}

TEST_F(PictureFileTest, AClickableBoxReportsItsClicksAndWhereTheyFell) {
  PictureBox box;
  box.resize(55, 48);
  int clicks = 0;
  QPointF where(-1, -1);
  QObject::connect(&box, &PictureBox::clicked, [&] { ++clicks; });
  QObject::connect(&box, &PictureBox::clickedAt, [&](double x, double y) { where = QPointF(x, y); });

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 30), box.mapToGlobal(QPointF(12, 30)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  EXPECT_EQ(clicks, 0) << "a box that is not clickable ignores clicks";

  box.setClickable(true);
  QApplication::sendEvent(&box, &press);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(where, QPointF(12, 30)) << "in pixels";

  box.setBorder(true);
  EXPECT_TRUE(box.border());
  QApplication::sendEvent(&box, &press);
  EXPECT_EQ(where, QPointF(11, 29)) << "measured inside the border";

  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(&box, &space);
  EXPECT_EQ(clicks, 3) << "Space clicks a clickable box";
  EXPECT_EQ(box.focusPolicy(), Qt::TabFocus);
}

}  // namespace
