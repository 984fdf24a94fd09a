// The equipment window: modal run, commits and refreshes, the battle-skill and critical rules,
// the slot lists and the battle skill's own row.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <climits>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace equipment_controls;
using namespace ui_test;
using test_support::Totals;
using test_support::TotalsOf;

namespace {

class EquipmentTest : public SheetUiTest {
 protected:
  // Opens the equipment window with the sheet's button and runs `driver` in it; the driver
  // gets the window, made active. A run the driver left going is closed with its button
  // afterwards; one it ended (Esc, say) is left alone, as a click would commit the focused
  // field and hide whether ending the run did.
  void WithEquipment(const std::function<void(QWidget*)>& driver) {
    bool ran = false;
    WhenModalRuns([&] {
      QWidget* window = ModalWindow();
      ASSERT_NE(window, nullptr);
      Activate(window);
      ran = true;
      driver(window);
      if (ModalWindow() == window && !platform_testing::RunEnded(window)) {
        Click(Child(window, IDCANCEL));
      }
    });
    Click(Control(sheet, sheet_controls::kEquipment));
    EXPECT_TRUE(ran);
    EXPECT_EQ(ModalWindow(), nullptr);
  }
};

TEST_F(EquipmentTest, RunsModallyOverTheSheetOnlyWithTheFocusOnTheBattleSkill) {
  Click(Control(sheet, sheet_controls::kRoll));  // the success-roll window stays usable beside it
  QWidget* roll = QApplication::activeWindow();
  ASSERT_NE(roll, Window(sheet));
  Activate(sheet);
  WithEquipment([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), Q("装備登録"));
    EXPECT_EQ(FocusedId(window), kBattleSkill);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    // A click on the sheet goes nowhere; the success-roll window takes its clicks.
    QWidget* combatButton = Control(sheet, sheet_controls::kCombat);
    QTest::mouseClick(Window(sheet)->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      combatButton->geometry().center());
    QTest::mouseClick(roll->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      Child(roll, roll_controls::kAbility)->geometry().center());
    EXPECT_TRUE(ListIn(roll, roll_controls::kAbility)->view()->isVisible());
    ListIn(roll, roll_controls::kAbility)->hidePopup();
    // Nor does a right click on the sheet's background open its window menu.
    QTest::mouseClick(Window(sheet)->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      QPoint(260, 250));
    ProcessEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(w->isVisible() && w->windowTitle() == Q("武器戦闘"));
    }
    Activate(window);
    for (const int id : {kWeaponSlot, kShieldSlot, kArmorSlot}) {
      QComboBox* list = ListIn(window, id);
      ASSERT_EQ(list->count(), 6);
      const char* items[] = {"-", "0", "1", "2", "3", "4"};
      for (int i = 0; i < 6; ++i) EXPECT_EQ(list->itemText(i), items[i]);
    }
    QComboBox* skills = ListIn(window, kBattleSkill);
    ASSERT_EQ(skills->count(), 4);
    EXPECT_EQ(skills->itemText(3), Q("レンジャー"));
  });
}

TEST_F(EquipmentTest, EnterWalksTheTabOrderAndEscCloses) {
  sheet.character.currentWeapon = 0;
  sheet.character.currentShield = 0;
  sheet.character.currentArmor = 0;
  WithEquipment([&](QWidget* window) {
    const int order[] = {kBattleSkill,
                         kWeaponSlot,
                         kWeaponName,
                         kWeaponRequiredStrength,
                         kWeaponAttack,
                         kWeaponImpact,
                         kWeaponCritical,
                         kWeaponExtraDamage,
                         kShieldSlot,
                         kShieldName,
                         kShieldRequiredStrength,
                         kShieldAttack,
                         kShieldEvasion,
                         kArmorSlot,
                         kArmorName,
                         kArmorRequiredStrength,
                         kArmorEvasion,
                         kArmorDefense,
                         kArmorDamageReduction,
                         kMagicAttack,
                         kMagicImpact,
                         kMagicCritical,
                         kMagicExtraDamage,
                         kMagicEvasion,
                         kMagicDefense,
                         kMagicDamageReduction,
                         IDCANCEL};
    for (std::size_t i = 1; i < std::size(order); ++i) {
      PressEnter();
      ASSERT_EQ(FocusedId(window), order[i]) << "after " << order[i - 1];
    }
    PressEnter();  // on the close button, too, Enter only moves on
    EXPECT_EQ(FocusedId(window), kBattleSkill);
    PressEscape();
  });
}

TEST_F(EquipmentTest, CriticalRule) {
  struct Case {
    const char* text;
    int critical;
    bool absolute;
    const char* shown;
    int total;  // battle skill Fighter, magic critical 1
  };
  const Case cases[] = {
      {"", 0, false, "+0", 11},   {"8", 8, true, "8", 9},
      {"+1", 1, false, "+1", 12}, {"-", 0, false, "+0", 11},
      {"-2", -2, false, "-2", 9}, {" +2", 2, true, "2", 3},
      {"3abc", 3, true, "3", 4},  {"+0", 0, false, "+0", 11},
      {"0", 0, true, "0", 1},     {"99999999999", INT_MAX, true, "2147483647", INT_MIN},
  };
  CCharacter& c = sheet.character;
  c.skillLevels[0] = 2;
  c.battleSkill = 0;
  c.currentWeapon = 1;
  c.magicAdjust.critical = 1;
  WithEquipment([&](QWidget* window) {
    for (const Case& k : cases) {
      SCOPED_TRACE(k.text);
      ClickAndType(EditIn(window, kWeaponCritical), Q(k.text));
      PressEnter();
      EXPECT_EQ(c.weapons[1].critical, k.critical);
      EXPECT_EQ(c.weapons[1].criticalIsAbsolute, k.absolute);
      EXPECT_EQ(TextIn(window, kWeaponCritical), k.shown);
      EXPECT_EQ(TextIn(window, kTotalCritical), QString::number(k.total));
    }
  });
}

TEST_F(EquipmentTest, AnUnlearnedBattleSkillFallsBackToNone) {
  CCharacter& c = sheet.character;
  c.skillLevels = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  c.Recalculate();
  WithEquipment([&](QWidget* window) {
    PickItem(ListIn(window, kBattleSkill), 2);  // シーフ, level 0
    EXPECT_EQ(c.battleSkill, -1);
    EXPECT_EQ(ListIn(window, kBattleSkill)->currentIndex(), 0);
    const int row[] = {kSkillAttack, kSkillCritical, kSkillExtraDamage, kSkillEvasion,
                       kSkillDamageReduction};
    const char* expected[] = {"0", "10", "0", "0", "2"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextIn(window, row[i]), expected[i]) << row[i];

    PickItem(ListIn(window, kBattleSkill), 3);  // レンジャー, level 1
    EXPECT_EQ(c.battleSkill, 2);
    EXPECT_EQ(ListIn(window, kBattleSkill)->currentIndex(), 3);
  });
}

TEST_F(EquipmentTest, SkillRowFollowsTheBattleSkillAlone) {
  struct Case {
    const char* what;
    int battleSkill;
    const char* row[5];  // 攻修 クリ 追ダ 回修 ダ減
  };
  // Bonuses: dexterity 2, agility 3, strength 1; levels Fighter 0 (stored as battle skill
  // anyway), Thief 2, Ranger 4; adventurer level 4.
  const Case cases[] = {
      {"Fighter at level 0", 0, {"2", "10", "1", "3", "4"}},
      {"Thief", 1, {"4", "9", "3", "5", "4"}},
      {"Ranger", 2, {"6", "10", "5", "0", "4"}},
      {"none", -1, {"0", "10", "0", "0", "4"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CCharacter& c = sheet.character;
    c.abilities = {12, 18, 0, 6, 0, 0};
    c.skillLevels = {0, 2, 4, 0, 0, 0, 0, 0, 0, 0};
    c.battleSkill = k.battleSkill;
    c.Recalculate();
    WithEquipment([&](QWidget* window) {
      const int ids[] = {kSkillAttack, kSkillCritical, kSkillExtraDamage, kSkillEvasion,
                         kSkillDamageReduction};
      for (int i = 0; i < 5; ++i) EXPECT_EQ(TextIn(window, ids[i]), k.row[i]) << ids[i];
      EXPECT_EQ(ListIn(window, kBattleSkill)->currentIndex(), k.battleSkill + 1);
    });
  }
  // The totals of a Fighter without a level follow the rules for no battle skill.
  sheet.character.battleSkill = 0;
  sheet.character.Recalculate();
  EXPECT_EQ(sheet.character.combat.attack, 0);
}

TEST_F(EquipmentTest, ASlotItemSelectsItsIndexMinusOneAndDashSelectsNone) {
  CCharacter& c = sheet.character;
  c.weapons[2].name = "Dagger";
  c.weapons[2].impact = 3;
  WithEquipment([&](QWidget* window) {
    PickItem(ListIn(window, kWeaponSlot), 3);  // "2"
    EXPECT_EQ(c.currentWeapon, 2);
    EXPECT_EQ(TextIn(window, kWeaponName), "Dagger");
    EXPECT_EQ(TextIn(window, kWeaponImpact), "3");
    EXPECT_EQ(TextIn(window, kTotalImpact), "3");  // the impact total
    PickItem(ListIn(window, kShieldSlot), 4);      // "3": the item's index minus one
    EXPECT_EQ(c.currentShield, 3);
    PickItem(ListIn(window, kArmorSlot), 5);  // "4"
    EXPECT_EQ(c.currentArmor, 4);
    PickItem(ListIn(window, kWeaponSlot), 0);  // "-"
    EXPECT_EQ(c.currentWeapon, -1);
    EXPECT_EQ(TextIn(window, kWeaponName), "");
    for (const int id : {kWeaponRequiredStrength, kWeaponAttack, kWeaponImpact, kWeaponCritical,
                         kWeaponExtraDamage})
      EXPECT_EQ(TextIn(window, id), "0") << id;
  });
}

TEST_F(EquipmentTest, EditsOfARowWithoutSlotChangeNothing) {
  CCharacter& c = sheet.character;
  c.currentArmor = 1;
  WithEquipment([&](QWidget* window) {
    ClickAndType(EditIn(window, kWeaponName), "Sword");  // weapon slot "-"
    ClickAndType(EditIn(window, kWeaponAttack), "3");
    ClickAndType(EditIn(window, kWeaponCritical), "+2");
    ClickAndType(EditIn(window, kShieldEvasion), "1");  // shield slot "-"
    ClickAndType(EditIn(window, kArmorDefense), "7");   // armour slot 1
    PressEnter();
    for (const auto& w : c.weapons) {
      EXPECT_EQ(w.name, "");
      EXPECT_EQ(w.attack, 0);
      EXPECT_EQ(w.critical, 0);
      EXPECT_TRUE(w.criticalIsAbsolute);
    }
    for (const auto& s : c.shields) EXPECT_EQ(s.evasion, 0);
    EXPECT_EQ(c.armors[1].defense, 7);
    EXPECT_EQ(TextIn(window, kWeaponName), "");  // the refresh shows the empty row again
    EXPECT_EQ(TextIn(window, kWeaponAttack), "0");
  });
}

TEST_F(EquipmentTest, ASlotOutOfRangeFromAFileShowsAsNone) {
  CCharacter& c = sheet.character;
  c.currentWeapon = 7;
  c.currentShield = INT_MIN;
  WithEquipment([&](QWidget* window) {
    EXPECT_EQ(ListIn(window, kWeaponSlot)->currentIndex(), 0);
    EXPECT_EQ(ListIn(window, kShieldSlot)->currentIndex(), 0);
    ClickAndType(EditIn(window, kWeaponImpact), "12");
    PressEnter();
  });
  for (const auto& w : c.weapons) EXPECT_EQ(w.impact, 0);
}

TEST_F(EquipmentTest, NameAndRequiredStrengthCommitWithoutRefresh) {
  CCharacter& c = sheet.character;
  c.currentShield = 0;
  WithEquipment([&](QWidget* window) {
    ClickAndType(EditIn(window, kShieldName), Q("バックラー"));
    ClickAndType(EditIn(window, kShieldRequiredStrength), "abc");
    PressEnter();
    EXPECT_EQ(c.shields[0].name, Sjis("バックラー"));
    EXPECT_EQ(c.shields[0].requiredStrength, 0);
    EXPECT_EQ(TextIn(window, kShieldRequiredStrength), "abc");  // until the next refresh
    ClickAndType(EditIn(window, kShieldAttack), "1");
    PressEnter();
    EXPECT_EQ(TextIn(window, kShieldRequiredStrength), "0");
  });
}

TEST_F(EquipmentTest, MagicAlwaysStoresAndRefreshesTotalsAndSheetAtOnce) {
  CCharacter& c = sheet.character;
  WithEquipment([&](QWidget* window) {
    c.name = "Gord";  // shows on the sheet with its next refresh
    ClickAndType(EditIn(window, kMagicAttack), "2");
    PressEnter();
    EXPECT_EQ(c.magicAdjust.attack, 2);
    EXPECT_EQ(TextIn(window, kTotalAttack), "2");
    EXPECT_EQ(Text(sheet, sheet_controls::kName), "Gord");
    const int magic[] = {kMagicImpact,  kMagicCritical, kMagicExtraDamage,
                         kMagicEvasion, kMagicDefense,  kMagicDamageReduction};
    for (int i = 0; i < 6; ++i) {
      ClickAndType(EditIn(window, magic[i]), QString::number(i + 1));
    }
    PressEnter();
    EXPECT_EQ(TotalsShown(window, {kTotalAttack, kTotalImpact, kTotalCritical, kTotalExtraDamage,
                                   kTotalEvasion, kTotalDefense, kTotalDamageReduction}),
              TotalsOf(c));
  });
  EXPECT_EQ(TotalsOf(c.magicAdjust), (Totals{{2, 1, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(c.combat.critical, 12);
}

TEST_F(EquipmentTest, ClosingCommitsTheFieldThatHadTheFocus) {
  CCharacter& c = sheet.character;
  c.currentWeapon = 0;
  WithEquipment([&](QWidget* window) {
    ClickAndType(EditIn(window, kWeaponAttack), "5");
    PressEscape();
  });
  EXPECT_EQ(c.weapons[0].attack, 5);
  EXPECT_EQ(c.combat.attack, 0);  // no battle skill: the weapon's attack counts for nothing
}

// Each number edit of a slot in use stores into its own field of that slot's entry, and an edit
// that a total reads shows the new total at once.
TEST_F(EquipmentTest, EachNumberEditStoresItsFieldAndMovesItsTotalAtOnce) {
  CCharacter& c = sheet.character;
  c.skillLevels[kFighter] = 1;  // with a battle skill every attack and extra damage counts
  c.battleSkill = kFighter;
  c.currentWeapon = 1;
  c.currentShield = 2;
  c.currentArmor = 3;
  c.Recalculate();
  CEquipment* const weapon = &c.weapons[1];
  CEquipment* const shield = &c.shields[2];
  CEquipment* const armor = &c.armors[3];
  struct Case {
    int edit;
    CEquipment* entry;
    int CEquipment::*field;
    int total;  // 0: no total reads it
  };
  const Case cases[] = {
      {kWeaponRequiredStrength, weapon, &CEquipment::requiredStrength, 0},
      {kWeaponAttack, weapon, &CEquipment::attack, kTotalAttack},
      {kWeaponImpact, weapon, &CEquipment::impact, kTotalImpact},
      {kWeaponExtraDamage, weapon, &CEquipment::extraDamage, kTotalExtraDamage},
      {kShieldRequiredStrength, shield, &CEquipment::requiredStrength, 0},
      {kShieldAttack, shield, &CEquipment::attack, kTotalAttack},
      {kShieldEvasion, shield, &CEquipment::evasion, kTotalEvasion},
      {kArmorRequiredStrength, armor, &CEquipment::requiredStrength, 0},
      {kArmorEvasion, armor, &CEquipment::evasion, kTotalEvasion},
      {kArmorDefense, armor, &CEquipment::defense, kTotalDefense},
      {kArmorDamageReduction, armor, &CEquipment::damageReduction, kTotalDamageReduction},
  };
  WithEquipment([&](QWidget* window) {
    for (const Case& k : cases) {
      SCOPED_TRACE(k.edit);
      const int before = k.total != 0 ? TextIn(window, k.total).toInt() : 0;
      ClickAndType(EditIn(window, k.edit), "3");
      PressEnter();
      EXPECT_EQ(k.entry->*k.field, 3);
      if (k.total != 0) {
        EXPECT_EQ(TextIn(window, k.total), QString::number(before + 3));
      }
    }
  });
  // No other field of the entries took a value.
  EXPECT_EQ(weapon->evasion, 0);
  EXPECT_EQ(shield->defense, 0);
  EXPECT_EQ(armor->attack, 0);
}

TEST_F(EquipmentTest, EachOpeningStartsFromTheRecord) {
  CCharacter& c = sheet.character;
  WithEquipment([&](QWidget* window) { PickItem(ListIn(window, kArmorSlot), 2); });
  EXPECT_EQ(c.currentArmor, 1);
  c.currentArmor = 3;
  c.armors[3].defense = 9;
  WithEquipment([&](QWidget* window) {
    EXPECT_EQ(ListIn(window, kArmorSlot)->currentIndex(), 4);
    EXPECT_EQ(TextIn(window, kArmorDefense), "9");
  });
}

}  // namespace

namespace {

// A row's edits take input only while its slot list shows a slot: typed into a row shown as
// "-", a value would look accepted and be dropped.
TEST_F(EquipmentTest, ARowsEditsAreDisabledWhileItsSlotListShowsDash) {
  using namespace equipment_controls;
  struct Row {
    const char* name;
    int slotList;
    std::vector<int> edits;
  };
  const Row rows[] = {
      {"weapon",
       kWeaponSlot,
       {kWeaponName, kWeaponRequiredStrength, kWeaponAttack, kWeaponImpact, kWeaponCritical,
        kWeaponExtraDamage}},
      {"shield",
       kShieldSlot,
       {kShieldName, kShieldRequiredStrength, kShieldAttack, kShieldEvasion}},
      {"armour",
       kArmorSlot,
       {kArmorName, kArmorRequiredStrength, kArmorEvasion, kArmorDefense, kArmorDamageReduction}},
  };
  sheet.character.currentWeapon = 0;  // shield and armour "-"
  WithEquipment([&](QWidget* window) {
    const auto expectEnabled = [&](const Row& row, bool enabled) {
      SCOPED_TRACE(row.name);
      for (const int id : row.edits) EXPECT_EQ(Child(window, id)->isEnabled(), enabled) << id;
    };
    expectEnabled(rows[0], true);
    expectEnabled(rows[1], false);
    expectEnabled(rows[2], false);

    // Enter passes a disabled row by: from the shield's list straight to the armour's.
    Click(Child(window, kShieldSlot));
    ListIn(window, kShieldSlot)->hidePopup();
    PressEnter();
    EXPECT_EQ(FocusedId(window), kArmorSlot);

    PickItem(ListIn(window, kShieldSlot), 2);  // slot 1
    expectEnabled(rows[1], true);
    PickItem(ListIn(window, kWeaponSlot), 0);  // "-"
    expectEnabled(rows[0], false);
    EXPECT_EQ(sheet.character.currentWeapon, -1);
  });
  // Each opening starts from the record: the weapon row stays disabled.
  WithEquipment([&](QWidget* window) {
    for (const int id : rows[0].edits) EXPECT_FALSE(Child(window, id)->isEnabled()) << id;
    for (const int id : rows[1].edits) EXPECT_TRUE(Child(window, id)->isEnabled()) << id;
  });
}

}  // namespace
