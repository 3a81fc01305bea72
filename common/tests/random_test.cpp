/*
 * Checks that an unseeded Random repeats its sequence, that both kinds of draw stay in [0, 1) and
 * are counted, and that ScriptedRandom replays its values and then repeats the last one.
 */
#include <gtest/gtest.h>

#include "random.h"

using namespace ombrelle;

TEST(Random, UnseededGivesTheSameSequenceEveryStart) {
  Random a, b;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.uniform(), b.uniform());
}

TEST(Random, DrawsStayInTheHalfOpenInterval) {
  Random r;
  r.seedFromClock();
  for (int i = 0; i < 100000; ++i) {
    const double d = r.uniform();
    const float f = r.uniformSingle();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  // Each pass draws twice (uniform, then uniformSingle), so 100000 passes count 200000.
  EXPECT_EQ(r.draws(), 200000);
}

TEST(Random, ScriptedAnswersInOrderAndCounts) {
  ScriptedRandom r{0.25, 0.5};
  EXPECT_EQ(r.uniform(), 0.25);
  EXPECT_EQ(r.uniform(), 0.5);
  EXPECT_EQ(r.uniform(), 0.5);
  EXPECT_EQ(r.draws(), 3);
}
