#pragma once
// The result texts of every roll (CP932), made from given rolls so that they can be checked
// without a window. Numbers print as "%d" does, so a negative one follows a plus sign ("+-2").

#include <functional>
#include <string>

// A success roll: the window shows `display` and copies `clipboard`.
struct SuccessRollText {
  std::string display;    // "Fumble!" or "%d+%d=%d"
  std::string clipboard;  // "Fumble!" or "2D6+基準値=%d+%d=%d"
};
SuccessRollText MakeSuccessRollText(int roll, int baseValue);

// Hit and evasion rolls: 12 is "完全成功", 2 is "Fumble!", otherwise "2D6+攻修=%d+%d=%d" and
// "2D6+回修=%d+%d=%d".
std::string MakeHitRollText(int roll, int attack);
std::string MakeEvasionRollText(int roll, int evasion);

// The highest critical value at which every roll of two dice continues the chain.
inline constexpr int kEndlessCritical = 2;
// The longest chain of critical hits at a critical value of kEndlessCritical or less, where no
// roll after the first ends it. At 3 and above the chain ends by itself, on a roll below the
// critical value, and has no bound.
inline constexpr int kMaxDamageRolls = 40;

// The damage roll, a chain of critical hits: "rate=%d : " then "%d(%d)" (rating and roll) per
// roll of the chain joined by "+", then "+%d=%d" (extra damage and the total). `roll` gives
// each roll of two dice. A first roll of 2 is "Fumble!"; a chain cut at kMaxDamageRolls says so
// after the total: " (40回で打ち切り)".
std::string MakeDamageRollText(int impact, int critical, int extraDamage,
                               const std::function<int()>& roll);

// The damage-reduction roll: "rate=%d : %d(%d)+%d=%d", or "Fumble!" for a roll of 2.
std::string MakeDamageReductionText(int roll, int defense, int damageReduction);
