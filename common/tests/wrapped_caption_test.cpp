/*
 * Checks wrapCaption breaking a caption at blanks to a pixel width with given font metrics, and
 * setWrappedCaption putting the broken lines on a button while its accessible name keeps the
 * caption whole.
 */
#include "wrapped_caption.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>

using namespace ombrelle;

TEST(WrappedCaption, BreaksAtTheBlankBeforeTheWordThatWouldNotFit) {
  const QFontMetrics fm(QFont("Liberation Sans", 9));
  const int twoWords = fm.horizontalAdvance("ATP synthase");
  EXPECT_EQ(wrapCaption("ATP synthase inhibited", fm, twoWords), "ATP synthase\ninhibited");
  // One pixel narrower than "ATP synthase", the first two words no longer share a line.
  EXPECT_EQ(wrapCaption("ATP synthase inhibited", fm, twoWords - 1), "ATP\nsynthase\ninhibited");
  EXPECT_EQ(wrapCaption("ATP synthase inhibited", fm, 1000), "ATP synthase inhibited");
  // A word wider than the room keeps its own line rather than being cut.
  EXPECT_EQ(wrapCaption("uncoupled", fm, 5), "uncoupled");
  EXPECT_EQ(wrapCaption("", fm, 50), "");
}

TEST(WrappedCaption, TheButtonShowsTheLinesAndReadsAsTheCaption) {
  QPushButton button;
  button.setGeometry(0, 0, 97, 33);
  setWrappedCaption(&button, "ATP synthase inhibited");
  EXPECT_TRUE(button.text().contains('\n'));
  EXPECT_EQ(button.text().split('\n').join(' '), "ATP synthase inhibited");
  EXPECT_EQ(button.accessibleName(), "ATP synthase inhibited");
}
