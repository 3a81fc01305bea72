/*
 * Tests the start form and the way the program moves between its step forms. The fixture starts
 * the program, so loading has already drawn the enzyme from the scripted random source before each
 * test body runs. Helpers such as openForm2 and throughFractionation drive every earlier step to
 * reach a form. shownButtons reports which navigation buttons a form offers before and after its
 * own run. Leaving a step unloads its form while the start form stays loaded. A parameterised
 * suite ends the program from each form, by End or by the close box, and reads the fixture's ended
 * flag.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>

#include "case_name.h"
#include "cavolde_fixture.h"

using namespace cavolde;

namespace {

using StartUp = CavoldeRun;

// Nothing is clicked here, so every value checked comes from the fixture's start alone. The draw
// count of 13 is the cost of loading, and later tests add their own draws to it.
TEST_F(StartUp, LoadPrintsTheInstructionsAndDrawsTheEnzymeOnce) {
  EXPECT_EQ(form1->windowTitle(), "Ombrelle: Enzyme purification.");
  EXPECT_EQ(form1->Label1->text(), "Enzyme purification");
  const std::vector<std::string> lines = form1->Picture1->textLines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "You will use a variety of techniques to purify your enzyme:");
  EXPECT_EQ(lines[2], "    ion-exchange chromatography on DEAE-Sephadex");
  EXPECT_EQ(random->draws(), 13);
  EXPECT_EQ(state.mrnative, 115);
  EXPECT_EQ(state.subunitPattern, 4);
  EXPECT_EQ(state.pptsat, 50);
  EXPECT_EQ(state.supact, 10000);
  EXPECT_EQ(state.amso4vol, 112);
  EXPECT_EQ(state.afffraction, 12);
  // Each expected button list in these tests is written in alphabetical order.
  EXPECT_EQ(shownButtons(form1), (std::vector<std::string>{"amso4", "end"}));
}

TEST_F(StartUp, FractionationOpensOverTheStartFormWhichStaysLoaded) {
  Form2* f2 = openForm2();
  ASSERT_NE(f2, nullptr);
  EXPECT_TRUE(f2->isVisible());
  EXPECT_TRUE(form1->isVisible());
  // Brought forward again, the start form shows the same fractionation form, as it was.
  f2->Option[3]->click();
  form1->amso4->click();
  // The same pointer shows that clicking amso4 again brings the existing form forward rather than
  // building a new one. The still-set Option 3 shows its choices survive the round trip.
  EXPECT_EQ(loaded<Form2>(Step::Form2), f2);
  EXPECT_TRUE(f2->Option[3]->value());
}

// Each step offers the next step and the earlier ones only after its own run.
TEST_F(StartUp, StepsOpenInOrderAndEachOffersItsWayOnAfterItsRun) {
  Form2* f2 = openForm2();
  // Before its own run, a step offers only End.
  EXPECT_EQ(shownButtons(f2), (std::vector<std::string>{"end"}));
  Form3* f3 = throughFractionation();
  ASSERT_NE(f3, nullptr);
  EXPECT_EQ(loaded<Form2>(Step::Form2), nullptr);  // unloaded on leaving
  EXPECT_EQ(shownButtons(f3), (std::vector<std::string>{"end"}));
  Form4* f4 = throughIonExchange();
  ASSERT_NE(f4, nullptr);
  // On Form4 only the run button Command1 and End show, so the student must run the step before
  // any way on appears.
  EXPECT_EQ(shownButtons(f4), (std::vector<std::string>{"Command1", "end"}));
  f4->Command1->click();
  EXPECT_EQ(shownButtons(f4), (std::vector<std::string>{"amso4", "end", "gelfilt", "ionx"}));
  f4->gelfilt->click();
  settle();
  Form5* f5 = loaded<Form5>(Step::Form5);
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(shownButtons(f5), (std::vector<std::string>{"Command2", "end"}));
  f5->Command2->click();
  EXPECT_EQ(shownButtons(f5), (std::vector<std::string>{"affinity", "amso4", "end", "ionx", "sdspage"}));
  f5->sdspage->click();
  settle();
  Form6* f6 = loaded<Form6>(Step::Form6);
  ASSERT_NE(f6, nullptr);
  // Form6 is the last step, so after its run only End remains.
  f6->Command2->click();
  EXPECT_EQ(shownButtons(f6), (std::vector<std::string>{"end"}));
  // By the end only the start form and Form6 are loaded, because Forms 2 to 5 were each unloaded
  // as the student left them.
  for (Step gone : {Step::Form2, Step::Form3, Step::Form4, Step::Form5}) {
    EXPECT_EQ(form1->navigation().loaded(gone), nullptr);
  }
}

// Going back from affinity to fractionation builds a fresh Form2, while the shared state keeps the
// enzyme and the results of the later steps.
TEST_F(StartUp, ReturningToTheFractionationKeepsTheEnzymeAndStartsTheFormClean) {
  Form4* f4 = throughIonExchange();
  const double ionxact = state.ionxact;
  f4->Command1->click();
  f4->amso4->click();
  settle();
  Form2* f2 = loaded<Form2>(Step::Form2);
  ASSERT_NE(f2, nullptr);
  // All seventeen saturation options start unchosen, with no OK button and no result box.
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(f2->Option[n]->value()) << "Option" << n;
  EXPECT_TRUE(f2->Command1->isHidden());
  EXPECT_TRUE(f2->resbox1->isHidden());
  // The initial of the earlier visit (40 %) still counts: only finals above it are offered.
  EXPECT_TRUE(f2->Option[12]->isHidden());  // 40 %
  EXPECT_FALSE(f2->Option[13]->isHidden());  // 50 %
  EXPECT_EQ(state.mrnative, 115);
  EXPECT_EQ(state.ionxact, ionxact);
  // The unchanged mrnative and ionxact, with the draw count, show the return did not draw the
  // enzyme again.
  EXPECT_EQ(random->draws(), 13 + 5 + 3);  // the enzyme once, then only the charts' noise
}

// This is one row of the Ending suite. Its name becomes the test-case name through rowNames.
struct EndingCase {
  const char* name;
  int step;       // 1 for the start form, 2 to 6 for the step forms
  bool closeBox;  // the window's close box rather than End
};

// A screen reader hears every object of the six forms by a name a student would use, and each
// frame by its own caption: the fractionation's "initial" and "final" are told apart.
TEST_F(CavoldeRun, EveryObjectIsNamedOnEveryForm) {
  EXPECT_TRUE(everyObjectNamed()) << "the instructions";
  Form2* f2 = openForm2();
  EXPECT_TRUE(everyObjectNamed()) << "fractionation";
  // heardName returns the accessible name of the named child. The two saturation frames must
  // differ so a screen reader can tell them apart.
  EXPECT_EQ(heardName(f2, "Frame2"), "initial");
  EXPECT_EQ(heardName(f2, "Frame3"), "final");
  f2->Option[5]->click();
  f2->Option[14]->click();
  f2->Command1->click();
  EXPECT_TRUE(everyObjectNamed()) << "the fractions' figures";
  f2->ionx->click();
  settle();
  Form3* f3 = loaded<Form3>(Step::Form3);
  ASSERT_NE(f3, nullptr);
  f3->Option[7]->click();  // below the pI: the void-volume message
  f3->OK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the enzyme in the void volume";
  f3->another->click();
  f3->Option[9]->click();
  f3->OK->click();
  EXPECT_TRUE(everyObjectNamed()) << "the ion exchange chromatogram";
  f3->usethis->click();
  f3->affinity->click();
  settle();
  Form4* f4 = loaded<Form4>(Step::Form4);
  ASSERT_NE(f4, nullptr);
  f4->Command1->click();
  EXPECT_TRUE(everyObjectNamed()) << "affinity chromatography";
  f4->gelfilt->click();
  settle();
  Form5* f5 = loaded<Form5>(Step::Form5);
  ASSERT_NE(f5, nullptr);
  f5->Command2->click();
  EXPECT_TRUE(everyObjectNamed()) << "gel filtration";
  f5->sdspage->click();
  settle();
  Form6* f6 = loaded<Form6>(Step::Form6);
  ASSERT_NE(f6, nullptr);
  EXPECT_TRUE(everyObjectNamed()) << "the gel";
  f6->Command2->click();
  EXPECT_TRUE(everyObjectNamed()) << "the electrophoresis";
}

// This fixture combines the running program with an EndingCase parameter.
class Ending : public CavoldeRun, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Ending, EndsTheProgramAtOnceFromAnyForm) {
  const EndingCase& c = GetParam();
  // A step of 1 matches no case in the switch, so the form stays form1.
  ombrelle::Form* form = form1;
  switch (c.step) {
    case 2: form = openForm2(); break;
    case 3: form = throughFractionation(); break;
    case 4: form = throughIonExchange(); break;
    case 5: form = throughAffinity(); break;
    case 6: form = throughGelFiltration(); break;
  }
  // This guards against a helper that failed to reach its step.
  ASSERT_NE(form, nullptr);
  // Checking ended first proves that the flip to true comes from this click or close, not from
  // setup.
  EXPECT_FALSE(ended);
  if (c.closeBox) {
    form->close();
  } else {
    // Each form must have a push button whose object name is "end". Otherwise findChild returns
    // null.
    form->findChild<QPushButton*>("end")->click();
  }
  EXPECT_TRUE(ended);
}

// The eight rows cover End and the close box on the first and last forms and one of the two on
// each middle step.
INSTANTIATE_TEST_SUITE_P(
    Forms, Ending,
    ::testing::Values(EndingCase{"Form1End", 1, false}, EndingCase{"Form1CloseBox", 1, true},
                      EndingCase{"Form2End", 2, false}, EndingCase{"Form3CloseBox", 3, true},
                      EndingCase{"Form4End", 4, false}, EndingCase{"Form5CloseBox", 5, true},
                      EndingCase{"Form6End", 6, false}, EndingCase{"Form6CloseBox", 6, true}),
    ombrelle::testing::rowNames<EndingCase>([](const EndingCase& c) { return std::string(c.name); }));

}  // namespace
