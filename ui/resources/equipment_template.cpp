// Template 130: the equipment window, 238 x 125 dialog units, a grid of rows (skill, weapon,
// shield, armour, magic, total) against columns (slot, name, required strength and the seven
// combat numbers). Focusable controls stand in the order of Tab and Enter.

#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

namespace {

using namespace equipment_controls;
using K = ControlKind;
constexpr int kStatic = kNoControlId;

// Columns.
constexpr int kSlotX = 7;
constexpr int kLabelX = 28;
// Names are 48 wide and end at 94, 3 units before the required strength.
constexpr int kNameX = 46;
// From here on each column starts 17 units after the last, kColumn and a gap of 2. The last ends
// at 216 + 15 = 231, which leaves a margin of 7 in the width of 238.
constexpr int kRequiredStrengthX = 97;
constexpr int kAttackX = 114;
constexpr int kImpactX = 131;
constexpr int kCriticalX = 148;
constexpr int kExtraDamageX = 165;
constexpr int kEvasionX = 182;
constexpr int kDefenseX = 199;
constexpr int kReductionX = 216;
constexpr int kColumn = 15;

// Rows.
constexpr int kSkillY = 17;
// Rows step by 14, kRow and a gap of 2, from the skill row down to the magic row.
constexpr int kWeaponY = 31;
constexpr int kShieldY = 45;
constexpr int kArmorY = 59;
constexpr int kMagicY = 73;
// 16 below the magic row instead of 14: that row ends at 73 + 12 = 85, and the rule at 86 needs
// room before the totals.
constexpr int kTotalY = 89;
constexpr int kRow = 12;

constexpr std::string_view kSkills[] = {"なし", "ファイター", "シーフ", "レンジャー"};
// The dash comes first, so an entry's index is one more than the number it shows: "0" is at 1 and
// "4" at 5.
constexpr std::string_view kSlots[] = {"-", "0", "1", "2", "3", "4"};

// The empty braces fill the place of the list entries, which SlotList uses, so that the limit
// lands in the field after it. The three name fields pass a width of 48 and a limit of 255; the
// number cells keep both defaults.
constexpr ControlTemplate Edit(int id, int x, int y, int width = kColumn, int limit = 0) {
  return {id, K::kEdit, "", x, y, width, kRow, kTabStop, {}, limit};
}
// Carries no kTabStop, unlike Edit, so the skill and total cells are no stops for Tab.
constexpr ControlTemplate Value(int id, int x, int y) {
  return {id, K::kDisplay, "0", x, y, kColumn, kRow, kAlignRight};
}
constexpr ControlTemplate Heading(std::string_view text, int x) {
  return {kStatic, K::kLabel, text, x, 7, kColumn, 8};
}
// As tall as the row's fields. The skill label is written out in the table instead: it starts at
// 21 and is 8 tall, so it ends at 29, level with its row.
constexpr ControlTemplate RowLabel(std::string_view text, int y) {
  return {kStatic, K::kLabel, text, kLabelX, y, kColumn, kRow};
}
// The height of 80 is not the row's: as in Windows dialog templates, a drop-down list's height
// counts its opened part. The battle skill list's 60 is meant the same way.
constexpr ControlTemplate SlotList(int id, int y) {
  return {id, K::kDropDownList, "", kSlotX, y, 16, 80, kTabStop, kSlots};
}

// Only the magic and total rows fill all seven number columns; the others leave gaps, so a cell is
// placed by its column constant and not by counting. The name heading is centred over its 48-unit
// column: 46 + (48 - 15) / 2 gives 62. The magic ids do not follow the columns (impact is 1064,
// extra damage 1062), so they cannot be walked from left to right as the totals can.
constexpr ControlTemplate kControls[] = {
    {IDOK, K::kDefaultButton, "OK", 7, 7, 15, 8, kHidden},
    Heading("名称", 62),
    Heading("必筋", kRequiredStrengthX),
    Heading("攻修", kAttackX),
    Heading("打撃", kImpactX),
    Heading("クリ", kCriticalX),
    Heading("追ダ", kExtraDamageX),
    Heading("回修", kEvasionX),
    Heading("防御", kDefenseX),
    Heading("ダ減", kReductionX),

    {kStatic, K::kLabel, "技能", kLabelX, 21, kColumn, 8},
    {kBattleSkill, K::kDropDownList, "", kNameX, kSkillY, 48, 60, kTabStop, kSkills},
    Value(kSkillAttack, kAttackX, kSkillY),
    Value(kSkillCritical, kCriticalX, kSkillY),
    Value(kSkillExtraDamage, kExtraDamageX, kSkillY),
    Value(kSkillEvasion, kEvasionX, kSkillY),
    Value(kSkillDamageReduction, kReductionX, kSkillY),

    RowLabel("武器", kWeaponY),
    SlotList(kWeaponSlot, kWeaponY),
    Edit(kWeaponName, kNameX, kWeaponY, 48, 255),
    Edit(kWeaponRequiredStrength, kRequiredStrengthX, kWeaponY),
    Edit(kWeaponAttack, kAttackX, kWeaponY),
    Edit(kWeaponImpact, kImpactX, kWeaponY),
    Edit(kWeaponCritical, kCriticalX, kWeaponY),
    Edit(kWeaponExtraDamage, kExtraDamageX, kWeaponY),

    RowLabel("盾", kShieldY),
    SlotList(kShieldSlot, kShieldY),
    Edit(kShieldName, kNameX, kShieldY, 48, 255),
    Edit(kShieldRequiredStrength, kRequiredStrengthX, kShieldY),
    Edit(kShieldAttack, kAttackX, kShieldY),
    Edit(kShieldEvasion, kEvasionX, kShieldY),

    RowLabel("鎧", kArmorY),
    SlotList(kArmorSlot, kArmorY),
    Edit(kArmorName, kNameX, kArmorY, 48, 255),
    Edit(kArmorRequiredStrength, kRequiredStrengthX, kArmorY),
    Edit(kArmorEvasion, kEvasionX, kArmorY),
    Edit(kArmorDefense, kDefenseX, kArmorY),
    Edit(kArmorDamageReduction, kReductionX, kArmorY),

    {kStatic, K::kLabel, "魔法による修正", kNameX, kMagicY, 46, kRow},
    Edit(kMagicAttack, kAttackX, kMagicY),
    Edit(kMagicImpact, kImpactX, kMagicY),
    Edit(kMagicCritical, kCriticalX, kMagicY),
    Edit(kMagicExtraDamage, kExtraDamageX, kMagicY),
    Edit(kMagicEvasion, kEvasionX, kMagicY),
    Edit(kMagicDefense, kDefenseX, kMagicY),
    Edit(kMagicDamageReduction, kReductionX, kMagicY),

    {kStatic, K::kHorizontalRule, "", 7, 86, 224, 1},

    RowLabel("総計", kTotalY),
    Value(kTotalAttack, kAttackX, kTotalY),
    Value(kTotalImpact, kImpactX, kTotalY),
    Value(kTotalCritical, kCriticalX, kTotalY),
    Value(kTotalExtraDamage, kExtraDamageX, kTotalY),
    Value(kTotalEvasion, kEvasionX, kTotalY),
    Value(kTotalDefense, kDefenseX, kTotalY),
    Value(kTotalDamageReduction, kReductionX, kTotalY),

    {IDCANCEL, K::kPushButton, "閉じる", 208, 104, 23, 14, kTabStop},
};

}  // namespace

const DialogTemplate kEquipmentTemplate = {IDD_EQUIPMENT, "装備登録", 238, 125, 0, kControls};
