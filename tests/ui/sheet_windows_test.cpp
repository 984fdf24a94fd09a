// The sheet's windows on the screen: the success-roll and combat windows are the sheet's own
// and open beside it, the sheet opens wholly on the screen, and a modal run keeps only the
// sheet from input.

#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ui/character_app.h"
#include "ui/platform/testing.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui_test_support.h"

using namespace ui_test;

namespace {

using SheetWindowsTest = SheetUiTest;
using ProgramRunTest = UiTest;  // the sheet as CCharacterApp runs it

constexpr const char* kRollTitle = "成功ロール";
constexpr const char* kCombatTitle = "武器戦闘";

TEST_F(SheetWindowsTest, TheRollAndCombatWindowsAreOwnedByTheSheet) {
  QWidget* sheetWindow = Window(sheet);
  for (const auto& [button, title] : {std::pair{sheet_controls::kRoll, kRollTitle},
                                      std::pair{sheet_controls::kCombat, kCombatTitle}}) {
    SCOPED_TRACE(title);
    QWidget* window = OpenFromSheet(sheet, button, title);
    ASSERT_NE(window, nullptr);
    // Transient for the sheet: above it, minimised with it, no task-bar entry of its own.
    EXPECT_EQ(window->parentWidget(), sheetWindow);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), sheetWindow->windowHandle());
    EXPECT_EQ(window->windowType(), Qt::Dialog);

    // Pressing the button again neither opens another window nor brings this one forward.
    Activate(sheet);
    Click(Control(sheet, button));
    EXPECT_EQ(QApplication::activeWindow(), sheetWindow);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      shown += w->isVisible() && w->windowTitle() == Q(title);
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(SheetWindowsTest, TheSheetOpensAtTheTopLeftOfTheScreensAvailableArea) {
  const QRect available = Window(sheet)->screen()->availableGeometry();
  EXPECT_EQ(Window(sheet)->frameGeometry().topLeft(), available.topLeft());
  EXPECT_TRUE(available.contains(Window(sheet)->frameGeometry()));
}

// The program runs the sheet modally, as the main window with no parent: it opens at the top-left
// corner of the available area all the same.
TEST_F(ProgramRunTest, TheSheetOpensAtTheTopLeftOfTheScreensAvailableArea) {
  CCharacterApp program;
  QRect frame;
  QRect available;
  WhenModalRuns([&] {
    QWidget* sheetWindow = ModalWindow();
    ASSERT_NE(sheetWindow, nullptr);
    frame = sheetWindow->frameGeometry();
    available = sheetWindow->screen()->availableGeometry();
    AfxGetApp()->mainWindow->EndDialog(IDCANCEL);
  });
  EXPECT_FALSE(program.InitInstance());
  EXPECT_EQ(frame.topLeft(), available.topLeft());
  EXPECT_TRUE(available.contains(frame));
}

// Wherever the sheet stands, the two windows open on the screen, over neither the sheet nor
// each other.
TEST_F(SheetWindowsTest, TheRollAndCombatWindowsOpenBesideTheSheetWhereverItStands) {
  QWidget* sheetWindow = Window(sheet);
  const QRect screen = sheetWindow->screen()->availableGeometry();
  const QSize size = sheetWindow->frameGeometry().size();
  const struct {
    const char* name;
    QPoint at;
  } places[] = {
      {"top left", screen.topLeft()},
      {"at the right edge", QPoint(screen.right() + 1 - size.width(), screen.top())},
      {"bottom right",
       QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height())},
      {"centred", screen.center() - QPoint(size.width() / 2, size.height() / 2)},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    sheetWindow->move(place.at);
    QWidget* roll = OpenFromSheet(sheet, sheet_controls::kRoll, kRollTitle);
    QWidget* combat = OpenFromSheet(sheet, sheet_controls::kCombat, kCombatTitle);
    ASSERT_NE(roll, nullptr);
    ASSERT_NE(combat, nullptr);
    const QRect sheetFrame = sheetWindow->frameGeometry();
    const QRect rollFrame = roll->frameGeometry();
    const QRect combatFrame = combat->frameGeometry();
    EXPECT_TRUE(screen.contains(rollFrame));
    EXPECT_TRUE(screen.contains(combatFrame));
    const bool room = screen.right() - sheetFrame.right() > rollFrame.width() ||
                      sheetFrame.left() - screen.left() > rollFrame.width();
    if (room) {
      EXPECT_FALSE(rollFrame.intersects(sheetFrame));
      EXPECT_FALSE(combatFrame.intersects(sheetFrame));
      EXPECT_FALSE(combatFrame.intersects(rollFrame));
    }
    // Closed by their close buttons, they open anew at the sheet's next place.
    Click(Child(roll, IDCANCEL));
    Click(Child(combat, IDCANCEL));
    ProcessEvents();
  }
}

// The equipment window runs modally over the sheet: the sheet's close box asks nothing then,
// while the success-roll window beside it stays usable.
TEST_F(SheetWindowsTest, AModalRunKeepsTheSheetButNotItsOtherWindowsFromInput) {
  QWidget* roll = OpenFromSheet(sheet, sheet_controls::kRoll, kRollTitle);
  ASSERT_NE(roll, nullptr);
  Activate(sheet);
  bool ran = false;
  WhenModalRuns([&] {
    QWidget* equipment = ModalWindow();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->parentWidget(), Window(sheet));
    ran = true;
    Window(sheet)->close();  // no quit question: a message box here would fail the test
    EXPECT_TRUE(Window(sheet)->isVisible());
    QTest::keyClick(Window(sheet), Qt::Key_Escape);
    EXPECT_TRUE(Window(sheet)->isVisible());
    Activate(roll);
    PickItem(ListIn(roll, roll_controls::kAbility), 1);
    EXPECT_EQ(ListIn(roll, roll_controls::kAbility)->currentIndex(), 1);
    Activate(equipment);
    Click(Child(equipment, IDCANCEL));
  });
  Click(Control(sheet, sheet_controls::kEquipment));
  EXPECT_TRUE(ran);
  EXPECT_EQ(ModalWindow(), nullptr);
  EXPECT_TRUE(platform_testing::TakeShownMessageBoxes().empty());
}

}  // namespace
