// The success-roll window: its life beside the sheet, the list-to-argument mapping, the judge
// and the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "tests/dice/scripted_rolls.h"
#include "tests/ui/ui_test_support.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace roll_controls;
using namespace ui_test;

namespace {

// The roll window is opened before each test starts, so every test begins with the window active
// and neither list set.
class SuccessRollTest : public SheetUiTest {
 protected:
  void SetUp() override {
    SheetUiTest::SetUp();
    roll = OpenRollWindow();
  }

  QWidget* OpenRollWindow() { return OpenFromSheet(sheet, sheet_controls::kRoll, "成功ロール"); }

  QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

  // The window belongs to the sheet, not to this fixture. Closing it destroys the widget, so a
  // test that closes it must assign a newly opened one before using this pointer again.
  QWidget* roll = nullptr;
};

// The counts come from the list layout. The ability list has a "none" item and six abilities,
// which makes 7. The skill list has "none", the adventurer level and ten skills, which makes 12.
// With nothing picked the base is 0, so a scripted 7 gives "7+0=7", and the clipboard gets the
// same text behind its formula prefix.
TEST_F(SuccessRollTest, OpensFreshAndJudgesWithBaseZero) {
  EXPECT_EQ(FocusedId(roll), kAbility);
  EXPECT_EQ(ListIn(roll, kAbility)->currentIndex(), -1);
  EXPECT_EQ(ListIn(roll, kSkill)->currentIndex(), -1);
  EXPECT_EQ(TextIn(roll, kBaseValue), "0");
  EXPECT_EQ(TextIn(roll, kResult), "0");
  EXPECT_EQ(ListIn(roll, kAbility)->count(), 7);
  EXPECT_EQ(ListIn(roll, kSkill)->count(), 12);
  dice_testing::ScriptedRolls rolls{7};
  Click(Child(roll, kJudge));
  EXPECT_EQ(TextIn(roll, kResult), "7+0=7");
  EXPECT_EQ(Clipboard(), Q("2D6+基準値=7+0=7"));
}

// An ability item i above 0 reads abilities[i - 1], and its bonus is a sixth of the value. Skill
// item 1 is the adventurer level, here the highest skill level, and an item j from 2 up reads
// skillLevels[j - 2]. Items {4, 1} give 5 + 9 = 14, and {6, 4} give 7 + 2 = 9. A chosen skill at
// level 0 makes the whole base 0, so {4, 5} drops the bonus of 5.
TEST_F(SuccessRollTest, ListsMapToAbilityAndSkill) {
  CCharacter& c = sheet.character;
  c.abilities = {12, 18, 24, 30, 36, 42};  // bonuses 2 3 4 5 6 7
  c.skillLevels = {3, 1, 2, 0, 4, 5, 6, 7, 8, 9};
  c.Recalculate();  // adventurer level 9
  struct Case {
    int abilityItem;
    int skillItem;
    const char* base;
  };
  const Case cases[] = {
      {0, 0, "0"},  {0, 1, "9"}, {1, 2, "5"},  {3, 0, "4"},  {4, 5, "0"},  // Sage 0
      {4, 1, "14"}, {2, 3, "4"}, {6, 4, "9"},  {5, 6, "10"}, {1, 7, "7"},
      {1, 8, "8"},  {1, 9, "9"}, {0, 10, "8"}, {0, 11, "9"}, {6, 11, "16"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.abilityItem << ", " << k.skillItem);
    // Both lists are picked in every case because the selections carry over from the case before.
    PickItem(ListIn(roll, kAbility), k.abilityItem);
    PickItem(ListIn(roll, kSkill), k.skillItem);
    EXPECT_EQ(TextIn(roll, kBaseValue), k.base);
  }
}

// The base is bonus 2 plus level 3. A roll of 2 replaces the whole text with "Fumble!" in the
// display and on the clipboard, without the formula prefix, while a 12 is added up like other
// rolls: 12 + 5 = 17.
TEST_F(SuccessRollTest, JudgeTextsAndClipboard) {
  CCharacter& c = sheet.character;
  c.abilities[0] = 12;
  c.skillLevels[0] = 3;
  c.Recalculate();
  PickItem(ListIn(roll, kAbility), 1);  // 器用度
  PickItem(ListIn(roll, kSkill), 2);    // ファイター
  ASSERT_EQ(TextIn(roll, kBaseValue), "5");
  dice_testing::ScriptedRolls rolls{8, 2, 12};
  const char* displays[] = {"8+5=13", "Fumble!", "12+5=17"};
  const char* copies[] = {"2D6+基準値=8+5=13", "Fumble!", "2D6+基準値=12+5=17"};
  for (int i = 0; i < 3; ++i) {
    Click(Child(roll, kJudge));
    EXPECT_EQ(TextIn(roll, kResult), displays[i]);
    EXPECT_EQ(Clipboard(), Q(copies[i]));
  }
}

TEST_F(SuccessRollTest, JudgeReadsTheBaseValueFromItsDisplay) {
  // The negative base must survive being written to the display and read back: -6 / 6 is -1, and
  // the roll of 6 then shows as "6+-1=5" with the sign kept after the plus.
  sheet.character.abilities[0] = -6;  // bonus -1, not shown until a refresh
  sheet.character.Recalculate();
  PickItem(ListIn(roll, kAbility), 1);
  ASSERT_EQ(TextIn(roll, kBaseValue), "-1");
  dice_testing::ScriptedRolls rolls{6};
  Click(Child(roll, kJudge));
  EXPECT_EQ(TextIn(roll, kResult), "6+-1=5");
}

TEST_F(SuccessRollTest, BaseValueFollowsTheSheetAndTheEquipmentWindow) {
  PickItem(ListIn(roll, kAbility), 1);  // 器用度, no skill
  Activate(sheet);
  ClickAndType(Edit(sheet, sheet_controls::kFirstAbility + kDexterity), "18");
  PressEnter();  // the sheet commits and refreshes
  EXPECT_EQ(TextIn(roll, kBaseValue), "3");

  sheet.character.abilities[0] = 24;  // changed behind the windows' back
  sheet.character.Recalculate();
  // The driver is queued before the click below, because that click does not return until the
  // equipment window's modal run has ended. Escape at the end of the driver ends it.
  WhenModalRuns([&] {
    Activate(ModalWindow());
    ClickAndType(EditIn(ModalWindow(), equipment_controls::kMagicAttack),
                 "1");  // magic: the equipment refresh runs
    PressEnter();
    EXPECT_EQ(TextIn(roll, kBaseValue), "4");
    PressEscape();
  });
  Click(Control(sheet, sheet_controls::kEquipment));
}

TEST_F(SuccessRollTest, EnterMovesOnAndTheCancelCommandsCloseThroughTheSheet) {
  PressEnter();
  EXPECT_EQ(FocusedId(roll), kSkill);
  PressEnter();
  EXPECT_EQ(FocusedId(roll), kJudge);
  // A selection is made before the first close, so that finding -1 afterwards shows the reopened
  // window did not keep it.
  PickItem(ListIn(roll, kAbility), 3);
  struct Way {
    const char* name;
    std::function<void(QWidget*)> close;
  };
  const Way ways[] = {
      {"button", [](QWidget* w) { Click(Child(w, IDCANCEL)); }},
      {"Esc", [](QWidget*) { PressEscape(); }},
      {"close box", [](QWidget* w) { w->close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_NE(roll, nullptr);
    // QPointer turns null when the widget is destroyed, which tells a destroyed window from one
    // that is merely hidden.
    QPointer<QWidget> window = roll;
    way.close(roll);
    ProcessEvents();  // the posted message reaches the sheet
    EXPECT_TRUE(window.isNull());
    roll = OpenRollWindow();  // a fresh window from the same object
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(ListIn(roll, kAbility)->currentIndex(), -1);
    EXPECT_EQ(TextIn(roll, kResult), "0");
  }
}

TEST_F(SuccessRollTest, TheResultIsAReadOnlyFieldWithTheWholeRollInViewAndAsTooltip) {
  using namespace roll_controls;
  sheet.character.skillLevels[0] = 99;
  sheet.character.Recalculate();
  PickItem(ListIn(roll, kSkill), 2);  // ファイター with no ability: the level alone
  ASSERT_EQ(TextIn(roll, kBaseValue), "99");
  dice_testing::ScriptedRolls rolls{12};
  Click(Child(roll, kJudge));
  QLineEdit* result = EditIn(roll, kResult);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->text(), "12+99=111");
  EXPECT_EQ(result->toolTip(), "12+99=111");
  EXPECT_TRUE(result->isReadOnly());
  // ClickFocus leaves the field out of the Tab order but still lets a mouse click put the focus in
  // it.
  EXPECT_EQ(result->focusPolicy(), Qt::ClickFocus);
  // Whole in view: the text's two ends lie inside the field.
  const QFontMetrics metrics(result->font());
  EXPECT_LE(metrics.horizontalAdvance(result->text()), result->contentsRect().width());
}

}  // namespace
