// Template 102: the character sheet, 162 x 181 dialog units. Focusable controls stand in the
// order of Tab and Enter.

#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

namespace {

using namespace sheet_controls;
using K = ControlKind;
// Captions share this one id, so code cannot pick out a single label by it. A label whose text has
// to change at run time needs an id of its own.
constexpr int kStatic = kNoControlId;
// Joins two styles only, a Tab stop and right alignment, and says nothing about which characters
// the field takes. The computed displays use kAlignRight alone, so Tab passes over them.
constexpr unsigned kNumber = kTabStop | kAlignRight;

// The order here is the order of the items, counted from 0: 人間 is 0 and ハーフエルフ（エルフ） is 5.
// Inserting or moving a name shifts the index of those after it, so code that works with the
// selected index has to change along with it. The half-elf appears twice, once for each parent
// race, as two separate choices.
constexpr std::string_view kRaces[] = {"人間",
                                       "ドワーフ",
                                       "エルフ",
                                       "グラスランナー",
                                       "ハーフエルフ（人間）",
                                       "ハーフエルフ（エルフ）"};

// Each row gives id, kind, text, x, y, width and height, then optional style and items. Abilities
// and bonuses use consecutive ids, with index n at y = 24 + 14n: 生命力 is n = 4, so its edit and
// bonus both sit at y = 80. Skill n likewise takes kFirstSkillLevel + n, under the heading with
// the same x. Keep those runs unbroken when adding a control. Bonuses follow all six ability edits
// but have no Tab stop, so focus goes from 精神力 to 種族. The race list's 231 units include its opened
// part. The hidden IDOK button is the default one, which Enter triggers.
constexpr ControlTemplate kControls[] = {
    {kStatic, K::kLabel, "名前", 7, 7, 15, 12},
    {kName, K::kEdit, "", 29, 7, 126, 12, kTabStop, {}, 253},
    {kStatic, K::kLabel, "器用度", 7, 24, 22, 12},
    {kFirstAbility, K::kEdit, "", 30, 24, 13, 12, kNumber},
    {kStatic, K::kLabel, "敏捷度", 7, 38, 22, 12},
    {kFirstAbility + 1, K::kEdit, "", 30, 38, 13, 12, kNumber},
    {kStatic, K::kLabel, "知力", 7, 52, 15, 12},
    {kFirstAbility + 2, K::kEdit, "", 30, 52, 13, 12, kNumber},
    {kStatic, K::kLabel, "筋力", 7, 66, 15, 12},
    {kFirstAbility + 3, K::kEdit, "", 30, 66, 13, 12, kNumber},
    {kStatic, K::kLabel, "生命力", 7, 80, 22, 12},
    {kFirstAbility + 4, K::kEdit, "", 30, 80, 13, 12, kNumber},
    {kStatic, K::kLabel, "精神力", 7, 94, 22, 12},
    {kFirstAbility + 5, K::kEdit, "", 30, 94, 13, 12, kNumber},
    {kFirstBonus, K::kDisplay, "0", 45, 24, 10, 12, kAlignRight},
    {kFirstBonus + 1, K::kDisplay, "0", 45, 38, 10, 12, kAlignRight},
    {kFirstBonus + 2, K::kDisplay, "0", 45, 52, 10, 12, kAlignRight},
    {kFirstBonus + 3, K::kDisplay, "0", 45, 66, 10, 12, kAlignRight},
    {kFirstBonus + 4, K::kDisplay, "0", 45, 80, 10, 12, kAlignRight},
    {kFirstBonus + 5, K::kDisplay, "0", 45, 94, 10, 12, kAlignRight},
    {kStatic, K::kLabel, "抵抗", 59, 69, 15, 8},
    {kLifeResistance, K::kDisplay, "0", 61, 80, 10, 12, kAlignRight},
    {kSpiritResistance, K::kDisplay, "0", 61, 94, 10, 12, kAlignRight},
    {kStatic, K::kLabel, "種族", 59, 24, 15, 12},
    {kRace, K::kDropDownList, "", 77, 24, 78, 231, kTabStop, kRaces},
    {kStatic, K::kLabel, "出身", 59, 38, 15, 12},
    {kOrigin, K::kEdit, "", 77, 38, 78, 12, kTabStop, {}, 255},
    {kStatic, K::kLabel, "年齢", 59, 52, 15, 12},
    {kAge, K::kEdit, "", 77, 52, 21, 12, kTabStop},
    {kStatic, K::kLabel, "性別", 117, 52, 15, 12},
    {kSex, K::kEdit, "", 134, 52, 21, 12, kTabStop},
    {kStatic, K::kLabel, "失点", 77, 70, 15, 8, kAlignTop},
    {kLifeDamage, K::kEdit, "", 77, 79, 13, 12, kTabStop},
    {kSpiritDamage, K::kEdit, "", 77, 94, 13, 12, kTabStop},
    {kStatic, K::kLabel, "冒険者レベル", 98, 79, 40, 12},
    {kAdventurerLevel, K::kDisplay, "0", 145, 79, 10, 12, kAlignRight},
    {kStatic, K::kLabel, "経験点", 98, 94, 22, 12},
    {kExperience, K::kEdit, "", 125, 94, 30, 12, kNumber},
    {kStatic, K::kLabel, "戦", 7, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "盗", 22, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "野", 37, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "賢", 51, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "吟", 67, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "魔", 82, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "精", 97, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "神", 111, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "竜", 127, 110, 13, 8, kAlignCenter},
    {kStatic, K::kLabel, "暗", 142, 110, 13, 8, kAlignCenter},
    {kFirstSkillLevel, K::kEdit, "", 7, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 1, K::kEdit, "", 22, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 2, K::kEdit, "", 37, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 3, K::kEdit, "", 51, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 4, K::kEdit, "", 67, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 5, K::kEdit, "", 82, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 6, K::kEdit, "", 97, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 7, K::kEdit, "", 111, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 8, K::kEdit, "", 127, 120, 13, 12, kNumber},
    {kFirstSkillLevel + 9, K::kEdit, "", 142, 120, 13, 12, kNumber},
    {kEquipment, K::kPushButton, "装備", 7, 142, 30, 14, kTabStop},
    {kRoll, K::kPushButton, "ロール", 39, 142, 30, 14, kTabStop},
    {kCombat, K::kPushButton, "戦闘", 71, 142, 30, 14, kTabStop},
    {kLoad, K::kPushButton, "読込", 7, 159, 30, 14, kTabStop},
    {kSave, K::kPushButton, "保存", 39, 159, 30, 14, kTabStop},
    {IDCANCEL, K::kPushButton, "終了", 136, 159, 19, 14, kTabStop},
    {IDOK, K::kDefaultButton, "OK", 106, 63, 15, 14, kHidden},
};

}  // namespace

// A const object at namespace scope is local to its file by default; the extern declaration in
// templates.h, included above, is what lets other files link to this one. The size leaves a margin
// around the controls: the widest rows end at x = 155 of 162, and the bottom buttons at y = 159 +
// 14 = 173 of 181.
const DialogTemplate kSheetTemplate = {IDD_CHARACTER_SHEET,
                                       "Ostrelキャラクタ管理",
                                       162,
                                       181,
                                       kSystemMenu | kMinimizeBox | kAppWindow,
                                       kControls};
