/*
 * Checks a TextBox made by addTextBox under a Form: its name, geometry, border and colours; that a
 * long text set by the program shows from its start and is read by a screen reader as an editable
 * value; and that typed keys reach it.
 */
#include "text_box.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "form.h"
#include "program_fixture.h"

using namespace ombrelle;
using ombrelle::testing::ProgramFixture;

class TextBoxTest : public ProgramFixture {};

TEST_F(TextBoxTest, BorderlessColouredBoxWhoseTextIsSetAtRunTime) {
  Form form("f", "Ombrelle: Test");
  TextBox* box = addTextBox(&form, "Text2", "", QRect(224, 24, 513, 17));
  box->setBorderless(true);
  box->setColours(colour::blue, colour::white);
  setFontOf(box, "MS Sans Serif", 9.75, false);
  form.show();

  EXPECT_EQ(form.findChild<TextBox*>("Text2"), box);
  EXPECT_TRUE(box->borderless());
  EXPECT_EQ(box->geometry(), QRect(224, 24, 513, 17));
  EXPECT_EQ(box->palette().color(QPalette::Text), colour::blue);
  EXPECT_EQ(box->palette().color(QPalette::Base), colour::white);

  // A long text set by the program shows from its start, and a screen reader reads it as the value.
  box->setText("ADP + potassium cyanide + no dinitrophenol and a good deal more text than fits the box");
  // setText puts the cursor back at 0, so the start of the text is what shows.
  EXPECT_EQ(box->cursorPosition(), 0);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::EditableText);
  EXPECT_EQ(reader->text(QAccessible::Value).left(21).toStdString(), "ADP + potassium cyani");

  box->setBorderless(false);
  EXPECT_FALSE(box->borderless());
}

TEST_F(TextBoxTest, TheStudentMayTypeIntoIt) {
  Form form("f", "Ombrelle: Test");
  TextBox* box = addTextBox(&form, "Text1", "mitochondria", QRect(160, 8, 217, 17));
  form.show();
  box->setFocus();
  // Moving the cursor to the end without selecting makes the typed text append.
  box->end(false);
  QTest::keyClicks(box, " here");
  EXPECT_EQ(box->text().toStdString(), "mitochondria here");
}
