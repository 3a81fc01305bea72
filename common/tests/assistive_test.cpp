// What a screen reader finds in a form: frames by their own captions, picture boxes by what they
// show with their text as description, decorations not at all, and the faults the tree reader of
// common/testing reports (no name, a code name, a file's name, a frame's caption taken over).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "accessible_tree.h"
#include "assistive.h"
#include "form.h"
#include "program.h"
#include "program_fixture.h"
#include "prompt.h"
#include "shapes.h"

using namespace ombrelle;
using ombrelle::testing::HeardObject;
using ombrelle::testing::ProgramFixture;
using ombrelle::testing::heardObjects;
using ombrelle::testing::unnamedReason;

namespace {

class AssistiveTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ombrelle::testing::activateAccessibility();
    form = new Form("f", "Ombrelle: Test");  // the fixture deletes the windows
    form->resize(800, 600);
  }
  // What the reader finds under the object name, when the form is showing.
  std::optional<HeardObject> heard(const QString& objectName) {
    form->show();
    for (const HeardObject& o : heardObjects(form))
      if (o.objectName == objectName) return o;
    return std::nullopt;
  }
  Form* form = nullptr;
};

TEST_F(AssistiveTest, AFrameIsHeardByItsOwnCaptionInsideAnother) {
  QGroupBox* outer =
      form->addFrame("Frame1", "Enter the initial and final values", {0, 0, 400, 300}, colour::paleYellow);
  form->addFrame("Frame2", "initial", {10, 30, 150, 200}, colour::paleYellow, outer);
  QGroupBox* retitled = form->addFrame("Frame3", "", {200, 30, 150, 200}, colour::paleYellow, outer);
  setFrameCaption(retitled, "final");
  ASSERT_TRUE(heard("Frame2"));
  EXPECT_EQ(heard("Frame2")->name.toStdString(), "initial");
  EXPECT_EQ(heard("Frame3")->name.toStdString(), "final") << "a caption set at run time is heard";
  EXPECT_EQ(unnamedReason(*heard("Frame2")).toStdString(), "");
}

TEST_F(AssistiveTest, APictureBoxIsHeardByWhatItShowsWithItsTextAsDescription) {
  Canvas* table = form->addCanvas("Picture3", {0, 0, 200, 100});
  table->print({"day", "balance"});
  ASSERT_TRUE(heard("Picture3"));
  EXPECT_EQ(unnamedReason(*heard("Picture3")).toStdString(), "no name");
  table->setAccessibleName("daily nitrogen balance table");
  EXPECT_EQ(heard("Picture3")->name.toStdString(), "daily nitrogen balance table");
  EXPECT_TRUE(heard("Picture3")->description.contains("balance"));

  MessagePanel* panel = form->addMessagePanel("Picture4", {0, 200, 300, 40});
  panel->showMessage("Please choose an enzyme");
  EXPECT_EQ(heard("Picture4")->name.toStdString(), "message");
  EXPECT_TRUE(heard("Picture4")->description.contains("Please choose an enzyme"));
}

TEST_F(AssistiveTest, DecorationsAreNotOfferedAndNamedShapesArePictures) {
  addShape(form, "Shape1", Shape::Kind::Rectangle, {0, 0, 800, 600});
  addLine(form, "Line7", {10, 10}, {200, 10});
  Shape* gauge = addShape(form, "Shape52", Shape::Kind::Rectangle, {10, 20, 40, 100});
  gauge->setAccessibleName("ADP gauge");
  EXPECT_FALSE(heard("Shape1")) << "a decoration is no child of its form";
  EXPECT_FALSE(heard("Line7"));
  ASSERT_TRUE(heard("Shape52"));
  EXPECT_EQ(heard("Shape52")->name.toStdString(), "ADP gauge");
  EXPECT_EQ(heard("Shape52")->role.toStdString(), "Graphic");
  EXPECT_EQ(heard("Shape52")->description.toStdString(), "rectangle");
  QAccessibleInterface* decoration = QAccessible::queryAccessibleInterface(form->findChild<Shape*>("Shape1"));
  EXPECT_TRUE(decoration->state().invisible) << "reached by its events, a decoration says it is not showing";
}

TEST_F(AssistiveTest, AnEmptyLabelIsOfferedOnlyWhereItShowsABox) {
  QLabel* blank = form->addLabel("savenotice", "", {0, 0, 100, 20});
  QLabel* box = form->addLabel("Label6", "", {0, 40, 100, 20});
  setBorder(box, true);
  EXPECT_FALSE(heard("savenotice")) << "nothing to see, nothing to hear";
  ASSERT_TRUE(heard("Label6"));
  EXPECT_EQ(unnamedReason(*heard("Label6")).toStdString(), "no name");
  blank->setText("Results saved");
  EXPECT_EQ(heard("savenotice")->name.toStdString(), "Results saved") << "offered once it shows something";

  showValue(box, "pH", "");
  EXPECT_EQ(heard("Label6")->name.toStdString(), "pH");
  showValue(box, "pH", "7.0 ");
  EXPECT_EQ(box->text().toStdString(), "7.0 ");
  EXPECT_EQ(heard("Label6")->name.toStdString(), "pH 7.0");
}

struct NameCase {
  const char* what;
  QString name;
  QString reason;  // "" when a reader can tell the object by its name
};

class NameReasons : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameReasons, ReportsWhatAReaderCannotTell) {
  HeardObject o;
  o.path = "f/box";
  o.role = "Border";
  o.objectName = "resbox";
  o.name = GetParam().name;
  o.frameCaption = "Your deduced sequence";
  EXPECT_EQ(unnamedReason(o).toStdString(), GetParam().reason.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameReasons,
    ::testing::Values(NameCase{"plain", "daily nitrogen balance table", ""}, NameCase{"blank", "  ", "no name"},
                      NameCase{"codeName", "Shape52", "a code name \"Shape52\""},
                      NameCase{"indexedCodeName", "proton31(0)", "a code name \"proton31(0)\""},
                      NameCase{"letteredCodeName", "Picture1a", "a code name \"Picture1a\""},
                      NameCase{"fileName", "Ala.bmp", "a file's name \"Ala.bmp\""},
                      NameCase{"objectName", "resbox", "its object name \"resbox\""},
                      NameCase{"frameCaption", "Your deduced sequence",
                               "the caption of the frame that holds it \"Your deduced sequence\""},
                      NameCase{"numberedWords", "incubation set 1", ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST_F(AssistiveTest, AControlInAFrameWithoutANameOfItsOwnIsReportedAsTheFrame) {
  QGroupBox* frame = form->addFrame("Frame3", "Your deduced sequence", {0, 0, 300, 300}, colour::paleYellow);
  QLabel* answer = form->addLabel("Label1", "", {10, 30, 60, 25}, frame);
  setBorder(answer, true);
  ASSERT_TRUE(heard("Label1"));
  EXPECT_EQ(unnamedReason(*heard("Label1")).toStdString(),
            "the caption of the frame that holds it \"Your deduced sequence\"");
  showValue(answer, "your answer for amino terminal", "");
  EXPECT_EQ(unnamedReason(*heard("Label1")).toStdString(), "");
}

// What a reader finds in the modal window that `open` shows; the window is then closed.
std::vector<HeardObject> readModalWindow(const std::function<void()>& open) {
  std::vector<HeardObject> objects;
  QTimer::singleShot(0, [&objects] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    objects = heardObjects(dialog);
    qobject_cast<QDialog*>(dialog)->reject();
  });
  open();
  return objects;
}

std::vector<QString> namesOf(const std::vector<HeardObject>& objects) {
  std::vector<QString> names;
  for (const HeardObject& o : objects) names.push_back(o.name);
  return names;
}

// The prompt's field is heard by its question, its buttons by their captions, and the row that
// holds them is no nameless panel.
TEST_F(AssistiveTest, ThePromptIsHeardByItsQuestion) {
  PromptAnswer answer;
  const std::vector<HeardObject> objects = readModalWindow([&answer] {
    answer = DialogPrompt().ask({"Please enter your name\rto identify your printout", "Enzyme", "", 0, 0});
  });
  EXPECT_TRUE(answer.cancelled);
  ASSERT_FALSE(objects.empty()) << "the prompt did not show";
  for (const HeardObject& o : objects) EXPECT_EQ(unnamedReason(o).toStdString(), "") << o.path.toStdString();
  const std::vector<QString> names = namesOf(objects);
  for (const char* name : {"Please enter your name to identify your printout", "OK", "Cancel", "OK or Cancel"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// A notice is heard by its text, its icon and its button, nothing in it without a name.
TEST_F(AssistiveTest, ANoticeIsHeardWholeByName) {
  Program::get().setTellHandler(nullptr);
  const std::vector<HeardObject> objects =
      readModalWindow([] { Program::get().tell("Your printout was saved as the PDF file /tmp/x.pdf"); });
  ASSERT_FALSE(objects.empty()) << "the notice did not show";
  for (const HeardObject& o : objects) EXPECT_EQ(unnamedReason(o).toStdString(), "") << o.path.toStdString();
  const std::vector<QString> names = namesOf(objects);
  for (const char* name : {"information", "OK"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
