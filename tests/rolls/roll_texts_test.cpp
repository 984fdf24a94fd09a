// The result texts of every roll, from given rolls.

#include "rolls/roll_texts.h"

#include <gtest/gtest.h>

#include <vector>

#include "cp932/codec.h"
#include "dice/dice.h"
#include "tests/dice/scripted_rolls.h"

namespace {

// The roll texts come in CP932, the expected ones below are UTF-8. Comparing in UTF-8 also keeps
// the failure messages readable.
std::string Utf8(const std::string& cp932) { return cp932::ToUtf8(cp932); }

// A roll of 2 gives the fumble text whatever the base, while 12 is an ordinary roll here. A
// negative base keeps its own sign after the plus, as in 6+-1=5.
TEST(RollTexts, SuccessRoll) {
  struct Case {
    int roll;
    int base;
    const char* display;
    const char* clipboard;
  };
  const Case cases[] = {
      {7, 0, "7+0=7", "2D6+基準値=7+0=7"},
      {8, 5, "8+5=13", "2D6+基準値=8+5=13"},
      {2, 5, "Fumble!", "Fumble!"},
      {2, -9, "Fumble!", "Fumble!"},
      {12, 5, "12+5=17", "2D6+基準値=12+5=17"},
      {6, -1, "6+-1=5", "2D6+基準値=6+-1=5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    const SuccessRollText text = MakeSuccessRollText(c.roll, c.base);
    EXPECT_EQ(Utf8(text.display), c.display);
    EXPECT_EQ(Utf8(text.clipboard), c.clipboard);
  }
}

// Here both ends are special: 2 fumbles and 12 succeeds completely, and neither text shows the
// modifier. Hit and evasion differ only in their label.
TEST(RollTexts, HitAndEvasion) {
  struct Case {
    bool hit;
    int roll;
    int modifier;
    const char* text;
  };
  const Case cases[] = {
      {true, 7, 4, "2D6+攻修=7+4=11"},  {true, 12, 4, "完全成功"},
      {true, 2, 4, "Fumble!"},          {true, 5, -1, "2D6+攻修=5+-1=4"},
      {false, 9, 3, "2D6+回修=9+3=12"}, {false, 12, 3, "完全成功"},
      {false, 2, 3, "Fumble!"},         {false, 11, -20, "2D6+回修=11+-20=-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text =
        c.hit ? MakeHitRollText(c.roll, c.modifier) : MakeEvasionRollText(c.roll, c.modifier);
    EXPECT_EQ(Utf8(text), c.text);
  }
}

// Each link reads rating(roll). A roll at or above the critical adds another link, and the extra
// is added once at the end: with critical 10, an 11 rates 6 and continues, a 6 rates 3 and ends,
// and 6+3+3 is 12. Powers 60 and -1 rate every roll here as -1.
TEST(RollTexts, DamageChainsOfCriticalHits) {
  struct Case {
    int impact;
    int critical;
    int extra;
    std::vector<int> rolls;
    const char* text;
  };
  const Case cases[] = {
      {10, 10, 3, {8}, "rate=10 : 4(8)+3=7"},
      {10, 10, 3, {11, 6}, "rate=10 : 6(11)+3(6)+3=12"},
      {10, 10, 3, {10, 2}, "rate=10 : 5(10)+0(2)+3=8"},
      {10, 10, 3, {12, 12, 3}, "rate=10 : 7(12)+7(12)+1(3)+3=18"},
      {10, 10, 3, {2}, "Fumble!"},
      {20, 9, 0, {9, 4}, "rate=20 : 7(9)+2(4)+0=9"},
      {0, 10, -2, {7}, "rate=0 : 2(7)+-2=0"},
      {60, 10, 2, {7}, "rate=60 : -1(7)+2=1"},
      {-1, 10, 0, {12, 3}, "rate=-1 : -1(12)+-1(3)+0=-2"},
      {10, 2, 0, {2}, "Fumble!"},  // a first roll of 2 fumbles whatever the critical
      {10, 3, 1, {5, 2}, "rate=10 : 2(5)+0(2)+1=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::size_t next = 0;
    // A roll too many gets 99 without moving `next`, so it shows in the text; a roll too few shows
    // in the count below.
    const std::string text = MakeDamageRollText(c.impact, c.critical, c.extra, [&] {
      return next < c.rolls.size() ? c.rolls[next++] : 99;
    });
    EXPECT_EQ(Utf8(text), c.text);
    EXPECT_EQ(next, c.rolls.size()) << "rolls used";
  }
}

TEST(RollTexts, ADamageChainThatNeverEndsByItselfStopsAtTheBoundAndSaysSo) {
  // Two dice never give less than 2, so with these criticals no roll ends the chain and only the
  // bound does.
  for (const int critical : {2, 0, -5}) {
    SCOPED_TRACE(critical);
    int rolls = 0;
    const int sequence[] = {7, 2, 12};  // a later 2 continues too when the critical is 2 or less
    const std::string text =
        MakeDamageRollText(10, critical, 3, [&] { return sequence[rolls++ % 3]; });
    EXPECT_EQ(rolls, kMaxDamageRolls);
    // 40 rolls: 14 sevens (rating 3), 13 twos (0) and 13 twelves (7), then the extra 3.
    const std::string tail = "+3=" + std::to_string(14 * 3 + 13 * 7 + 3) + " (40回で打ち切り)";
    const std::string utf8 = Utf8(text);
    // These 17 characters reach into the second link: the later 2 is rated 0 and does not fumble.
    EXPECT_EQ(utf8.substr(0, 17), "rate=10 : 3(7)+0(");
    EXPECT_EQ(utf8.substr(utf8.size() - tail.size()), tail);
  }
  // A critical of 7 or more ends the chain with the first roll below it.
  int rolls = 0;
  // Twenty-nine twelves continue the chain and the thirtieth roll, a 6, ends it.
  MakeDamageRollText(10, 7, 0, [&] { return ++rolls < 30 ? 12 : 6; });
  EXPECT_EQ(rolls, 30);
}

// At power 20 a roll r of 3 to 12 rates r - 2, and a roll of 2 rates 0.
std::string Power20Link(int roll) {
  return std::to_string(roll == 2 ? 0 : roll - 2) + "(" + std::to_string(roll) + ")";
}

TEST(RollTexts, AtCritical3AndAboveAChainRunsUntilARollBelowTheCriticalHoweverLong) {
  struct Case {
    int critical;
    int continuing;  // how many rolls continue the chain before the last
    int lowest;      // the continuing rolls cycle from here to 12
    int last;        // below the critical: ends the chain
  };
  // The shortest of these chains has 40 + 1 = 41 rolls, one more than the 40 at which the test
  // above is cut off, so none of them may be.
  const Case cases[] = {
      {3, 100, 3, 2}, {3, 41, 3, 2}, {4, 40, 4, 3}, {7, 120, 7, 6}, {12, 60, 12, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "critical " << c.critical << ", " << c.continuing << " rolls then " << c.last);
    dice_testing::ScriptedRolls script{};
    std::string links;
    int sum = 0;
    for (int i = 0; i < c.continuing; ++i) {
      // With lowest 7 the cycle has 13 - 7 = 6 values: 7 to 12, then 7 again at i = 6.
      const int r = c.lowest + i % (13 - c.lowest);
      script.Add({r});
      links += Power20Link(r) + "+";
      sum += r - 2;
    }
    script.Add({c.last});
    links += Power20Link(c.last);
    // At critical 3 the last roll is a 2, which rates 0 as a later link.
    sum += c.last == 2 ? 0 : c.last - 2;

    const std::string text = MakeDamageRollText(20, c.critical, 4, [] { return RollDice(2, 6); });
    // Nothing left in the script means that the chain did not stop early.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Utf8(text), "rate=20 : " + links + "+4=" + std::to_string(sum + 4));
  }
}

// A single roll without a chain: a 12 at defense 20 rates 10 and ends there. A 2 fumbles, and
// defense 51 rates the 7 as -1, so that -1 and -2 make -3.
TEST(RollTexts, DamageReduction) {
  struct Case {
    int roll;
    int defense;
    int reduction;
    const char* text;
  };
  const Case cases[] = {
      {7, 20, 3, "rate=20 : 5(7)+3=8"}, {12, 20, 3, "rate=20 : 10(12)+3=13"}, {2, 20, 3, "Fumble!"},
      {5, 0, 0, "rate=0 : 0(5)+0=0"},   {7, 51, -2, "rate=51 : -1(7)+-2=-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8(MakeDamageReductionText(c.roll, c.defense, c.reduction)), c.text);
  }
}

}  // namespace
