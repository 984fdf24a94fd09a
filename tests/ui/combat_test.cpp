// The weapon-combat window: the totals, the four rolls with display and clipboard, and its
// life beside the sheet.

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "tests/dice/scripted_rolls.h"
#include "tests/ui/ui_test_support.h"
#include "ui/platform/testing.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace combat_controls;
using namespace ui_test;

namespace {

// Starts each test with a level 2 character whose combat window is already open. The expected
// texts below are worked out from these numbers, so a change in SetUp changes them too.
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
    // Level 2 with dexterity 2 gives attack 4, with strength 3 extra damage 5, with agility 2
    // evasion 4; level 2 and the armour's 1 give reduction 3. The weapon's relative +0 leaves
    // critical at 10.
    c.Recalculate();  // 4 10 10 5 4 20 3
    combat = OpenCombatWindow();
  }

  QWidget* OpenCombatWindow() { return OpenFromSheet(sheet, sheet_controls::kCombat, "武器戦闘"); }

  test_support::Totals ShownTotals() const {
    // Totals compares by position, so the ids must stand in the order of kCombatFields.
    return TotalsShown(
        combat, {kAttack, kImpact, kCritical, kExtraDamage, kEvasion, kDefense, kDamageReduction});
  }

  QWidget* combat = nullptr;
};

TEST_F(CombatTest, OpensWithTheTotalsAndEmptyResults) {
  EXPECT_EQ(ShownTotals(), (test_support::Totals{{4, 10, 10, 5, 4, 20, 3}}));
  for (const int id : {kHitResult, kDamageResult, kEvasionResult, kReductionResult})
    EXPECT_EQ(TextIn(combat, id), "") << id;
  EXPECT_EQ(FocusedId(combat), kHitRoll);
  PressEnter();  // moves to the next button without rolling
  EXPECT_EQ(FocusedId(combat), kDamageRoll);
  EXPECT_EQ(TextIn(combat, kHitResult), "");
  // An 8 is below critical 10, so one throw ends the chain: 4 from the table plus extra damage 5
  // is 9.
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
  // In the damage row, 11 reaches critical 10 and adds a second throw: 6+3+5=14. A 12 to hit and a
  // 2 on a first throw show a fixed text in place of a sum.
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
    // A throw left over would mean that a chain stopped before its script did.
    EXPECT_EQ(rolls.Remaining(), 0u);
  }
}

TEST_F(CombatTest, RollsReadTheRecordNotTheDisplays) {
  sheet.character.combat.attack = -2;  // no refresh: the display still says 4
  dice_testing::ScriptedRolls rolls{5};
  Click(Child(combat, kHitRoll));
  EXPECT_EQ(TextIn(combat, kAttack), "4");
  // The sum keeps its plus sign before a negative value, hence "+-2".
  EXPECT_EQ(TextIn(combat, kHitResult), Q("2D6+攻修=5+-2=3"));
}

TEST_F(CombatTest, AFreshCharactersDamageChainStopsAtItsBound) {
  // Only the record is reset; the roll reads it from there, so the open window needs no refresh.
  // With critical 0 every throw would call for another.
  sheet.character.Reset();  // critical 0 until recalculated
  dice_testing::ScriptedRolls rolls{};
  for (int i = 0; i < 40; ++i) rolls.Add({7});
  Click(Child(combat, kDamageRoll));
  EXPECT_EQ(rolls.Remaining(), 0u);
  // Nothing left and nothing drawn beyond the script together pin the chain at exactly 40 throws.
  EXPECT_EQ(rolls.Overdrawn(), 0);
  // Each 7 is worth 2 at impact 0, so 40 throws make 80, and the text says that the chain was cut
  // off.
  EXPECT_TRUE(TextIn(combat, kDamageResult).endsWith(Q("+0=80 (40回で打ち切り)")));
}

TEST_F(CombatTest, ALongChainAtCritical3IsShownAndCopiedWhole) {
  // At critical 3 only a 2 ends the chain, so it can run past the 40 throws at which the critical
  // 0 chain stops.
  sheet.character.combat.critical = 3;  // impact 10, extra damage 5
  dice_testing::ScriptedRolls rolls{};
  for (int i = 0; i < 100; ++i) rolls.Add({12});
  rolls.Add({2});
  Click(Child(combat, kDamageRoll));
  EXPECT_EQ(rolls.Remaining(), 0u);
  QString expected = "rate=10 : ";
  for (int i = 0; i < 100; ++i) expected += "7(12)+";
  // A 2 that comes later in a chain adds 0 and is no fumble: 100 times 7, plus 0, plus 5 is 705.
  expected += "0(2)+5=705";
  EXPECT_EQ(TextIn(combat, kDamageResult), expected);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(CombatTest, AWeaponChangeInTheEquipmentWindowShowsAtOnce) {
  sheet.character.weapons[3].impact = 25;
  // The steps are handed over before the click at the end of the test, because that click starts
  // the modal run in which they have to happen.
  WhenModalRuns([&] {
    QWidget* equipment = ModalWindow();
    Activate(equipment);
    PickItem(ListIn(equipment, equipment_controls::kWeaponSlot), 4);  // slot 3
    EXPECT_EQ(TextIn(combat, kImpact), "25");
    // The sign makes the critical relative, so the total becomes 10+1=11; a bare 1 would be taken
    // as an absolute value.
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
  // The bonus of dexterity 12 is 12/6=2; the loaded 24 must turn it into 4.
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
  // The answer has to be in place before the click on the load button asks for a file.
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
  // A QPointer turns null when its widget is destroyed, which shows that closing deletes the
  // window and doesn't merely hide it.
  QPointer<QWidget> window = combat;
  PressEscape();
  ProcessEvents();
  EXPECT_TRUE(window.isNull());
  // The old pointer dangles by now, so the member must take the new window before the helpers use
  // it again.
  combat = OpenCombatWindow();
  EXPECT_EQ(TextIn(combat, kDamageResult), "");
  EXPECT_EQ(ShownTotals(), (test_support::Totals{{4, 10, 10, 5, 4, 20, 3}}));
}

// Where a field's cursor stands on screen, once the field has laid its text out by painting.
QRect CursorOnScreen(QLineEdit* field) {
  field->grab();
  // The rectangle is in the field's own coordinates, so callers can compare it with field->rect().
  return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

TEST_F(CombatTest, ResultsCanBeSelectedAndCopiedButTabPassesThemBy) {
  using namespace combat_controls;
  dice_testing::ScriptedRolls rolls{7};
  Click(Child(combat, kHitRoll));
  const QString hit = Q("2D6+攻修=7+4=11");
  for (const int id : {kHitResult, kDamageResult, kEvasionResult, kReductionResult}) {
    SCOPED_TRACE(id);
    QLineEdit* field = EditIn(combat, id);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isReadOnly());
  }
  QLineEdit* field = EditIn(combat, kHitResult);
  EXPECT_EQ(field->toolTip(), hit);

  // Tab walks the buttons only, from the first round to it again.
  Activate(combat);
  Child(combat, kHitRoll)->setFocus(Qt::TabFocusReason);
  // The four results are absent from this round although they can take the focus by a click.
  const int buttons[] = {kDamageRoll, kEvasionRoll, kReductionRoll, IDCANCEL, kHitRoll};
  for (const int next : buttons) {
    PressTab();
    EXPECT_EQ(FocusedId(combat), next);
  }

  // A click puts the cursor in; Home, Shift+End and Ctrl+C copy the whole text; typing changes
  // nothing.
  QGuiApplication::clipboard()->clear();
  Click(field);
  EXPECT_EQ(FocusedId(combat), kHitResult);
  PressKey(Qt::Key_Home);
  PressKey(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), hit);
  PressKey(Qt::Key_C, Qt::ControlModifier);
  // The roll had already copied this same text, so the clipboard was emptied before; only Ctrl+C
  // can have filled it again.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), hit);
  // The whole text is still selected, so in an editable field this key would replace it all.
  Type("9");
  EXPECT_EQ(field->text(), hit);

  // From a result, Tab, Shift+Tab and Enter go on to the buttons beside it.
  struct Step {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  // Enter goes forward like Tab. Shift+Tab from a result returns to the button that made it, as
  // that button comes just before it.
  const Step steps[] = {
      {kHitResult, Qt::Key_Tab, Qt::NoModifier, kDamageRoll},
      {kHitResult, Qt::Key_Return, Qt::NoModifier, kDamageRoll},
      {kDamageResult, Qt::Key_Backtab, Qt::ShiftModifier, kDamageRoll},
      {kReductionResult, Qt::Key_Tab, Qt::NoModifier, IDCANCEL},
      {kReductionResult, Qt::Key_Return, Qt::NoModifier, IDCANCEL},
      {kReductionResult, Qt::Key_Backtab, Qt::ShiftModifier, kReductionRoll},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.from << " key " << step.key);
    // Tab never stops on a result, so a click is the way to start from one.
    Click(Child(combat, step.from));
    ASSERT_EQ(FocusedId(combat), step.from);
    PressKey(step.key, step.modifiers);
    EXPECT_EQ(FocusedId(combat), step.to);
  }
}

TEST_F(CombatTest, ALongDamageChainKeepsItsTotalInViewAndWholeInItsTooltip) {
  using namespace combat_controls;
  dice_testing::ScriptedRolls rolls{};
  for (int i = 0; i < 12; ++i) rolls.Add({11});  // critical 10: each 11 rolls again
  rolls.Add({5});
  Click(Child(combat, kDamageRoll));
  ASSERT_EQ(rolls.Remaining(), 0u);
  QLineEdit* field = EditIn(combat, kDamageResult);
  ASSERT_NE(field, nullptr);
  const QString text = field->text();
  ASSERT_TRUE(text.startsWith("rate=10 : ")) << text.toStdString();
  EXPECT_EQ(field->toolTip(), text);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  // Far too long for the field, which shows its end, the total, and scrolls back with Home.
  ASSERT_GT(QFontMetrics(field->font()).horizontalAdvance(text), 2 * field->width());
  // The text is over twice as wide as the field, so its two ends can't be in view together. The
  // cursor's position tells which end is meant, and its rectangle that the field has really
  // scrolled there.
  EXPECT_EQ(field->cursorPosition(), text.size());
  EXPECT_TRUE(field->rect().contains(CursorOnScreen(field).center()));
  // The field needs the focus before Home and End can reach it.
  Click(field);
  PressKey(Qt::Key_Home);
  EXPECT_EQ(field->cursorPosition(), 0);
  EXPECT_TRUE(field->rect().contains(CursorOnScreen(field).center()));
  PressKey(Qt::Key_End);
  EXPECT_EQ(field->cursorPosition(), text.size());
  EXPECT_TRUE(field->rect().contains(CursorOnScreen(field).center()));

  // Dragging the mouse past the field's left edge selects back towards the start, scrolling
  // a stretch further with each move, as far as the start.
  QWindow* window = combat->windowHandle();
  // (from the right end: a press where the click above was would make a double click)
  const QPoint inside = field->mapTo(combat, QPoint(field->width() - 4, field->height() / 2));
  // The events go to the window, so points in the field are mapped to the window's coordinates
  // first.
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
  // The limit of 40 moves keeps the test from hanging if the selection never reaches the start;
  // the check after the release then fails.
  for (int move = 0; move < 40 && field->cursorPosition() > 0; ++move) {
    // The x position alternates between -20 and -21, so that each event is a real move to a new
    // point, still left of the field.
    QTest::mouseMove(window, field->mapTo(combat, QPoint(-20 - move % 2, field->height() / 2)));
    field->grab();  // painting scrolls the text to the cursor
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(combat, QPoint(-20, field->height() / 2)));
  EXPECT_EQ(field->cursorPosition(), 0);
  EXPECT_TRUE(field->hasSelectedText());
  EXPECT_TRUE(field->rect().contains(CursorOnScreen(field).center()));
}

}  // namespace
