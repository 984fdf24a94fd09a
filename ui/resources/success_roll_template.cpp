// Template 131: the success-roll window, 157 x 56 dialog units.

#include "ui/platform/dialog_template.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/templates.h"

namespace {

using namespace roll_controls;
using K = ControlKind;
constexpr int kStatic = kNoControlId;

// AbilityOfItem subtracts 1 from the item index, so なし must stay first: 筋力 is item 4 and becomes
// ability 3.
constexpr std::string_view kAbilities[] = {"なし", "器用度", "敏捷度", "知力",
                                           "筋力", "生命力", "精神力"};
// SkillOfItem treats items 0 and 1 specially and subtracts 2 from the rest, so ファイター, item 2,
// becomes skill 0 and ダークプリースト, item 11, skill 9.
constexpr std::string_view kSkills[] = {
    "なし",   "冒険者",     "ファイター", "シーフ",     "レンジャー",         "セージ",
    "バード", "ソーサラー", "シャーマン", "プリースト", "ドラゴンプリースト", "ダークプリースト"};

// The hidden IDOK button lets Enter reach OnOK, which moves the focus on. OnJudge reads kBaseValue
// back as an integer, so its text must stay a plain number.
constexpr ControlTemplate kControls[] = {
    {kStatic, K::kLabel, "能力値", 11, 7, 22, 8},
    {kStatic, K::kLabel, "技能", 73, 7, 15, 8},
    {kStatic, K::kLabel, "基準値", 128, 7, 22, 8},
    {IDOK, K::kDefaultButton, "閉じる", 39, 7, 23, 6, kHidden},
    {kAbility, K::kDropDownList, "", 7, 18, 36, 100, kTabStop, kAbilities},
    {kStatic, K::kLabel, "＋", 44, 18, 8, 12},
    {kSkill, K::kDropDownList, "", 52, 18, 67, 150, kTabStop, kSkills},
    {kStatic, K::kLabel, "＝", 120, 18, 8, 12},
    {kBaseValue, K::kDisplay, "0", 128, 18, 22, 12, kAlignRight},
    {kJudge, K::kPushButton, "判定", 7, 35, 19, 14, kTabStop},
    {kStatic, K::kLabel, "2D6+基準値=", 29, 35, 40, 14},
    {kResult, K::kResult, "0", 69, 35, 29, 14, kAlignRight},
    {IDCANCEL, K::kPushButton, "閉じる", 127, 35, 23, 14, kTabStop},
};

}  // namespace

// The id must match the one CSuccessRollDlg passes to CDialog.
const DialogTemplate kSuccessRollTemplate = {IDD_SUCCESS_ROLL,           "成功ロール", 157, 56,
                                             kSystemMenu | kMinimizeBox, kControls};
