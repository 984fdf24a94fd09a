// Accessible names and labelled-by relations of every edit, list, display and result of every
// window, taken from its template, and a result's value as it changes.

#include <QAccessible>
#include <QLabel>

#include "tests/dice/scripted_rolls.h"
#include "tests/ui/ui_test_support.h"
#include "ui/platform/dialog_template.h"
#include "ui/resources/resource_ids.h"

using namespace ui_test;

namespace {

using AccessibilityTest = UiTest;

constexpr int kTemplates[] = {IDD_ABOUTBOX, IDD_CHARACTER_SHEET, IDD_EQUIPMENT, IDD_SUCCESS_ROLL,
                              IDD_COMBAT};

bool IsNamedKind(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kDropDownList ||
         kind == ControlKind::kDisplay || kind == ControlKind::kResult;
}

// The labels whose buddy is the control: the labelled-by relation, as Qt finds it.
QStringList LabelsOf(QWidget* control) {
  QStringList labels;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  if (iface == nullptr) return labels;
  for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
    if (label != nullptr) labels << label->text(QAccessible::Name);
  }
  return labels;
}

TEST_F(AccessibilityTest, EveryEditListAndDisplayIsNamedAndLabelled) {
  for (const int id : kTemplates) {
    SCOPED_TRACE(testing::Message() << "template " << id);
    const DialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr);
    CDialog dialog(id);
    ASSERT_TRUE(dialog.Create(id));
    for (const ControlTemplate& c : t->controls) {
      if (!IsNamedKind(c.kind) || (c.style & kHidden)) continue;
      SCOPED_TRACE(testing::Message() << "control " << c.id);
      QWidget* control = Control(dialog, c.id);
      ASSERT_NE(control, nullptr);
      const QString name = control->accessibleName();
      EXPECT_FALSE(name.isEmpty());
      EXPECT_EQ(LabelsOf(control), QStringList{name});
      if (c.kind != ControlKind::kDropDownList) {
        // A list is named by its current item over AT-SPI, whatever its name: its label speaks.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), name);
      }
    }
  }
}

TEST_F(AccessibilityTest, NamesComeFromTheLabelBesideOrFromRowAndColumn) {
  struct Case {
    int templateId;
    int control;
    const char* name;
  };
  const Case cases[] = {
      {IDD_CHARACTER_SHEET, sheet_controls::kName, "名前"},
      {IDD_CHARACTER_SHEET, sheet_controls::kRace, "種族"},
      {IDD_CHARACTER_SHEET, sheet_controls::kFirstAbility + 3, "筋力"},
      {IDD_CHARACTER_SHEET, sheet_controls::kLifeResistance, "生命力 抵抗"},
      {IDD_CHARACTER_SHEET, sheet_controls::kSpiritDamage, "精神力 失点"},
      {IDD_CHARACTER_SHEET, sheet_controls::kAdventurerLevel, "冒険者レベル"},
      {IDD_CHARACTER_SHEET, sheet_controls::kExperience, "経験点"},
      {IDD_CHARACTER_SHEET, sheet_controls::kFirstSkillLevel, "戦"},
      {IDD_EQUIPMENT, equipment_controls::kWeaponAttack, "武器 攻修"},
      {IDD_EQUIPMENT, equipment_controls::kArmorName, "鎧 名称"},
      {IDD_EQUIPMENT, equipment_controls::kMagicCritical, "魔法による修正 クリ"},
      {IDD_EQUIPMENT, equipment_controls::kTotalDamageReduction, "総計 ダ減"},
      {IDD_EQUIPMENT, equipment_controls::kSkillEvasion, "技能 回修"},
      {IDD_EQUIPMENT, equipment_controls::kShieldSlot, "盾"},
      {IDD_SUCCESS_ROLL, roll_controls::kSkill, "技能"},
      {IDD_SUCCESS_ROLL, roll_controls::kBaseValue, "基準値"},
      {IDD_SUCCESS_ROLL, roll_controls::kResult, "2D6+基準値="},
      {IDD_COMBAT, combat_controls::kCritical, "クリ"},
      {IDD_COMBAT, combat_controls::kDamageResult, "ダメージ計算"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDialog dialog(c.templateId);
    ASSERT_TRUE(dialog.Create(c.templateId));
    EXPECT_EQ(Control(dialog, c.control)->accessibleName(), Q(c.name));
  }
}

// A result keeps its name when its text changes, and its value stays readable beside it. (The
// announcement itself goes out only where an assistive technology listens: the end-to-end test
// hears it over AT-SPI.)
TEST_F(AccessibilityTest, AResultKeepsItsNameAndOffersItsValueAsItChanges) {
  CCharacterSheetDlg sheet;
  app.mainWindow = &sheet;
  ASSERT_TRUE(sheet.Create(IDD_CHARACTER_SHEET));
  QWidget* roll = OpenFromSheet(sheet, sheet_controls::kRoll, "成功ロール");
  ASSERT_NE(roll, nullptr);
  QWidget* result = Child(roll, roll_controls::kResult);
  for (const int dice : {9, 12, 3}) {
    SCOPED_TRACE(dice);
    dice_testing::ScriptedRolls rolls{dice};
    Click(Child(roll, roll_controls::kJudge));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(result);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), Q("2D6+基準値="));
    const QString shown = TextIn(roll, roll_controls::kResult);
    EXPECT_FALSE(shown.isEmpty());
    const QString value = iface->textInterface() ? iface->textInterface()->text(0, 1000)
                                                 : iface->text(QAccessible::Description);
    EXPECT_EQ(value, shown);
  }
}

// A display's value is readable beside its name: its description follows its text, from the
// first value on and through each change.
TEST_F(AccessibilityTest, ADisplayOffersItsValueAsItsDescription) {
  CCharacterSheetDlg sheet;
  app.mainWindow = &sheet;
  ASSERT_TRUE(sheet.Create(IDD_CHARACTER_SHEET));
  QWidget* bonus = Control(sheet, sheet_controls::kFirstBonus + kLife);
  ASSERT_NE(bonus, nullptr);
  for (const int life : {18, 24, 6}) {
    SCOPED_TRACE(life);
    sheet.character.abilities[kLife] = life;
    sheet.character.Recalculate();
    sheet.RefreshSheet();
    const QString shown = Text(sheet, sheet_controls::kFirstBonus + kLife);
    EXPECT_EQ(shown, QString::number(life / 6));
    EXPECT_FALSE(bonus->accessibleName().isEmpty());
    EXPECT_EQ(bonus->accessibleDescription(), shown);
  }
}

}  // namespace
