// Template 134: the weapon-combat window, 138 x 124 dialog units.

#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

namespace {

using namespace combat_controls;
using K = ControlKind;
constexpr int kStatic = kNoControlId;

// As wide as the Value below it, so both take the same x. It ends at 7 + 8 = 15, 4 units above the
// values.
constexpr ControlTemplate Heading(std::string_view text, int x, unsigned style = 0) {
  return {kStatic, K::kLabel, text, x, 7, 15, 8, style};
}
constexpr ControlTemplate Value(int id, int x) {
  return {id, K::kDisplay, "0", x, 19, 15, 12, kAlignRight};
}
// Takes the same y as its Result and has the same height, 14. The button ends at 7 + 43 = 50, 7
// units before the result at 57.
constexpr ControlTemplate RollButton(int id, std::string_view text, int y) {
  return {id, K::kPushButton, text, 7, y, 43, 14, kTabStop};
}
constexpr ControlTemplate Result(int id, int y) { return {id, K::kResult, "", 57, y, 74, 14}; }

// Columns step by 18, a width of 15 and a gap of 3, but the last steps by 19: 116 + 15 = 131 then
// meets the right edge of the results, 57 + 74. Ids are unique only within a window: kHitRoll is
// 1058, as is kArmorDefense in the equipment window.
constexpr ControlTemplate kControls[] = {
    Heading("攻修", 7),
    Heading("打撃", 25),
    Heading("クリ", 43, kAlignCenter),
    Heading("追ダ", 61),
    Heading("回修", 79),
    Heading("防御", 97),
    Heading("ダ減", 116),
    Value(kAttack, 7),
    Value(kImpact, 25),
    Value(kCritical, 43),
    Value(kExtraDamage, 61),
    Value(kEvasion, 79),
    Value(kDefense, 97),
    Value(kDamageReduction, 116),
    RollButton(kHitRoll, "命中判定", 35),
    Result(kHitResult, 35),
    RollButton(kDamageRoll, "ダメージ計算", 51),
    Result(kDamageResult, 51),
    RollButton(kEvasionRoll, "回避判定", 67),
    Result(kEvasionResult, 67),
    RollButton(kReductionRoll, "ダメージ減少", 83),
    Result(kReductionResult, 83),
    {IDCANCEL, K::kPushButton, "閉じる", 108, 102, 23, 14, kTabStop},
    {IDOK, K::kDefaultButton, "OK", 7, 110, 48, 6, kHidden},
};

}  // namespace

const DialogTemplate kCombatTemplate = {
    IDD_COMBAT, "武器戦闘", 138, 124, kSystemMenu | kMinimizeBox, kControls};
