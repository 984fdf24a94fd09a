// The sheet's windows on the screen: the success-roll and combat windows are the sheet's own
// and open beside it, the equipment window opens over the sheet and clear of them, the sheet
// opens wholly on the screen, and a modal run keeps only the sheet from input.

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"
#include "ui/platform/types.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_app.h"

using namespace ui_test;

namespace {

using SheetWindowsTest = SheetUiTest;
using ProgramRunTest = UiTest;  // the sheet as CCharacterApp runs it

constexpr const char* kRollTitle = "成功ロール";
constexpr const char* kCombatTitle = "武器戦闘";

TEST_F(SheetWindowsTest, TheRollAndCombatWindowsAreOwnedByTheSheet) {
  QWidget* sheetWindow = Window(sheet);
  // The main window has its own task-bar entry and is modal for no one.
  EXPECT_FALSE(platform_testing::WindowManagerStatesOf(sheetWindow).skipTaskbar);
  EXPECT_FALSE(platform_testing::WindowManagerStatesOf(sheetWindow).modal);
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

    // No task-bar entry under any window manager, and no claim on the sheet's input.
    EXPECT_TRUE(platform_testing::WindowManagerStatesOf(window).skipTaskbar);
    EXPECT_FALSE(platform_testing::WindowManagerStatesOf(window).modal);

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

// A fixed frame cannot be maximised: a window manager that maximises one all the same (or puts it
// full screen) has it back at its size and place; one minimised as well stays minimised.
TEST_F(SheetWindowsTest, NoWindowStaysMaximised) {
  QWidget* roll = OpenFromSheet(sheet, sheet_controls::kRoll, kRollTitle);
  ASSERT_NE(roll, nullptr);
  const struct {
    const char* what;
    Qt::WindowStates set;
    Qt::WindowStates after;
  } cases[] = {
      {"maximised", Qt::WindowMaximized, Qt::WindowNoState},
      {"full screen", Qt::WindowFullScreen, Qt::WindowNoState},
      {"maximised and minimised", Qt::WindowMaximized | Qt::WindowMinimized, Qt::WindowMinimized},
  };
  for (const auto& k : cases) {
    for (QWidget* window : {Window(sheet), roll}) {
      SCOPED_TRACE(window->windowTitle().toStdString() + ", " + k.what);
      const QRect before = window->geometry();
      window->setWindowState(k.set);
      EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowState() == k.after; }));
      ProcessEvents();
      EXPECT_EQ(window->windowState(), k.after);
      window->setWindowState(Qt::WindowNoState);
      EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }));
    }
  }
}

// Whether a frame of this size fits anywhere on the screen clear of the windows.
bool RoomBeside(const QRect& screen, QSize size, const std::vector<QRect>& windows) {
  for (int x = screen.left(); x + size.width() <= screen.right() + 1; x += 4) {
    for (int y = screen.top(); y + size.height() <= screen.bottom() + 1; y += 4) {
      const QRect r(QPoint(x, y), size);
      if (std::none_of(windows.begin(), windows.end(),
                       [&](const QRect& w) { return w.intersects(r); })) {
        return true;
      }
    }
  }
  return false;
}

// The equipment window opens over the sheet, at the corner of its client area where nothing
// else is open, on the screen and clear of the roll windows, which stay where they are.
TEST_F(SheetWindowsTest, TheEquipmentWindowOpensOverTheSheetClearOfTheRollWindows) {
  QWidget* sheetWindow = Window(sheet);
  const QRect screen = sheetWindow->screen()->availableGeometry();
  enum class Roll { kNone, kBeside, kMinimised };
  for (const Roll roll : {Roll::kNone, Roll::kBeside, Roll::kMinimised}) {
    SCOPED_TRACE(roll == Roll::kNone     ? "alone"
                 : roll == Roll::kBeside ? "beside the roll windows"
                                         : "the roll windows minimised, which take no room");
    std::vector<QWidget*> rollWindows;
    if (roll != Roll::kNone) {
      rollWindows = {OpenFromSheet(sheet, sheet_controls::kRoll, kRollTitle),
                     OpenFromSheet(sheet, sheet_controls::kCombat, kCombatTitle)};
      for (QWidget* w : rollWindows) ASSERT_NE(w, nullptr);
    }
    if (roll == Roll::kMinimised) {
      for (QWidget* w : rollWindows) w->showMinimized();
      ProcessEvents();
      rollWindows.clear();
    }
    std::vector<QRect> before;
    for (QWidget* w : rollWindows) before.push_back(w->frameGeometry());
    Activate(sheet);
    bool ran = false;
    WhenModalRuns([&] {
      QWidget* equipment = ModalWindow();
      ASSERT_NE(equipment, nullptr);
      ran = true;
      const QRect frame = equipment->frameGeometry();
      const QRect sheetFrame = sheetWindow->frameGeometry();
      if (frame.width() <= screen.width() && frame.height() <= screen.height()) {
        EXPECT_TRUE(screen.contains(frame));
      }
      if (rollWindows.empty()) {
        EXPECT_TRUE(frame.intersects(sheetFrame));
        const QPoint corner = sheetWindow->geometry().topLeft();
        if (screen.contains(QRect(corner, frame.size()))) {
          EXPECT_EQ(frame.topLeft(), corner);
        }
      } else if (RoomBeside(screen, frame.size(), before)) {
        for (const QRect& w : before) EXPECT_FALSE(frame.intersects(w));
      }
      for (std::size_t i = 0; i < rollWindows.size(); ++i) {
        EXPECT_EQ(rollWindows[i]->frameGeometry(), before[i]);
      }
      Click(Child(equipment, IDCANCEL));
    });
    Click(Control(sheet, sheet_controls::kEquipment));
    EXPECT_TRUE(ran);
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
    // Modal for the sheet in the window manager's eyes, without Qt's window modality, which
    // would block the success-roll window too.
    EXPECT_EQ(equipment->windowModality(), Qt::NonModal);
    EXPECT_TRUE(platform_testing::WindowManagerStatesOf(equipment).modal);
    EXPECT_TRUE(platform_testing::WindowManagerStatesOf(equipment).skipTaskbar);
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
