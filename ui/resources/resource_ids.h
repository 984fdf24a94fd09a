#pragma once
// Ids of the program's resources and of the controls of each window.

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;  // the window-menu item of the About box
inline constexpr int IDD_CHARACTER_SHEET = 102;
inline constexpr int IDD_EQUIPMENT = 130;
inline constexpr int IDD_SUCCESS_ROLL = 131;
inline constexpr int IDD_COMBAT = 134;
// The application icon is IDR_MAINFRAME (128), the application's name AFX_IDS_APP_TITLE.

inline constexpr unsigned IDM_ABOUTBOX = 16;  // window-menu command of the About box
// Window-menu commands that copy the character for an online room. The four lowest bits of a
// window-menu command are the system's, so each takes a value of its own above them.
inline constexpr unsigned IDM_COPY_CCFOLIA_PIECE = 32;
inline constexpr unsigned IDM_COPY_CHAT_PALETTE = 48;
// Window-menu commands that save the character into a file for elsewhere.
inline constexpr unsigned IDM_SAVE_UDONARIUM_PIECE = 64;
inline constexpr unsigned IDM_EXPORT_PDF = 80;

namespace sheet_controls {
inline constexpr int kName = 1000;
inline constexpr int kFirstAbility = 1001;  // 1001..1006: the six scores in ability order
inline constexpr int kLastAbility = 1006;
inline constexpr int kFirstBonus = 1008;  // 1008..1013: the six bonuses
inline constexpr int kLifeResistance = 1014;
inline constexpr int kSpiritResistance = 1015;
inline constexpr int kLifeDamage = 1016;
inline constexpr int kAdventurerLevel = 1017;
inline constexpr int kSpiritDamage = 1018;
inline constexpr int kFirstSkillLevel = 1019;  // 1019..1028: the ten levels in skill order
inline constexpr int kLastSkillLevel = 1028;
inline constexpr int kRace = 1029;
inline constexpr int kOrigin = 1030;
inline constexpr int kAge = 1031;
inline constexpr int kSex = 1032;
inline constexpr int kExperience = 1033;
inline constexpr int kEquipment = 1034;
inline constexpr int kRoll = 1035;
inline constexpr int kCombat = 1036;
inline constexpr int kLoad = 1037;
inline constexpr int kSave = 1038;
}  // namespace sheet_controls

namespace equipment_controls {
inline constexpr int kWeaponSlot = 1040;
inline constexpr int kShieldSlot = 1041;
inline constexpr int kArmorSlot = 1042;
inline constexpr int kBattleSkill = 1043;
inline constexpr int kWeaponName = 1044;
inline constexpr int kShieldName = 1045;
inline constexpr int kArmorName = 1046;
inline constexpr int kWeaponRequiredStrength = 1048;
inline constexpr int kWeaponAttack = 1049;
inline constexpr int kWeaponImpact = 1050;
inline constexpr int kWeaponCritical = 1051;
inline constexpr int kWeaponExtraDamage = 1052;
inline constexpr int kShieldRequiredStrength = 1053;
inline constexpr int kShieldAttack = 1054;
inline constexpr int kShieldEvasion = 1055;
inline constexpr int kArmorRequiredStrength = 1056;
inline constexpr int kArmorEvasion = 1057;
inline constexpr int kArmorDefense = 1058;
inline constexpr int kArmorDamageReduction = 1059;
inline constexpr int kMagicAttack = 1061;
inline constexpr int kMagicExtraDamage = 1062;
inline constexpr int kMagicCritical = 1063;
inline constexpr int kMagicImpact = 1064;
inline constexpr int kMagicEvasion = 1065;
inline constexpr int kMagicDefense = 1066;
inline constexpr int kMagicDamageReduction = 1067;
inline constexpr int kSkillAttack = 1068;  // the battle skill's own row
inline constexpr int kSkillCritical = 1069;
inline constexpr int kSkillExtraDamage = 1070;
inline constexpr int kSkillEvasion = 1071;
inline constexpr int kSkillDamageReduction = 1072;
inline constexpr int kTotalAttack = 1073;  // 1073..1079: the seven totals in CombatValues order
inline constexpr int kTotalImpact = 1074;
inline constexpr int kTotalCritical = 1075;
inline constexpr int kTotalExtraDamage = 1076;
inline constexpr int kTotalEvasion = 1077;
inline constexpr int kTotalDefense = 1078;
inline constexpr int kTotalDamageReduction = 1079;
}  // namespace equipment_controls

namespace roll_controls {
inline constexpr int kAbility = 1039;
inline constexpr int kSkill = 1040;
inline constexpr int kJudge = 1042;
inline constexpr int kBaseValue = 1044;
inline constexpr int kResult = 1045;
}  // namespace roll_controls

namespace combat_controls {
inline constexpr int kHitRoll = 1058;
inline constexpr int kDamageRoll = 1059;
inline constexpr int kEvasionRoll = 1060;
inline constexpr int kReductionRoll = 1061;
inline constexpr int kAttack = 1080;
inline constexpr int kHitResult = 1081;
inline constexpr int kImpact = 1082;
inline constexpr int kCritical = 1084;
inline constexpr int kExtraDamage = 1085;
inline constexpr int kEvasion = 1086;
inline constexpr int kDefense = 1087;
inline constexpr int kDamageReduction = 1088;
inline constexpr int kDamageResult = 1089;
inline constexpr int kEvasionResult = 1091;
inline constexpr int kReductionResult = 1092;
}  // namespace combat_controls
