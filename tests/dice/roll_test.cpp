// RollDice: ranges, the one-time lazy seeding, and the scripted seam.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>

#include "dice/dice.h"
#include "dice/roll_source.h"
#include "tests/dice/scripted_rolls.h"

namespace {

// The rarest totals, 2 and 12, each come up once in 36 rolls, about 555 times in 20000, so an
// empty counter points to a wrong range and not to bad luck.
TEST(RollDice, StaysWithinTheDiceRange) {
  // Thirteen slots let a total be its own index; 0 and 1 stay unused. The fatal checks on the
  // range come before the indexing and keep it inside the array.
  std::array<int, 13> seen{};
  for (int i = 0; i < 20000; ++i) {
    const int roll = RollDice(2, 6);
    ASSERT_GE(roll, 2);
    ASSERT_LE(roll, 12);
    ++seen[static_cast<std::size_t>(roll)];
    const int one = RollDice(1, 6);
    ASSERT_GE(one, 1);
    ASSERT_LE(one, 6);
  }
  for (int total = 2; total <= 12; ++total) EXPECT_GT(seen[static_cast<std::size_t>(total)], 0);
}

TEST(RollDice, NoDiceOrNoSidesGiveZero) {
  EXPECT_EQ(RollDice(0, 6), 0);
  EXPECT_EQ(RollDice(-3, 6), 0);
  EXPECT_EQ(RollDice(2, 0), 0);  // outside the contract: no division by zero
  EXPECT_EQ(RollDice(2, -6), 0);
}

TEST(RollDice, FirstCallSeedsOnceEvenWithoutDice) {
  // An earlier test in the same process may already have rolled, so the flag is cleared before the
  // first call is observed.
  dice_seam::ForgetSeeding();
  EXPECT_FALSE(dice_seam::IsSeeded());
  EXPECT_EQ(RollDice(-3, 6), 0);
  EXPECT_TRUE(dice_seam::IsSeeded());

  // Later calls draw on from the generator as it stands: they never seed again.
  std::srand(12345);
  // These faces are drawn straight from the generator. RollDice must repeat them from the same
  // seed, which fails if a call seeds again or draws more than once per die.
  std::array<int, 16> expected{};
  for (int& face : expected) face = std::rand() % 6 + 1;
  std::srand(12345);
  for (const int face : expected) EXPECT_EQ(RollDice(1, 6), face);
}

TEST(RollDice, TheFirstRollSeedsFromTheClock) {
  dice_seam::ForgetSeeding();
  const std::time_t before = std::time(nullptr);
  RollDice(0, 6);
  const std::time_t after = std::time(nullptr);
  // A roll of no dice seeds but draws nothing, so this is the first number after the seeding and
  // can be compared with the first number of each candidate seed.
  const int drawn = std::rand();
  bool matches = false;
  // The clock may tick between the two readings, so each second from before to after is tried as
  // the seed.
  for (std::time_t t = before; t <= after; ++t) {
    std::srand(static_cast<unsigned>(t));
    matches = matches || std::rand() == drawn;
  }
  EXPECT_TRUE(matches) << "the generator was not seeded with the time of the first roll";
}

TEST(RollDice, SumsOneDrawPerDie) {
  dice_seam::ForgetSeeding();
  RollDice(0, 6);  // seed first, so the script below is not disturbed by seeding
  std::srand(777);
  const int first = std::rand() % 6 + 1;
  const int second = std::rand() % 6 + 1;
  std::srand(777);
  EXPECT_EQ(RollDice(2, 6), first + second);
}

// The inner block ends the script's life. The roll after it comes from the generator again, so
// only its range can be checked.
TEST(ScriptedRolls, ReplaceTheGeneratorWhileAlive) {
  {
    dice_testing::ScriptedRolls script{7, 12};
    script.Add({2});
    EXPECT_EQ(RollDice(2, 6), 7);
    EXPECT_EQ(RollDice(2, 6), 12);
    EXPECT_EQ(script.Remaining(), 1u);
    EXPECT_EQ(RollDice(2, 6), 2);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Overdrawn(), 0);
  }
  const int roll = RollDice(2, 6);
  EXPECT_GE(roll, 2);
  EXPECT_LE(roll, 12);
}

TEST(ScriptedRolls, AnswerWhateverTheArgumentsAndStillSeed) {
  dice_seam::ForgetSeeding();
  dice_testing::ScriptedRolls script{4, 9};
  EXPECT_EQ(RollDice(0, 0), 4);  // a first roll seeds whatever its arguments
  EXPECT_TRUE(dice_seam::IsSeeded());
  EXPECT_EQ(RollDice(3, -1), 9);
}

TEST(ScriptedRolls, ARollPastTheScriptFailsTheTest) {
  dice_testing::ScriptedRolls script{5};
  EXPECT_EQ(RollDice(2, 6), 5);
  // The macro captures the expected failure and checks its message, so the overdrawn roll does not
  // fail this test itself.
  EXPECT_NONFATAL_FAILURE(RollDice(2, 6), "RollDice(2, 6) called with all 1 scripted rolls used");
  EXPECT_EQ(script.Overdrawn(), 1);
}

}  // namespace
