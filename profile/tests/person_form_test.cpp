/*
 * Drives PersonForm with a minimal variant and checks the parts the form owns: the pickers, the OK
 * checks and their limits, relabelling by age, choosing another person and the study buttons. The
 * PersonProfile lives in the fixture, not in the form, so deleting and rebuilding the form shows
 * which digits are kept program-wide. Buttons are pressed by object name, and only when on view,
 * in the order a user must follow: another person, a kind, Command10, the digits, then each OK.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "convert.h"
#include "person.h"
#include "program_fixture.h"

using namespace profile;
using ombrelle::OptionButton;
using ombrelle::testing::ProgramFixture;

namespace {

// A program's variant reduced to what the shared form needs: it records what it was asked to do.
class TestVariant : public PersonVariant {
 public:
  // studies points at the fixture's counter, so study clicks are counted even across reloads.
  explicit TestVariant(int* studies) : studies_(studies) {}
  FormLook look() const override { return {"Ombrelle: Test.", "Ombrelle", "Test", "Label1"}; }
  std::vector<StudyButton> studyButtons() const override { return {{"Command6", "First study"}}; }
  std::string refusal(PersonCheck check) const override {
    // Each check has its own text, so a test can tell which check refused.
    return check == PersonCheck::Age ? "age refused" : check == PersonCheck::Height ? "height refused" : "weight refused";
  }
  // Load and the weight's OK both print the full summary, so the box reads exactly as summarise
  // writes it.
  void load(PersonForm& form) override { form.printSummary(summarise(form.profile())); }
  void weightSummary(PersonForm& form) override { form.printSummary(summarise(form.profile())); }
  void studythis(PersonForm& form) override { form.showStudyButtons(); }
  void study(PersonForm&, size_t) override { ++*studies_; }

 private:
  int* studies_;
};

class ProfilePersonForm : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    person.setDefaultPerson();
    open();
  }
  void open() {
    form = new PersonForm(person, std::make_unique<TestVariant>(&studies));
    form->showForm();
  }
  // Unloads the form, as navigation to a study does, and loads a fresh one.
  void reload() {
    // Deleting the form leaves the profile alone, because the fixture owns it.
    delete form;
    open();
  }
  void click(const char* name) {
    QAbstractButton* b = find<QAbstractButton>(form, name);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->isVisibleTo(form)) << name << " is not on view";
    b->click();
  }
  // Choose another person of this kind, then pick the age digits by option name and accept.
  void chooseKindAndAge(const char* kindOption, std::initializer_list<const char*> ageOptions) {
    click("changepers");
    click(kindOption);
    click("Command10");
    for (const char* o : ageOptions) click(o);
    click("ageOK");
  }
  std::vector<std::string> summary() const { return form->Picture1->textLines(); }
  std::vector<std::string> message() const { return form->Picture3->textLines(); }

  PersonProfile person;
  PersonForm* form = nullptr;
  int studies = 0;
};

}  // namespace

TEST_F(ProfilePersonForm, StartsAtTheSummaryWithThePickersHidden) {
  EXPECT_EQ(form->windowTitle(), "Ombrelle: Test.");
  EXPECT_TRUE(shown(form->studythis));
  EXPECT_TRUE(shown(form->changepers));
  for (QWidget* w : std::initializer_list<QWidget*>{form->Frame1, form->Frame2, form->Frame3, form->Frame4,
                                                    form->Picture3, form->Command9, form->studyButtons[0]})
    EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
  // This is the second line because summarise starts with an empty one. The weight shows as "70.0"
  // because formatWeight rewrote it.
  EXPECT_EQ(summary().at(1), "  You are studying a man,  50  years old, ht = 172  cm tall, wt =70.0 kg.");
}

TEST_F(ProfilePersonForm, DigitsAreProgramWideAndOutliveTheForm) {
  chooseKindAndAge("Option4", {"Option9", "Option20"});  // "40" and "5"
  // 4 tens and 5 units give 45.
  EXPECT_EQ(person.age, 45);
  reload();
  chooseKindAndAge("Option4", {"Option8"});  // "30"; the units keep the 5
  EXPECT_EQ(person.age, 35);
  EXPECT_EQ(summary().at(1), "  You are studying a man,  35  years old");
}

TEST_F(ProfilePersonForm, FirstChoiceCountsUnpickedPlacesAsZero) {
  PersonProfile fresh;  // no digit picked yet in this run
  fresh.setDefaultPerson();
  delete form;
  form = new PersonForm(fresh, std::make_unique<TestVariant>(&studies));
  form->showForm();
  // These handlers are called directly, so no visibility check applies.
  form->changepers_Click();
  form->Option3->click();
  form->Command10_Click();
  // Only the tens are picked and the units count as 0, giving 50. Option3 chose "woman", which
  // stays at 50.
  find<OptionButton>(form, "Option10")->click();  // "50"
  form->ageOK_Click();
  EXPECT_EQ(fresh.age, 50);
  EXPECT_EQ(fresh.who, "woman");
}

TEST_F(ProfilePersonForm, ChecksRefuseBelowTheirLimits) {
  // 0 is below minimumAge, so ageOK is hidden and Frame2 stays open for another pick.
  chooseKindAndAge("Option3", {"Option5", "Option15"});  // 0 years
  EXPECT_EQ(message(), std::vector<std::string>{"age refused"});
  EXPECT_TRUE(shown(form->Picture3));
  EXPECT_FALSE(shown(form->ageOK));
  EXPECT_TRUE(shown(form->Frame2));
  click("Option16");  // 1 year: accepted although the message asks for more
  // Picking an option brings ageOK back; otherwise click would fail on a hidden button.
  click("ageOK");
  EXPECT_EQ(person.age, 1);
  EXPECT_FALSE(shown(form->Picture3));
  EXPECT_TRUE(shown(form->Frame3));
  EXPECT_TRUE(shown(form->Command9));

  for (const char* o : {"Option25", "Option29", "Option47"}) click(o);  // 19 cm
  click("heightOK");
  // The refused value is still stored in the profile.
  EXPECT_EQ(person.height, 19);
  EXPECT_EQ(message(), std::vector<std::string>{"height refused"});
  EXPECT_TRUE(shown(form->Frame3));
  EXPECT_FALSE(find<OptionButton>(form, "Option29")->isChecked());  // the options are cleared ...
  EXPECT_EQ(person.heighttens, 1);                                   // ... the digits are not
  // The box shows the age and height line whether or not the height was accepted.
  EXPECT_EQ(summary(), std::vector<std::string>{"  You are studying a girl,  1  years old, ht = 19  cm tall."});
  click("Option38");  // units "0": the tens digit 1 stays, so 10 cm, still refused
  click("heightOK");
  EXPECT_EQ(person.height, 10);
  EXPECT_TRUE(shown(form->Picture3));
  click("Option30");  // "20"
  click("heightOK");
  // 20 equals minimumHeight, so it passes.
  EXPECT_EQ(person.height, 20);
  EXPECT_FALSE(shown(form->Picture3));
  EXPECT_TRUE(shown(form->Frame4));

  for (const char* o : {"Option48", "Option50", "Option69"}) click(o);  // 9 kg
  click("weightOK");
  EXPECT_EQ(message(), std::vector<std::string>{"weight refused"});
  EXPECT_TRUE(shown(form->Frame4));
  EXPECT_FALSE(find<OptionButton>(form, "Option69")->isChecked());
  EXPECT_EQ(person.weight.text(), "9.0");  // the refused weight is summarised all the same
  EXPECT_TRUE(shown(form->studythis));
  EXPECT_TRUE(shown(form->changepers));
  EXPECT_FALSE(shown(form->Command9));
  click("Option51");  // "10"
  click("Option60");  // "0"
  click("weightOK");
  // 1 ten and 0 units, with the hundreds at 0, give 10, which is minimumWeight.
  EXPECT_EQ(person.weight.text(), "10.0");
  EXPECT_FALSE(shown(form->Frame4));
  EXPECT_FALSE(shown(form->Picture3));
}

TEST_F(ProfilePersonForm, AgeOkRelabelsAChildAndAnAdult) {
  chooseKindAndAge("Option3", {"Option6", "Option22"});  // woman, 17
  // Under 18, "woman" becomes "girl" and the possessive and pronoun follow.
  EXPECT_EQ(person.who, "girl");
  EXPECT_EQ(person.possessive, "her");
  EXPECT_EQ(person.pronoun, "she");
  EXPECT_EQ(summary().at(1), "  You are studying a girl,  17  years old");
  reload();
  chooseKindAndAge("Option2", {"Option6", "Option23"});  // boy, 18
  // At exactly 18, "boy" becomes "man".
  EXPECT_EQ(person.who, "man");
  EXPECT_EQ(person.pronoun, "he");
}

TEST_F(ProfilePersonForm, ChangeOfPersonClearsTheOptionsOnly) {
  chooseKindAndAge("Option1", {"Option6", "Option19"});      // girl, 14
  for (const char* o : {"Option26", "Option32", "Option38"}) click(o);  // 140 cm
  click("heightOK");
  for (const char* o : {"Option48", "Option53", "Option60"}) click(o);  // 30 kg
  click("weightOK");
  EXPECT_EQ(summary().at(1), "  You are studying a girl,  14  years old, ht = 140  cm tall, wt =30.0 kg.");
  click("changepers");
  // Choosing another person empties the summary box.
  EXPECT_TRUE(summary().empty());
  EXPECT_FALSE(shown(form->changepers));
  EXPECT_FALSE(shown(form->studythis));
  EXPECT_TRUE(shown(form->Frame1));
  for (const char* o : {"Option1", "Option6", "Option19", "Option26", "Option53"})
    EXPECT_FALSE(find<OptionButton>(form, o)->isChecked()) << o;
  // The kind and every picked digit remain in the profile.
  EXPECT_EQ(person.who, "girl");
  EXPECT_EQ(person.agetens, 1);
  EXPECT_EQ(person.ageunits, 4);
  EXPECT_EQ(person.heighthundreds, 1);
  EXPECT_EQ(person.weighttens, 3);
  click("Command10");  // it stays shown once a kind showed it; the previous kind stays
  // With no kind clicked, the previous kind is printed and the age is not.
  EXPECT_EQ(summary().at(1), "  You are studying a girl, ");
}

TEST_F(ProfilePersonForm, StudyButtonsNeverOutliveTheirPerson) {
  click("studythis");
  EXPECT_TRUE(shown(form->studyButtons[0]));
  EXPECT_FALSE(shown(form->studythis));
  // Command6 is the name TestVariant gave its only study button; its click reaches study and
  // counts one.
  click("Command6");
  EXPECT_EQ(studies, 1);

  // A refused weight, studied, then a new weight: the study must be worked out again.
  reload();
  chooseKindAndAge("Option4", {"Option9", "Option15"});
  for (const char* o : {"Option26", "Option35", "Option40"}) click(o);  // 172 cm
  click("heightOK");
  // 5 kg is below minimumWeight, so it is refused.
  for (const char* o : {"Option48", "Option50", "Option65"}) click(o);  // 5 kg, refused
  click("weightOK");
  click("studythis");
  EXPECT_TRUE(shown(form->studyButtons[0]));
  for (const char* o : {"Option57", "Option60"}) click(o);  // 70 kg
  // An accepted new weight hides the study buttons, so no study runs on figures worked out for the
  // refused weight.
  click("weightOK");
  EXPECT_FALSE(shown(form->studyButtons[0]));
  EXPECT_TRUE(shown(form->studythis));
}

TEST_F(ProfilePersonForm, EndWithoutPrintingClosesTheResultsFile) {
  ASSERT_TRUE(ombrelle::Program::get().resultsFile().open());
  // Command5 ends the program without printing and closes the results file on the way.
  click("Command5");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ombrelle::Program::get().resultsFile().isOpen());
}
