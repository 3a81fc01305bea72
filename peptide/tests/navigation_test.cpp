/*
 * Drives navigate(state, from, button) through a table of one row for each button a form offers,
 * and checks the Move it returns: whether the button is offered, the target form, whether the form
 * that is left unloads or stays loaded, and how the target is remade. navigate also rewrites
 * hplcflag and termflag in the State it is given, so each row gives the flags before and after. A
 * second suite checks that a form's own study button, and Newpep on Pept1, is not offered and
 * leaves the flags alone.
 */
#include "navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

using namespace peptide;
using namespace peptide::navigation;

namespace {

// The Before fields seed the State and the After fields are what navigate must leave in it.
struct NavCase {
  const char* name;
  FormId from;
  Button button;
  int hplcBefore;
  int termBefore;
  FormId target;
  Leave leave;
  Remake remake;
  int hplcAfter;
  int termAfter;
};

class Navigation : public ::testing::TestWithParam<NavCase> {};

TEST_P(Navigation, FlagsRemakingAndTarget) {
  const NavCase& c = GetParam();
  State s;
  s.hplcflag = c.hplcBefore;
  s.termflag = c.termBefore;
  // Set only so the last check can see it survive.
  s.seq[kTrypsinChosen] = 1;
  const Move m = navigate(s, c.from, c.button);
  EXPECT_TRUE(m.offered);
  EXPECT_EQ(m.target, c.target);
  EXPECT_EQ(m.leave, c.leave);
  EXPECT_EQ(m.remake, c.remake);
  EXPECT_EQ(s.hplcflag, c.hplcAfter);
  EXPECT_EQ(s.termflag, c.termAfter);
  EXPECT_EQ(s.seq[kTrypsinChosen], 1);  // navigation never clears the enzyme flags
}

using F = FormId;
using B = Button;
// Short aliases keep each table row on one line.
constexpr Leave U = Leave::Unload;
constexpr Leave Stay = Leave::StayLoaded;
constexpr Remake No = Remake::Nothing;
constexpr Remake Check = Remake::WithCheckseq;
constexpr Remake Bare = Remake::WithoutStudies;

// The rows show that going to Pept4 sets termflag, except from Pept1. They also show that Pept5
// and Pept6 set hplcflag when going to Pept2, and that leaving Pept5 for Pept1 or Pept6 clears
// both flags. A checkseq remake comes from Pept2 to Pept3 with either flag set, from Pept2 or
// Pept3 to Pept4 with hplcflag set, and from Pept4 to Pept3 with termflag set.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Navigation,
    ::testing::Values(
        NavCase{"Pept1HplcStaysBehind", F::Pept1, B::Hplc, 0, 0, F::Pept2, Stay, No, 0, 0},
        NavCase{"Pept1OldpepStaysBehind", F::Pept1, B::Oldpep, 1, 1, F::Pept6, Stay, No, 1, 1},
        NavCase{"Pept1Cleavage", F::Pept1, B::Cleavage, 0, 0, F::Pept3, U, No, 0, 0},
        NavCase{"Pept1Amino", F::Pept1, B::Amino, 0, 0, F::Pept4, U, No, 0, 0},
        NavCase{"Pept1Checkseq", F::Pept1, B::Checkseq, 0, 0, F::Pept5, U, No, 0, 0},
        NavCase{"Pept2CleavageNoFlags", F::Pept2, B::Cleavage, 0, 0, F::Pept3, U, No, 0, 0},
        NavCase{"Pept2CleavageTermflag", F::Pept2, B::Cleavage, 0, 1, F::Pept3, U, Check, 0, 1},
        NavCase{"Pept2CleavageHplcflag", F::Pept2, B::Cleavage, 1, 0, F::Pept3, U, Check, 1, 0},
        NavCase{"Pept2AminoFirstTime", F::Pept2, B::Amino, 0, 0, F::Pept4, U, No, 0, 1},
        NavCase{"Pept2AminoAfterPept5Hplc", F::Pept2, B::Amino, 1, 0, F::Pept4, U, Check, 1, 1},
        NavCase{"Pept2Checkseq", F::Pept2, B::Checkseq, 1, 1, F::Pept5, U, No, 1, 1},
        NavCase{"Pept3Hplc", F::Pept3, B::Hplc, 1, 1, F::Pept2, U, No, 1, 1},
        NavCase{"Pept3AminoTermflagAlone", F::Pept3, B::Amino, 0, 1, F::Pept4, U, No, 0, 1},
        NavCase{"Pept3AminoHplcflag", F::Pept3, B::Amino, 1, 0, F::Pept4, U, Check, 1, 1},
        NavCase{"Pept3Checkseq", F::Pept3, B::Checkseq, 0, 0, F::Pept5, U, No, 0, 0},
        NavCase{"Pept4Hplc", F::Pept4, B::Hplc, 0, 1, F::Pept2, U, No, 0, 1},
        NavCase{"Pept4CleavageNoFlags", F::Pept4, B::Cleavage, 0, 0, F::Pept3, U, No, 0, 0},
        NavCase{"Pept4CleavageTermflag", F::Pept4, B::Cleavage, 0, 1, F::Pept3, U, Check, 0, 1},
        NavCase{"Pept4Checkseq", F::Pept4, B::Checkseq, 0, 1, F::Pept5, U, No, 0, 1},
        NavCase{"Pept5HplcRemakesItselfBare", F::Pept5, B::Hplc, 0, 0, F::Pept2, U, Bare, 1, 0},
        NavCase{"Pept5Cleavage", F::Pept5, B::Cleavage, 0, 0, F::Pept3, U, No, 0, 0},
        NavCase{"Pept5Amino", F::Pept5, B::Amino, 0, 0, F::Pept4, U, No, 0, 1},
        NavCase{"Pept5NewpepResetsFlags", F::Pept5, B::Newpep, 1, 1, F::Pept1, U, No, 0, 0},
        NavCase{"Pept5OldpepResetsFlags", F::Pept5, B::Oldpep, 1, 1, F::Pept6, U, No, 0, 0},
        NavCase{"Pept6Hplc", F::Pept6, B::Hplc, 0, 0, F::Pept2, U, No, 1, 0},
        NavCase{"Pept6Cleavage", F::Pept6, B::Cleavage, 0, 0, F::Pept3, U, No, 0, 0},
        NavCase{"Pept6Amino", F::Pept6, B::Amino, 0, 0, F::Pept4, U, No, 0, 1}),
    ombrelle::testing::rowNames<NavCase>([](const NavCase& r) { return std::string(r.name); }));

struct AbsentCase {
  const char* name;
  FormId from;
  Button button;
};

class NoOwnStudyButton : public ::testing::TestWithParam<AbsentCase> {};

TEST_P(NoOwnStudyButton, IsNotOfferedAndChangesNothing) {
  State s;
  // hplcflag starts at 1 and termflag at 0, so a change to either one would show.
  s.hplcflag = 1;
  const Move m = navigate(s, GetParam().from, GetParam().button);
  EXPECT_FALSE(m.offered);
  EXPECT_EQ(s.hplcflag, 1);
  EXPECT_EQ(s.termflag, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, NoOwnStudyButton,
                         ::testing::Values(AbsentCase{"Pept2Hplc", FormId::Pept2, Button::Hplc},
                                           AbsentCase{"Pept3Cleavage", FormId::Pept3, Button::Cleavage},
                                           AbsentCase{"Pept4Amino", FormId::Pept4, Button::Amino},
                                           AbsentCase{"Pept5Checkseq", FormId::Pept5, Button::Checkseq},
                                           AbsentCase{"Pept6Checkseq", FormId::Pept6, Button::Checkseq},
                                           AbsentCase{"Pept1Newpep", FormId::Pept1, Button::Newpep}),
                         ombrelle::testing::rowNames<AbsentCase>([](const AbsentCase& r) { return std::string(r.name); }));

}  // namespace
