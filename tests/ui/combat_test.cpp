// The weapon-combat window: the totals, the four rolls with display and clipboard, and its
// life beside the sheet.

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>

#include "dice/dice_testing.h"
#include "ui/character_sheet_dlg.h"
#include "ui/platform/testing.h"
#include "ui/resources/resource_ids.h"
#include "ui_test_support.h"

using namespace combat_controls;
using namespace ui_test;

namespace {

class CombatTest : public SheetUiTest {
 protected:
  void SetUp() override {
    SheetUiTest::SetUp();
    CCharacter& c = sheet.character;
    c.abilities = {12, 12, 0, 18, 0, 0};  // bonuses: dexterity 2, agility 2, strength 3
    c.skillLevels[0] = 2;
    c.battleSkill = 0;
    c.weapons[0].impact = 10;
    c.weapons[0].critical = 0;
    c.weapons[0].criticalIsAbsolute = false;
    c.armors[0].defense = 20;
    c.armors[0].damageReduction = 1;
    c.currentWeapon = c.currentArmor = 0;
    c.Recalculate();  // 4 10 10 5 4 20 3
    combat = OpenCombatWindow();
  }

  QWidget* OpenCombatWindow() { return OpenFromSheet(sheet, sheet_controls::kCombat, "武器戦闘"); }

  QStringList Totals() const {
    QStringList values;
    for (const int id :
         {kAttack, kImpact, kCritical, kExtraDamage, kEvasion, kDefense, kDamageReduction})
      values << TextIn(combat, id);
    return values;
  }

  QWidget* combat = nullptr;
};

TEST_F(CombatTest, OpensWithTheTotalsAndEmptyResults) {
  EXPECT_EQ(Totals(), QStringList({"4", "10", "10", "5", "4", "20", "3"}));
  for (const int id : {kHitResult, kDamageResult, kEvasionResult, kReductionResult})
    EXPECT_EQ(TextIn(combat, id), "") << id;
  EXPECT_EQ(FocusedId(combat), kHitRoll);
  PressEnter();  // moves to the next button without rolling
  EXPECT_EQ(FocusedId(combat), kDamageRoll);
  EXPECT_EQ(TextIn(combat, kHitResult), "");
  dice_testing::ScriptedRolls rolls{8};
  PressKey(Qt::Key_Space);  // Space presses the focused button
  EXPECT_EQ(TextIn(combat, kDamageResult), "rate=10 : 4(8)+5=9");
}

TEST_F(CombatTest, EachRollShowsAndCopiesTheSameText) {
  struct Case {
    const char* roll;
    int button;
    int result;
    std::initializer_list<int> rolls;
    const char* text;
  };
  const Case cases[] = {
      {"hit", kHitRoll, kHitResult, {7}, "2D6+攻修=7+4=11"},
      {"hit 12", kHitRoll, kHitResult, {12}, "完全成功"},
      {"damage", kDamageRoll, kDamageResult, {11, 6}, "rate=10 : 6(11)+3(6)+5=14"},
      {"damage fumble", kDamageRoll, kDamageResult, {2}, "Fumble!"},
      {"evasion", kEvasionRoll, kEvasionResult, {9}, "2D6+回修=9+4=13"},
      {"evasion 2", kEvasionRoll, kEvasionResult, {2}, "Fumble!"},
      {"reduction", kReductionRoll, kReductionResult, {7}, "rate=20 : 5(7)+3=8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    dice_testing::ScriptedRolls rolls(c.rolls);
    Click(Child(combat, c.button));
    EXPECT_EQ(TextIn(combat, c.result), Q(c.text));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Q(c.text));
    EXPECT_EQ(rolls.Remaining(), 0u);
  }
}

TEST_F(CombatTest, RollsReadTheRecordNotTheDisplays) {
  sheet.character.combat.attack = -2;  // no refresh: the display still says 4
  dice_testing::ScriptedRolls rolls{5};
  Click(Child(combat, kHitRoll));
  EXPECT_EQ(TextIn(combat, kAttack), "4");
  EXPECT_EQ(TextIn(combat, kHitResult), Q("2D6+攻修=5+-2=3"));
}

TEST_F(CombatTest, AFreshCharactersDamageChainStopsAtItsBound) {
  sheet.character.Reset();  // critical 0 until recalculated
  dice_testing::ScriptedRolls rolls{};
  for (int i = 0; i < 40; ++i) rolls.Add({7});
  Click(Child(combat, kDamageRoll));
  EXPECT_EQ(rolls.Remaining(), 0u);
  EXPECT_EQ(rolls.Overdrawn(), 0);
  EXPECT_TRUE(TextIn(combat, kDamageResult).endsWith(Q("+0=80 (40回で打ち切り)")));
}

TEST_F(CombatTest, AWeaponChangeInTheEquipmentWindowShowsAtOnce) {
  sheet.character.weapons[3].impact = 25;
  WhenModalRuns([&] {
    QWidget* equipment = ModalWindow();
    Activate(equipment);
    PickItem(ListIn(equipment, equipment_controls::kWeaponSlot), 4);  // slot 3
    EXPECT_EQ(TextIn(combat, kImpact), "25");
    ClickAndType(EditIn(equipment, equipment_controls::kWeaponCritical), "+1");
    PressEnter();
    EXPECT_EQ(TextIn(combat, kCritical), "11");
    PressEscape();
  });
  Activate(sheet);
  Click(Control(sheet, sheet_controls::kEquipment));
}

TEST_F(CombatTest, ALoadShowsInBothOpenWindowsAtOnce) {
  Activate(sheet);
  Click(Control(sheet, sheet_controls::kRoll));
  QWidget* roll = QApplication::activeWindow();
  ASSERT_EQ(roll->windowTitle(), Q("成功ロール"));
  PickItem(ListIn(roll, roll_controls::kAbility), 1);  // 器用度
  ASSERT_EQ(TextIn(roll, roll_controls::kBaseValue), "2");

  QTemporaryDir folder;
  const std::string path = folder.filePath("other").toStdString();
  {
    CCharacter other;
    other.abilities[0] = 24;
    other.weapons[1].impact = 33;
    other.currentWeapon = 1;
    ASSERT_EQ(other.Save(path), 0);
  }
  Activate(sheet);
  platform_testing::ScriptFileDialog(path);
  Click(Control(sheet, sheet_controls::kLoad));
  EXPECT_EQ(TextIn(roll, roll_controls::kBaseValue), "4");
  EXPECT_EQ(TextIn(combat, kImpact), "33");
  EXPECT_EQ(TextIn(combat, kAttack), "0");  // no battle skill in the loaded character
}

TEST_F(CombatTest, ClosedAndOpenedAgainItStartsFresh) {
  dice_testing::ScriptedRolls rolls{8};
  Click(Child(combat, kDamageRoll));
  ASSERT_NE(TextIn(combat, kDamageResult), "");
  QPointer<QWidget> window = combat;
  PressEscape();
  ProcessEvents();
  EXPECT_TRUE(window.isNull());
  combat = OpenCombatWindow();
  EXPECT_EQ(TextIn(combat, kDamageResult), "");
  EXPECT_EQ(Totals(), QStringList({"4", "10", "10", "5", "4", "20", "3"}));
}

}  // namespace
