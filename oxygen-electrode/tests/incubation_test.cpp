#include "incubation.h"

#include <gtest/gtest.h>

using namespace brennick;
using namespace brennick::incubation;

namespace {

// A chain walked through: substrate, ADP, inhibitor, dinitrophenol by rows of the tables.
struct Walk {
  State state;
  SetupChain chain;
  void to(int substrate, int adp, int inhibitor, int dnp) {
    chain.load();
    chain.open();
    chain.chooseSubstrate(substrate, state);
    chain.chooseAdp(adp, state);
    chain.chooseInhibitor(inhibitor, state);
    chain.chooseDnp(dnp, state);
  }
};

TEST(IncubationSummary, FiveLinesBrokenByCrLf) {
  Walk w;
  w.to(0, 1, 0, 0);
  EXPECT_EQ(w.chain.summary(),
            "Incubation  with malate\r\n\n   500 nmol ADP\r\n   + no inhibitor\r\n   + no dinitrophenol");
}

TEST(IncubationSummary, NoAdpReadsZero) {
  Walk w;
  w.to(1, 0, 3, 1);
  EXPECT_EQ(w.chain.summary(),
            "Incubation  with succinate\r\n\n   0 nmol ADP\r\n   + potassium cyanide\r\n   + dinitrophenol");
}

TEST(SetupChain, EachChoiceOpensTheNextFrame) {
  Walk w;
  w.chain.load();
  ChainView expected;
  expected.command1 = true;
  EXPECT_EQ(w.chain.view(), expected);

  w.chain.open();
  expected.command1 = false;
  expected.frame1 = true;
  EXPECT_EQ(w.chain.view(), expected);

  w.chain.chooseSubstrate(1, w.state);
  expected.frame3 = true;
  EXPECT_EQ(w.chain.view(), expected);
  EXPECT_EQ(w.state.substratename, "succinate");
  EXPECT_EQ(w.state.substratum, 10);
  EXPECT_EQ(w.state.PO, 1.6);

  w.chain.chooseAdp(2, w.state);
  expected.frame4 = true;
  EXPECT_EQ(w.chain.view(), expected);
  EXPECT_EQ(w.state.ADP, 0.75);

  w.chain.chooseInhibitor(5, w.state);
  expected.frame5 = true;
  EXPECT_EQ(w.chain.view(), expected);
  EXPECT_EQ(w.state.inhibitor, "amytal");
  EXPECT_TRUE(w.chain.summary().empty());  // nothing to describe until the last frame is chosen

  w.chain.chooseDnp(1, w.state);
  expected.start = expected.summary = true;
  EXPECT_EQ(w.chain.view(), expected);
  EXPECT_EQ(w.state.dnp, "dinitrophenol");

  w.chain.runStarted();
  ChainView running;
  running.summary = true;
  EXPECT_EQ(w.chain.view(), running);
}

// Once the summary is shown it always describes the incubation that would run, whichever earlier
// frame the student goes back to.
TEST(SetupChain, LaterChoicesRewriteTheShownSummary) {
  Walk w;
  w.to(0, 3, 0, 0);
  w.chain.chooseSubstrate(1, w.state);
  EXPECT_EQ(w.state.PO, 1.6);
  EXPECT_EQ(w.chain.summary(), summaryText(w.state));
  EXPECT_NE(w.chain.summary().find("with succinate"), std::string::npos);
  w.chain.chooseAdp(0, w.state);
  EXPECT_NE(w.chain.summary().find("   0 nmol ADP"), std::string::npos);
  w.chain.chooseInhibitor(1, w.state);
  EXPECT_NE(w.chain.summary().find("+ oligomycin"), std::string::npos);
  w.chain.chooseDnp(1, w.state);
  EXPECT_EQ(w.chain.summary(), summaryText(w.state));
}

TEST(SetupChain, MoreExperimentsLeavesOnlyTheOpeningButton) {
  Walk w;
  w.to(0, 1, 2, 0);
  w.chain.runStarted();
  w.chain.reset();
  ChainView expected;
  expected.command1 = true;
  EXPECT_EQ(w.chain.view(), expected);
  EXPECT_EQ(w.state.inhibitor, "rotenone");  // kept until the chain sets it again

  // A hidden summary is not rewritten; showing it again describes the new choices.
  w.chain.open();
  w.chain.chooseSubstrate(1, w.state);
  w.chain.chooseAdp(3, w.state);
  w.chain.chooseInhibitor(0, w.state);
  EXPECT_FALSE(w.chain.view().summary);
  w.chain.chooseDnp(0, w.state);
  EXPECT_EQ(w.chain.summary(),
            "Incubation  with succinate\r\n\n   1000 nmol ADP\r\n   + no inhibitor\r\n   + no dinitrophenol");
}

}  // namespace
