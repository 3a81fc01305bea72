/*
 * Tests PictureBox and readPicture: loading a bitmap by a name taken from the working folder of
 * the moment or from a list of folders, what the box shows and says when the file is missing or
 * unreadable, and how a clickable box reports clicks. The fixture moves the working folder into a
 * fresh temporary folder and moves it back afterwards. twoColours gives a picture whose colours
 * are known at every point, and shown renders the box to read back what would be on screen.
 */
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
    // Relative names such as "Ala.bmp" and "first/Ala.bmp" resolve here. TearDown restores the old
    // folder so that later tests do not inherit this one.
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(old); }

  // A picture 60 x 40: red at the top-left, blue at the bottom-right corner.
  static QImage twoColours() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Blue covers x 30 to 59 and y 20 to 39, the bottom-right quarter, so any pixel with x >= 30
    // and y >= 20 is blue.
    for (int y = 20; y < 40; ++y) {
      for (int x = 30; x < 60; ++x) image.setPixelColor(x, y, Qt::blue);
    }
    return image;
  }
  // grab paints the widget into a pixmap, so the colour read back includes the back colour and any
  // border or words, not just the picture.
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
  // (35, 25) still lies inside the 40 x 30 box and inside the blue quarter, because 35 >= 30 and
  // 25 >= 20.
  EXPECT_EQ(shown(box, 35, 25), QColor(Qt::blue));
  EXPECT_EQ(box.accessibleDescription(), "") << "a file's name is no description";

  box.resize(100, 100);  // larger: the back colour beyond the picture
  // (80, 80) lies past both edges of the 60 x 40 picture.
  EXPECT_EQ(shown(box, 80, 80), QColor(Qt::white));
}

struct BadFile {
  const char* name;
  const char* file;
  QByteArray content;  // empty: no file at all
  const char* says;    // what the box says in place of the picture
};

class PictureFileRefused : public PictureFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PictureFileRefused, LeavesTheBoxWithoutAPictureNamingTheFile) {
  if (!GetParam().content.isEmpty()) {
    QFile f(GetParam().file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().content);
  }
  PictureBox box;
  box.resize(60, 40);
  // A picture is set first so that the test can show that a failed load clears it rather than
  // keeping the old one.
  box.setPicture(twoColours(), "before");
  EXPECT_FALSE(box.loadPicture(GetParam().file));
  EXPECT_FALSE(box.hasPicture()) << "the old picture does not stay behind";
  // (55, 35) was blue in the earlier picture, so white here means the old picture is no longer
  // painted.
  EXPECT_EQ(shown(box, 55, 35), QColor(Qt::white));
  EXPECT_EQ(box.missingText(), GetParam().says);
  EXPECT_EQ(box.accessibleDescription(), GetParam().says);
  EXPECT_TRUE(readPicture(GetParam().file).isNull());
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFileRefused,
                         ::testing::Values(BadFile{"missing", "Gly.bmp", {}, "Gly.bmp is missing"},
                                           BadFile{"not_a_picture", "Gly.bmp", QByteArray("this is text, not a bitmap"),
                                                   "Gly.bmp cannot be read"},
                                           BadFile{"truncated_bitmap", "Gly.bmp", QByteArray("BM\x36\x00\x00\x00", 6),
                                                   "Gly.bmp cannot be read"},
                                           BadFile{"a_folder", "sub", {}, "sub is missing"}),
                         ombrelle::testing::rowNames<BadFile>([](const BadFile& r) { return std::string(r.name); }));

// The folders are searched in order; a relative one is taken from the working folder of the moment.
TEST_F(PictureFileTest, TheFirstFolderThatHoldsThePictureGivesIt) {
  QTemporaryDir beside;
  // "first" is relative to the working folder while beside.path() is absolute, so the search list
  // mixes both kinds of folder.
  ASSERT_TRUE(QDir().mkdir("first"));
  QImage small(10, 10, QImage::Format_RGB32);
  small.fill(Qt::green);
  struct Case {
    const char* name;
    bool inFirst;        // a picture in "first", under the working folder
    bool brokenInFirst;  // a file in "first" that is no picture
    bool inBeside;       // a picture in the folder beside
    QSize expected;      // 0 x 0: none
  };
  // The unreadable_first row shows that a broken file in an earlier folder does not end the
  // search: the 60 x 40 picture from the folder beside is taken.
  const Case cases[] = {{"first_only", true, false, false, {10, 10}},
                        {"beside_only", false, false, true, {60, 40}},
                        {"both", true, false, true, {10, 10}},
                        {"unreadable_first", false, true, true, {60, 40}},
                        {"neither", false, false, false, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both copies are removed at the start of every case, so that one case's file cannot carry
    // over into the next.
    QFile::remove("first/Ala.bmp");
    QFile::remove(QDir(beside.path()).filePath("Ala.bmp"));
    if (c.inFirst) {
      ASSERT_TRUE(small.save("first/Ala.bmp", "BMP"));
    }
    if (c.brokenInFirst) {
      QFile f("first/Ala.bmp");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("not a bitmap");
    }
    if (c.inBeside) {
      ASSERT_TRUE(twoColours().save(QDir(beside.path()).filePath("Ala.bmp"), "BMP"));
    }
    PictureBox box;
    // An empty expected size (0 x 0) means no folder gives a picture, and then the load must
    // return false.
    EXPECT_EQ(box.loadPicture("Ala.bmp", {"first", beside.path()}), !c.expected.isEmpty());
    EXPECT_EQ(box.picture().size(), c.expected);
    EXPECT_EQ(box.missingText(), c.expected.isEmpty() ? "Ala.bmp is missing" : "");
  }
}

TEST_F(PictureFileTest, ABoxWithoutItsPictureSaysSoAndAPictureThatComesLaterReplacesTheWords) {
  PictureBox box;
  box.resize(105, 177);
  box.show();
  EXPECT_FALSE(box.loadPicture("Trp.bmp"));
  const QImage saying = box.grab().toImage();
  int ink = 0;
  // Only the top 40 rows are scanned. More than 20 non-white pixels there is taken as the words
  // having been drawn.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < saying.width(); ++x) ink += saying.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(ink, 20) << "the words are drawn in the box";
  ASSERT_TRUE(twoColours().save("Trp.bmp", "BMP"));
  EXPECT_TRUE(box.loadPicture("Trp.bmp"));
  EXPECT_EQ(box.missingText(), "");
  // (80, 100) lies outside the 60 x 40 picture, so white there means the earlier words were not
  // left beside it.
  EXPECT_EQ(shown(box, 80, 100), QColor(Qt::white)) << "no words left beside the picture";
}

TEST_F(PictureFileTest, TheNameIsReadInTheWorkingFolderOfTheMoment) {
  ASSERT_TRUE(twoColours().save("Ala.bmp", "BMP"));
  QTemporaryDir elsewhere;
  // The same name fails from another folder, because readPicture looks it up in the working folder
  // at the time of the call.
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
  // sendEvent delivers the press at once, so the counters can be checked on the next line.
  QApplication::sendEvent(&box, &press);
  EXPECT_EQ(clicks, 0) << "a box that is not clickable ignores clicks";

  box.setClickable(true);
  QApplication::sendEvent(&box, &press);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(where, QPointF(12, 30)) << "in pixels";

  box.setBorder(true);
  EXPECT_TRUE(box.border());
  QApplication::sendEvent(&box, &press);
  // With the border on, (12, 30) is reported as (11, 29): the position is measured from inside a
  // one-pixel border on the left and the top.
  EXPECT_EQ(where, QPointF(11, 29)) << "measured inside the border";

  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(&box, &space);
  // The count is 3: one press before the border, one press with it, and this Space key.
  EXPECT_EQ(clicks, 3) << "Space clicks a clickable box";
  EXPECT_EQ(box.focusPolicy(), Qt::TabFocus);
}

}  // namespace
