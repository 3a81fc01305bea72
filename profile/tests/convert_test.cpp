/*
 * Exercises ConvertForm over a shared PersonProfile. Each test clicks the form's named buttons as
 * a user would, then checks what the conversion wrote into the profile and what the result canvas
 * shows. Every test starts from the default person with a calculator already shown. A calculator
 * is closed through its own button or its close box, and posted deletions are flushed so the form
 * is really gone before the next step.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "convert.h"
#include "person.h"
#include "program_fixture.h"

using namespace profile;
using ombrelle::testing::ProgramFixture;

namespace {

class ProfileConvert : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    person.setDefaultPerson();
    open();
  }
  void open() {
    calculator = new ConvertForm(person, {"Ombrelle: Test.", "Ombrelle", "Test", "Label1"});
    calculator->showForm();
  }
  void closeAndReopen() {
    calculator->Command7_Click();
    // The form is removed by a posted deferred delete. Without this flush the old calculator would
    // still exist when the new one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
  }
  void click(const char* name) {
    QAbstractButton* b = find<QAbstractButton>(calculator, name);
    ASSERT_TRUE(b);
    // Code can click a hidden button, so this check stops a test from pressing anything the user
    // could not reach.
    ASSERT_TRUE(b->isVisibleTo(calculator)) << name << " is not on view";
    b->click();
  }
  std::vector<std::string> result() const { return calculator->Picture1->textLines(); }

  PersonProfile person;
  ConvertForm* calculator = nullptr;
};

}  // namespace

TEST_F(ProfileConvert, FeetAndInchesToCentimetres) {
  // Preset so the test shows that the conversion overwrites the height.
  person.height = 150;
  click("Command1");
  EXPECT_FALSE(shown(calculator->Frame1));
  EXPECT_FALSE(shown(calculator->Picture5));
  click("Option8");   // 5 ft
  click("Option18");  // 8 in
  click("Command2");
  EXPECT_EQ(person.height, 172);
  // 68 in × 2.54 = 172.72, kept as 172.
  EXPECT_EQ(result(), (std::vector<std::string>{"", "   5 feet 8 inches", "         =  172 cm"}));
  EXPECT_TRUE(shown(calculator->Frame1));
  EXPECT_TRUE(shown(calculator->Picture1));
  EXPECT_FALSE(shown(calculator->Frame2));
}

// A screen reader hears every object of the calculator by name: its pictures, the result, and the
// digit columns of each entry frame, never as the frame's caption.
TEST_F(ProfileConvert, EveryObjectIsNamedAtEveryStep) {
  EXPECT_TRUE(everyObjectNamed()) << "choosing a conversion";
  for (const char* conversion : {"Command1", "Command4", "Command5"}) {
    click(conversion);
    EXPECT_TRUE(everyObjectNamed()) << conversion;
    // Only OK buttons on view are clicked, so each pass reaches a result before the names are
    // checked again.
    for (const char* ok : {"Command2", "Command3", "Command6"})
      if (find<QWidget>(calculator, ok)->isVisibleTo(calculator)) click(ok);
    EXPECT_TRUE(everyObjectNamed()) << "the result of " << conversion;
  }
}

TEST_F(ProfileConvert, NoOptionClickedGivesZero) {
  click("Command1");
  click("Command2");
  // A fresh profile's converter fields are all 0, so converting with nothing picked gives 0 cm.
  EXPECT_EQ(person.height, 0);
  EXPECT_EQ(result().at(1), "   0 feet 0 inches");
}

TEST_F(ProfileConvert, StonesAndPoundsToKilograms) {
  struct Case {
    const char* tens;
    const char* units;
    const char* pounds;
    double kg;
  } cases[] = {
      {"Option23", "Option26", "Option39", 65},  // 10 stone 3 pounds
      {"Option23", "Option27", "Option36", 70},  // 11 stone 0 pounds
      {"Option23", "Option31", "Option46", 99},  // 15 stone 10 pounds: 220 / 2.2 is just below 100
  };
  // The cases run in turn on one form, and the conversion is chosen again each time. The result
  // lines checked afterwards belong to the last case.
  for (const Case& c : cases) {
    click("Command4");
    for (const char* o : {c.tens, c.units, c.pounds}) click(o);
    click("Command3");
    EXPECT_EQ(person.weight.number(), c.kg);
    // Unlike the summary, the converter stores the weight as a number, not as text.
    EXPECT_FALSE(person.weight.isText());
  }
  EXPECT_EQ(result().at(1), "   15 stone 10 pounds");
  EXPECT_EQ(result().at(2), "         =  99 kg");
}

TEST_F(ProfileConvert, PoundsToKilogramsAndTheDigitsThatStay) {
  person.weight = "80.0";
  click("Command5");
  for (const char* o : {"Option2", "Option57", "Option66"}) click(o);  // 154
  click("Command6");
  EXPECT_EQ(person.weight.number(), 70);
  EXPECT_EQ(result().at(2), "         =  70 kg");

  // Reopened, the options show "000", "00", "0" but the pounds picked last time still count.
  closeAndReopen();
  EXPECT_TRUE(find<QAbstractButton>(calculator, "Option1")->isChecked());
  person.weight = 1;
  click("Command5");
  // With nothing picked, the stored 154 pounds convert again to 70 kg and overwrite the 1.
  click("Command6");
  EXPECT_EQ(person.weight.number(), 70);
  EXPECT_EQ(person.converter.pounds, 154);

  click("Command5");
  for (const char* o : {"Option51", "Option61", "Option71"}) click(o);  // 499
  click("Command6");
  // 499 / 2.2 = 226.8, kept as 226.
  EXPECT_EQ(person.weight.number(), 226);
}

TEST_F(ProfileConvert, ChoosingAgainResetsFeetAndInches) {
  click("Command1");
  click("Option9");  // 6 ft
  click("Command2");
  click("Command1");  // the 6 ft option stays on view, but counts 0 until clicked again
  click("Option21");  // 11 in
  click("Command2");
  EXPECT_EQ(person.height, 27);  // 2.54 x 11
}

TEST_F(ProfileConvert, CloseBoxClosesOnlyTheCalculator) {
  EXPECT_EQ(calculator->windowModality(), Qt::ApplicationModal);
  QPointer<ConvertForm> watched(calculator);
  calculator->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The program does not end; only the calculator is deleted.
  EXPECT_FALSE(ended);
  EXPECT_TRUE(watched.isNull());
}

TEST_F(ProfileConvert, OpenedFromThePersonFormOverIt) {
  int studies = 0;
  (void)studies;
  calculator->Command7_Click();
  // The fixture's own calculator is closed first, so the one checked below is the one the person
  // form opens.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The smallest variant the form accepts: each pure virtual member is overridden with no
  // behaviour.
  class Quiet : public PersonVariant {
   public:
    FormLook look() const override { return {"Ombrelle: Test.", "Ombrelle", "Test", "Label1"}; }
    std::vector<StudyButton> studyButtons() const override { return {}; }
    std::string refusal(PersonCheck) const override { return "refused"; }
    void load(PersonForm&) override {}
    void weightSummary(PersonForm&) override {}
    void studythis(PersonForm&) override {}
    void study(PersonForm&, size_t) override {}
  };
  auto* form = new PersonForm(person, std::make_unique<Quiet>());
  form->showForm();
  form->Command9_Click();
  ConvertForm* opened = form->converter();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->isVisible());
  form->Command9_Click();  // a second click brings the same calculator forward
  EXPECT_EQ(form->converter(), opened);
  opened->Command1_Click();
  opened->Command2_Click();
  // The handlers run with no digits picked, so the converter writes 0 cm straight into the shared
  // profile.
  EXPECT_EQ(person.height, 0);
  opened->Command7_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Once the calculator is deleted, the form's guarded pointer reads null.
  EXPECT_EQ(form->converter(), nullptr);
}
