/*
 * Checks ammonium sulphate fractionation. fractionate fills amso4act and amso4prot from the chosen
 * saturation range and builds the two boxes of figures. freshChoice, chooseInitial and chooseFinal
 * keep the form's radio choices consistent with whether OK is offered. enzymeAt50 gives every test
 * the same supernatant, with 10000 units of activity and 20000 mg of protein in 100 mL.
 */
#include "fractionation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_support.h"

using namespace cavolde;
using namespace cavolde::fractionation;

namespace {

// An enzyme that precipitates at 50 per cent.
State enzymeAt50() {
  State s;
  s.pptsat = 50;
  s.amso4yield = 90;
  s.supact = 10000;
  s.supprot = 20000;
  s.amso4vol = 112;
  return s;
}

struct RangeCase {
  const char* name;
  int initial, final;
  bool holds;
  double protein;  // total mg in the fraction
};

class FractionationRanges : public ::testing::TestWithParam<RangeCase> {};

// The cases require the enzyme only when initial ≤ 50 < final: 50 to 60 holds it, but 30 to 50
// does not. When held, activity is 10000 × 0.9 = 9000; otherwise it is 0.
TEST_P(FractionationRanges, EnzymeOnlyWhereItPrecipitatesAndProteinByTheWidth) {
  const RangeCase& c = GetParam();
  State s = enzymeAt50();
  s.satinitial = c.initial;
  s.satfinal = c.final;
  const Result r = fractionate(s);
  EXPECT_EQ(holdsEnzyme(c.initial, c.final, s.pptsat), c.holds);
  EXPECT_DOUBLE_EQ(s.amso4act, c.holds ? 9000 : 0);
  EXPECT_DOUBLE_EQ(s.amso4prot, c.protein);
  const std::vector<std::string> lines = shownLines(r.precipitate);
  ASSERT_EQ(lines.size(), 5u);
  // floor(9000 / 112) = 80
  EXPECT_EQ(lines[3], c.holds ? "         activity =  80  µmol /min /mL" : "         activity =  0  µmol /min /mL");
}

// Protein is (final − initial) / 70 of supprot and is not capped. For example, 40 to 60 gives
// 20/70 × 20000 = 40000/7, and 0 to 90 gives nine sevenths of the whole.
INSTANTIATE_TEST_SUITE_P(
    PrecipitatesAt50, FractionationRanges,
    ::testing::Values(RangeCase{"from50to60", 50, 60, true, 20000.0 / 7},
                      RangeCase{"from40to60", 40, 60, true, 40000.0 / 7},
                      RangeCase{"from30to50", 30, 50, false, 40000.0 / 7},
                      RangeCase{"from40to50", 40, 50, false, 20000.0 / 7},
                      RangeCase{"from60to90", 60, 90, false, 60000.0 / 7},
                      RangeCase{"from0to70_allTheProtein", 0, 70, true, 20000},
                      RangeCase{"from0to90_nineSevenths", 0, 90, true, 20000.0 * 9 / 7}),
    byName<RangeCase>);

TEST(Fractionation, BoxesShowThePerMillilitreFiguresWithTheirBlanks) {
  State s = enzymeAt50();
  s.satinitial = 40;
  s.satfinal = 60;
  const Result r = fractionate(s);
  // The supernatant figures are per mL over 100 mL: 10000 / 100 = 100 units and 20000 / 100 = 200
  // mg.
  EXPECT_EQ(shownLines(r.supernatant), (std::vector<std::string>{
                                           "Original liver supernatant fraction",
                                           "",
                                           "         volume =  100  mL",
                                           "         activity =  100  µmol /min /mL",
                                           "         protein =  200  mg / mL ",
                                       }));
  EXPECT_EQ(shownLines(r.precipitate), (std::vector<std::string>{
                                           "Dialysed ammonium sulphate precipitate, 40  to  60 % saturation",
                                           "",
                                           "         volume =  112  mL",
                                           "         activity =  80  µmol /min /mL",
                                           "         protein =  51  mg / mL ",  // 40000 / 7 / 112
                                       }));
}

// With nothing chosen yet, every final is offered and OK stays hidden.
TEST(FractionationChoice, FirstVisitOffersEveryFinalAndNoOk) {
  State s;
  const Choice c = freshChoice(s);
  EXPECT_FALSE(c.initialSelected);
  EXPECT_FALSE(c.finalSelected);
  EXPECT_FALSE(c.okShown);
  for (bool shown : c.finalShown) EXPECT_TRUE(shown);
}

// Initial index 3 means 30 per cent, and final index 5 means 60 per cent. Only finals above the
// initial stay offered, and choosing a lower initial keeps a final already chosen.
TEST(FractionationChoice, InitialOffersOnlyHigherFinalsAndAFinalShowsOk) {
  State s;
  Choice c = freshChoice(s);
  chooseInitial(s, c, 3);  // 30 %
  EXPECT_EQ(s.satinitial, 30);
  for (int j = 0; j < kFinalCount; ++j) EXPECT_EQ(c.finalShown[j], finalValue(j) > 30) << finalValue(j);
  EXPECT_FALSE(c.okShown);
  chooseFinal(s, c, 5);  // 60 %
  EXPECT_EQ(s.satfinal, 60);
  EXPECT_TRUE(c.okShown);
  chooseInitial(s, c, 2);  // 20 % keeps the 60 % final and OK
  EXPECT_EQ(s.satfinal, 60);
  EXPECT_TRUE(c.okShown);
}

// An initial at or above the chosen final clears that final. OK comes back only when a final is
// chosen again.
TEST(FractionationChoice, InitialThatHidesTheChosenFinalClearsItAndOk) {
  State s;
  Choice c = freshChoice(s);
  chooseFinal(s, c, 2);    // 30 %
  chooseInitial(s, c, 4);  // 40 %
  EXPECT_EQ(s.satfinal, 0);
  EXPECT_FALSE(c.finalSelected);
  EXPECT_FALSE(c.okShown);
  chooseInitial(s, c, 3);  // back to 30 %: the final stays cleared
  EXPECT_FALSE(c.okShown);
}

// freshChoice resets the selections and OK but leaves satinitial and satfinal in the state. The
// finals it offers follow the kept initial.
TEST(FractionationChoice, AnotherRangeHidesOkUntilAFinalIsChosenAgain) {
  State s;
  Choice c = freshChoice(s);
  chooseInitial(s, c, 5);  // 50 %
  chooseFinal(s, c, 6);    // 70 %
  c = freshChoice(s);      // another range
  EXPECT_FALSE(c.okShown);
  EXPECT_FALSE(c.initialSelected);
  EXPECT_EQ(s.satinitial, 50);
  EXPECT_EQ(s.satfinal, 70);
  for (int j = 0; j < kFinalCount; ++j) EXPECT_EQ(c.finalShown[j], finalValue(j) > 50) << finalValue(j);
}

// A final that is not offered changes nothing. Choosing 80 per cent with the kept initial of 50
// gives protein of 30/70 of supprot.
TEST(FractionationChoice, LaterVisitKeepsTheInitialAndOffersNoFinalAtOrBelowIt) {
  State s;
  s.satinitial = 50;  // chosen on an earlier visit
  s.satfinal = 60;
  Choice c = freshChoice(s);
  chooseFinal(s, c, 2);  // 30 % is not offered
  EXPECT_FALSE(c.okShown);
  EXPECT_EQ(s.satfinal, 60);
  chooseFinal(s, c, 7);  // 80 %, with the initial of the earlier visit
  EXPECT_TRUE(c.okShown);
  fractionate(s);
  EXPECT_DOUBLE_EQ(s.amso4prot, (30 / 7.0) * (s.supprot / 10.0));
}

// Whatever the student clicks, OK is never offered with a final at or below the initial.
TEST(FractionationChoice, OkNeverShownWithAFinalNotAboveTheInitial) {
  // The fixed seed makes every episode repeat exactly. Each step picks an initial, a final, or
  // occasionally a fresh choice.
  std::mt19937 clicks(20261212);
  for (int episode = 0; episode < 200; ++episode) {
    State s;
    // satinitial takes a value from 0 to 70 in steps of ten.
    s.satinitial = static_cast<int>(clicks() % 8) * 10;  // left from an earlier visit
    Choice c = freshChoice(s);
    for (int step = 0; step < 30; ++step) {
      switch (clicks() % 3) {
        case 0: chooseInitial(s, c, static_cast<int>(clicks() % kInitialCount)); break;
        case 1: chooseFinal(s, c, static_cast<int>(clicks() % kFinalCount)); break;
        default: if (clicks() % 4 == 0) c = freshChoice(s);
      }
      if (c.okShown) {
        ASSERT_GT(s.satfinal, s.satinitial) << "episode " << episode << " step " << step;
      }
    }
  }
}

}  // namespace
