/*
 * Turns dice rolls into CP932 result texts, adding with WrapAdd so that huge typed modifiers wrap
 * instead of overflowing. Special rolls return before any sum is made. Only the damage text draws
 * its own rolls, through the callback, because the length of its chain depends on each result.
 */
#include "rolls/roll_texts.h"

#include "cp932/literal.h"
#include "dice/dice.h"
#include "rules/wrapping.h"

using namespace cp932::literals;

namespace {

constexpr int kFumbleRoll = 2;
constexpr int kCompleteSuccessRoll = 12;
constexpr std::string_view kFumble = "Fumble!";

std::string N(int value) { return std::to_string(value); }

// "<prefix>roll+modifier=sum", or the texts of the roll's own meaning.
std::string ModifiedRoll(std::string_view prefix, int roll, int modifier) {
  // Here 12 hides the modifier, while MakeSuccessRollText sums it like other rolls: 12 with 5
  // gives "12+5=17".
  if (roll == kCompleteSuccessRoll) return std::string("完全成功"_sj);
  if (roll == kFumbleRoll) return std::string(kFumble);
  return std::string(prefix) + N(roll) + "+" + N(modifier) + "=" + N(WrapAdd(roll, modifier));
}

}  // namespace

SuccessRollText MakeSuccessRollText(int roll, int baseValue) {
  if (roll == kFumbleRoll) return {std::string(kFumble), std::string(kFumble)};
  const std::string sum = N(roll) + "+" + N(baseValue) + "=" + N(WrapAdd(roll, baseValue));
  return {sum, std::string("2D6+基準値="_sj) + sum};
}

std::string MakeHitRollText(int roll, int attack) {
  return ModifiedRoll("2D6+攻修="_sj, roll, attack);
}

std::string MakeEvasionRollText(int roll, int evasion) {
  return ModifiedRoll("2D6+回修="_sj, roll, evasion);
}

std::string MakeDamageRollText(int impact, int critical, int extraDamage,
                               const std::function<int()>& roll) {
  std::string text = "rate=" + N(impact) + " : ";
  int ratings = 0;
  bool cut = false;
  for (int rolls = 1;; ++rolls) {
    const int r = roll();
    // Only the first roll can fumble; a later 2 is rated and summed.
    if (rolls == 1 && r == kFumbleRoll) return std::string(kFumble);
    const int rating = LookUpRating(impact, r);  // -1 for a power off the table, summed as is
    text += N(rating) + "(" + N(r) + ")";
    ratings = WrapAdd(ratings, rating);
    // The roll that ends the chain still counts: at critical 10, rolls of 11 and 5 add two
    // ratings.
    if (r < critical) break;
    // Tested after the fortieth rating is summed and before the joining "+", so the total is
    // complete and no sign is doubled.
    if (critical <= kEndlessCritical && rolls == kMaxDamageRolls) {
      cut = true;
      break;
    }
    text += "+";
  }
  text += "+" + N(extraDamage) + "=" + N(WrapAdd(extraDamage, ratings));
  if (cut) text += " (" + N(kMaxDamageRolls) + std::string("回で打ち切り)"_sj);
  return text;
}

std::string MakeDamageReductionText(int roll, int defense, int damageReduction) {
  if (roll == kFumbleRoll) return std::string(kFumble);
  // Rated once, with no chain, even on a 12.
  const int rating = LookUpRating(defense, roll);
  return "rate=" + N(defense) + " : " + N(rating) + "(" + N(roll) + ")+" + N(damageReduction) +
         "=" + N(WrapAdd(rating, damageReduction));
}
