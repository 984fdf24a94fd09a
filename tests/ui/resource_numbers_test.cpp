// The numbers of the resources, controls, commands, messages and styles: the contract between
// the templates, the windows and the platform (and Windows' own values where they come from
// there). Every test names them; this table alone pins their values.

#include <gtest/gtest.h>

#include "ui/messages.h"
#include "ui/platform/resources.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"

namespace {

// Compares each constant, as compiled from the headers, with a number written out by hand. A
// constant renumbered in its header fails here until its row is changed as well, which makes the
// change a deliberate one. The check covers only the constants that have a row: a new one is not
// pinned until it is added to the table.
TEST(ResourceNumbers, EachNameHasItsFixedValue) {
  // One row for one constant. The three parts are written separately and nothing ties the text to
  // the constant beside it, so a row made by copying another needs all three changed; with the
  // name left behind, a failure would point to the wrong constant.
  struct Case {
    const char* name;
    // Wide enough to hold int and unsigned constants alike without changing their value: 0xF060
    // stays 61536. With both numbers in the same type, the comparison below never mixes signed
    // with unsigned.
    long long value;
    // A plain literal, not an expression built from other constants. Written as WM_USER + 5, the
    // row for UM_COMBAT_CLOSED would move along with WM_USER and still match; written as 1029
    // (1024 + 5) it fails if either part changes.
    long long pinned;
  };
  // Control ids need to differ only within one window, so the same number may stand in several
  // groups: 1040 is the weapon slot in the equipment window and the skill in the roll window, and
  // 1061 is shared by kMagicAttack and kReductionRoll. A control id may also equal a message
  // number, as kRace and UM_COMBAT_CLOSED do with 1029. Ranges are pinned by their ends: abilities
  // 1001 to 1006 are six ids, skill levels 1019 to 1028 are ten, with kRace right after them.
  // Widening a range would therefore run into the ids that follow it.
  const Case cases[] = {
      {"IDOK", IDOK, 1},
      {"IDCANCEL", IDCANCEL, 2},
      {"IDYES", IDYES, 6},
      {"IDNO", IDNO, 7},
      {"WM_NEXTDLGCTL", WM_NEXTDLGCTL, 0x0028},
      {"WM_SYSCOMMAND", WM_SYSCOMMAND, 0x0112},
      {"WM_USER", WM_USER, 0x0400},
      {"SC_MINIMIZE", SC_MINIMIZE, 0xF020},
      {"SC_CLOSE", SC_CLOSE, 0xF060},
      {"MB_OK", MB_OK, 0x0000},
      {"MB_YESNO", MB_YESNO, 0x0004},
      {"MB_ICONEXCLAMATION", MB_ICONEXCLAMATION, 0x0030},
      {"MB_TYPEMASK", MB_TYPEMASK, 0x000F},
      {"MB_ICONMASK", MB_ICONMASK, 0x00F0},
      {"MF_STRING", MF_STRING, 0x0000},
      {"MF_SEPARATOR", MF_SEPARATOR, 0x0800},
      {"OFN_OVERWRITEPROMPT", OFN_OVERWRITEPROMPT, 0x0002},
      {"OFN_HIDEREADONLY", OFN_HIDEREADONLY, 0x0004},
      {"AFX_IDS_APP_TITLE", AFX_IDS_APP_TITLE, 0xE000},
      {"IDR_MAINFRAME", IDR_MAINFRAME, 128},
      {"IDD_ABOUTBOX", IDD_ABOUTBOX, 100},
      {"IDS_ABOUTBOX", IDS_ABOUTBOX, 101},
      {"IDD_CHARACTER_SHEET", IDD_CHARACTER_SHEET, 102},
      {"IDD_EQUIPMENT", IDD_EQUIPMENT, 130},
      {"IDD_SUCCESS_ROLL", IDD_SUCCESS_ROLL, 131},
      {"IDD_COMBAT", IDD_COMBAT, 134},
      {"IDM_ABOUTBOX", IDM_ABOUTBOX, 16},
      {"sheet_controls::kName", sheet_controls::kName, 1000},
      {"sheet_controls::kFirstAbility", sheet_controls::kFirstAbility, 1001},
      {"sheet_controls::kLastAbility", sheet_controls::kLastAbility, 1006},
      {"sheet_controls::kFirstBonus", sheet_controls::kFirstBonus, 1008},
      {"sheet_controls::kLifeResistance", sheet_controls::kLifeResistance, 1014},
      {"sheet_controls::kSpiritResistance", sheet_controls::kSpiritResistance, 1015},
      {"sheet_controls::kLifeDamage", sheet_controls::kLifeDamage, 1016},
      {"sheet_controls::kAdventurerLevel", sheet_controls::kAdventurerLevel, 1017},
      {"sheet_controls::kSpiritDamage", sheet_controls::kSpiritDamage, 1018},
      {"sheet_controls::kFirstSkillLevel", sheet_controls::kFirstSkillLevel, 1019},
      {"sheet_controls::kLastSkillLevel", sheet_controls::kLastSkillLevel, 1028},
      {"sheet_controls::kRace", sheet_controls::kRace, 1029},
      {"sheet_controls::kOrigin", sheet_controls::kOrigin, 1030},
      {"sheet_controls::kAge", sheet_controls::kAge, 1031},
      {"sheet_controls::kSex", sheet_controls::kSex, 1032},
      {"sheet_controls::kExperience", sheet_controls::kExperience, 1033},
      {"sheet_controls::kEquipment", sheet_controls::kEquipment, 1034},
      {"sheet_controls::kRoll", sheet_controls::kRoll, 1035},
      {"sheet_controls::kCombat", sheet_controls::kCombat, 1036},
      {"sheet_controls::kLoad", sheet_controls::kLoad, 1037},
      {"sheet_controls::kSave", sheet_controls::kSave, 1038},
      {"equipment_controls::kWeaponSlot", equipment_controls::kWeaponSlot, 1040},
      {"equipment_controls::kShieldSlot", equipment_controls::kShieldSlot, 1041},
      {"equipment_controls::kArmorSlot", equipment_controls::kArmorSlot, 1042},
      {"equipment_controls::kBattleSkill", equipment_controls::kBattleSkill, 1043},
      {"equipment_controls::kWeaponName", equipment_controls::kWeaponName, 1044},
      {"equipment_controls::kShieldName", equipment_controls::kShieldName, 1045},
      {"equipment_controls::kArmorName", equipment_controls::kArmorName, 1046},
      {"equipment_controls::kWeaponRequiredStrength", equipment_controls::kWeaponRequiredStrength,
       1048},
      {"equipment_controls::kWeaponAttack", equipment_controls::kWeaponAttack, 1049},
      {"equipment_controls::kWeaponImpact", equipment_controls::kWeaponImpact, 1050},
      {"equipment_controls::kWeaponCritical", equipment_controls::kWeaponCritical, 1051},
      {"equipment_controls::kWeaponExtraDamage", equipment_controls::kWeaponExtraDamage, 1052},
      {"equipment_controls::kShieldRequiredStrength", equipment_controls::kShieldRequiredStrength,
       1053},
      {"equipment_controls::kShieldAttack", equipment_controls::kShieldAttack, 1054},
      {"equipment_controls::kShieldEvasion", equipment_controls::kShieldEvasion, 1055},
      {"equipment_controls::kArmorRequiredStrength", equipment_controls::kArmorRequiredStrength,
       1056},
      {"equipment_controls::kArmorEvasion", equipment_controls::kArmorEvasion, 1057},
      {"equipment_controls::kArmorDefense", equipment_controls::kArmorDefense, 1058},
      {"equipment_controls::kArmorDamageReduction", equipment_controls::kArmorDamageReduction,
       1059},
      {"equipment_controls::kMagicAttack", equipment_controls::kMagicAttack, 1061},
      {"equipment_controls::kMagicExtraDamage", equipment_controls::kMagicExtraDamage, 1062},
      {"equipment_controls::kMagicCritical", equipment_controls::kMagicCritical, 1063},
      {"equipment_controls::kMagicImpact", equipment_controls::kMagicImpact, 1064},
      {"equipment_controls::kMagicEvasion", equipment_controls::kMagicEvasion, 1065},
      {"equipment_controls::kMagicDefense", equipment_controls::kMagicDefense, 1066},
      {"equipment_controls::kMagicDamageReduction", equipment_controls::kMagicDamageReduction,
       1067},
      {"equipment_controls::kSkillAttack", equipment_controls::kSkillAttack, 1068},
      {"equipment_controls::kSkillCritical", equipment_controls::kSkillCritical, 1069},
      {"equipment_controls::kSkillExtraDamage", equipment_controls::kSkillExtraDamage, 1070},
      {"equipment_controls::kSkillEvasion", equipment_controls::kSkillEvasion, 1071},
      {"equipment_controls::kSkillDamageReduction", equipment_controls::kSkillDamageReduction,
       1072},
      {"equipment_controls::kTotalAttack", equipment_controls::kTotalAttack, 1073},
      {"equipment_controls::kTotalImpact", equipment_controls::kTotalImpact, 1074},
      {"equipment_controls::kTotalCritical", equipment_controls::kTotalCritical, 1075},
      {"equipment_controls::kTotalExtraDamage", equipment_controls::kTotalExtraDamage, 1076},
      {"equipment_controls::kTotalEvasion", equipment_controls::kTotalEvasion, 1077},
      {"equipment_controls::kTotalDefense", equipment_controls::kTotalDefense, 1078},
      {"equipment_controls::kTotalDamageReduction", equipment_controls::kTotalDamageReduction,
       1079},
      {"roll_controls::kAbility", roll_controls::kAbility, 1039},
      {"roll_controls::kSkill", roll_controls::kSkill, 1040},
      {"roll_controls::kJudge", roll_controls::kJudge, 1042},
      {"roll_controls::kBaseValue", roll_controls::kBaseValue, 1044},
      {"roll_controls::kResult", roll_controls::kResult, 1045},
      {"combat_controls::kHitRoll", combat_controls::kHitRoll, 1058},
      {"combat_controls::kDamageRoll", combat_controls::kDamageRoll, 1059},
      {"combat_controls::kEvasionRoll", combat_controls::kEvasionRoll, 1060},
      {"combat_controls::kReductionRoll", combat_controls::kReductionRoll, 1061},
      {"combat_controls::kAttack", combat_controls::kAttack, 1080},
      {"combat_controls::kHitResult", combat_controls::kHitResult, 1081},
      {"combat_controls::kImpact", combat_controls::kImpact, 1082},
      {"combat_controls::kCritical", combat_controls::kCritical, 1084},
      {"combat_controls::kExtraDamage", combat_controls::kExtraDamage, 1085},
      {"combat_controls::kEvasion", combat_controls::kEvasion, 1086},
      {"combat_controls::kDefense", combat_controls::kDefense, 1087},
      {"combat_controls::kDamageReduction", combat_controls::kDamageReduction, 1088},
      {"combat_controls::kDamageResult", combat_controls::kDamageResult, 1089},
      {"combat_controls::kEvasionResult", combat_controls::kEvasionResult, 1091},
      {"combat_controls::kReductionResult", combat_controls::kReductionResult, 1092},
      {"UM_COMBAT_CLOSED", UM_COMBAT_CLOSED, 1029},
      {"UM_ROLL_CLOSED", UM_ROLL_CLOSED, 1030},
  };
  // The rows do not depend on each other, so their order matters only to the reader. Flags that
  // are zero, such as MB_OK and MF_STRING, need their rows too: code cannot find them by masking a
  // bit, only by the absence of others. The masks fit the flags beside them: MB_YESNO |
  // MB_ICONEXCLAMATION is 0x34, from which MB_TYPEMASK takes 0x4 and MB_ICONMASK takes 0x30.
  for (const Case& c : cases) {
    // Each failure comes from the same line below and would show two bare numbers. Since numbers
    // repeat between groups, the name is needed to tell which constant is meant.
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so a single run lists every
    // number that moved, for example a whole group that was shifted by one.
    EXPECT_EQ(c.value, c.pinned);
  }
}

}  // namespace
