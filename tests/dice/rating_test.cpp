// LookUpRating: the table's entries, its shape and the range rules.

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <vector>

#include "dice/dice.h"

namespace {

// The fixture holds a heading and then one row per power. The number that opens a row must equal
// the count of rows read so far, so a missing, repeated or misplaced row stops the test instead of
// shifting the comparisons.
TEST(LookUpRating, MatchesTheRatingTableForEveryPowerAndRoll) {
  std::ifstream file(RATING_TABLE_FIXTURE);
  ASSERT_TRUE(file) << RATING_TABLE_FIXTURE;
  std::string line;
  std::getline(file, line);  // heading: power, rolls 3..12
  int rows = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    int power = 0;
    fields >> power;
    ASSERT_EQ(power, rows);
    for (int roll = 3; roll <= 12; ++roll) {
      // A row that ends early leaves this at -1, the answer for arguments out of range, so no
      // valid entry can match it.
      int expected = -1;
      fields >> expected;
      EXPECT_EQ(LookUpRating(power, roll), expected) << "power " << power << ", roll " << roll;
    }
    ++rows;
  }
  // The loop simply ends with the file, so a table cut short is caught here: powers 0 to 50 make
  // 51 rows.
  EXPECT_EQ(rows, 51);
}

TEST(LookUpRating, KeepsTheShapeOfTheTable) {
  // Lies below any possible sum, so that power 0 passes the comparison with a row before it.
  int previousSum = -1;
  for (int power = 0; power <= 50; ++power) {
    SCOPED_TRACE(power);
    int sum = 0;
    for (int roll = 3; roll <= 12; ++roll) {
      const int entry = LookUpRating(power, roll);
      EXPECT_GE(entry, 0);
      EXPECT_LE(entry, 15);
      if (roll > 3) {
        EXPECT_GE(entry, LookUpRating(power, roll - 1)) << "roll " << roll;
      }
      if (power > 0) {
        EXPECT_GE(entry, LookUpRating(power - 1, roll)) << "roll " << roll;
      }
      sum += entry;
    }
    // Entries that never fall would still allow two equal rows. A strictly growing sum demands
    // that at least one entry rises with each power.
    EXPECT_GT(sum, previousSum);
    previousSum = sum;
    if (power == 0) {
      EXPECT_EQ(sum, 19);
    }
  }
  // Here previousSum holds the row of power 50: 4+6+8+10+10+12+12+13+15+15 = 105.
  EXPECT_EQ(previousSum, 105);
}

TEST(LookUpRating, TellingRows) {
  const std::vector<std::pair<int, std::vector<int>>> rows = {
      {0, {0, 0, 0, 1, 2, 2, 3, 3, 4, 4}},       {10, {1, 1, 2, 3, 3, 4, 5, 5, 6, 7}},
      {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},     {30, {2, 4, 4, 6, 7, 8, 9, 10, 10, 10}},
      {40, {4, 5, 6, 7, 9, 10, 11, 11, 12, 13}}, {50, {4, 6, 8, 10, 10, 12, 12, 13, 15, 15}},
  };
  for (const auto& [power, entries] : rows) {
    for (int roll = 3; roll <= 12; ++roll) {
      EXPECT_EQ(LookUpRating(power, roll), entries[static_cast<std::size_t>(roll - 3)])
          << "power " << power << ", roll " << roll;
    }
  }
  for (int roll = 3; roll <= 12; ++roll) EXPECT_EQ(LookUpRating(20, roll), roll - 2);
  for (int power = 0; power <= 50; ++power) {
    // Comparing two truth values checks both directions: 15 appears from power 47 on, and at no
    // power below it.
    EXPECT_EQ(LookUpRating(power, 12) == 15, power >= 47) << power;
    EXPECT_EQ(LookUpRating(power, 3) == 4, power >= 39) << power;
  }
}

TEST(LookUpRating, RangesAreCheckedBeforeTheRollOfTwo) {
  for (int power = 0; power <= 50; ++power) EXPECT_EQ(LookUpRating(power, 2), 0) << power;
  struct Case {
    int power;
    int roll;
    int expected;
  };
  // With power 51 and roll 2 both rules could apply, and -1 shows that the range check wins over
  // the 0 of a rolled two.
  const Case cases[] = {
      {51, 2, -1},  {-1, 2, -1},      {51, 7, -1},       {-1, 7, -1},      {10, 1, -1},
      {10, 13, -1}, {INT_MIN, 2, -1}, {INT_MAX, 12, -1}, {0, INT_MIN, -1}, {50, INT_MAX, -1},
      {0, 3, 0},    {0, 12, 4},       {20, 7, 5},        {50, 12, 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookUpRating(c.power, c.roll), c.expected) << c.power << ", " << c.roll;
  }
}

}  // namespace
