// The OK and cancel commands: Enter steps through the tab order and wraps, Esc, the close box,
// the cancel button and the window menu's close all cancel, and a question asked on cancel
// keeps the window on No.

#include <QWindow>

#include <algorithm>
#include <functional>

#include "tests/ui/platform/platform_test.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"

using namespace ui_test;

namespace form {
namespace {

// The tab order of the form: template order, without the label and the hidden edit.
constexpr int kTabOrder[] = {kFirstEdit,      kSecondEdit,      kList,
                             kFirstRangeEdit, kMiddleRangeEdit, kLastRangeEdit,
                             kPostButton,     kUnboundButton,   IDCANCEL};

using CommandsTest = FormTest;

// Each way of stepping must visit the same ring of controls. kTabOrder has nine entries, so i runs
// from 1 to 9. Step 1 expects kSecondEdit, and step 9 expects entry 9 % 9 = 0, kFirstEdit again,
// which proves the wrap.
TEST_F(CommandsTest, TabAndEnterWalkTheTemplateOrderAndWrap) {
  struct Case {
    const char* name;
    std::function<void(CFormDlg&)> step;
  };
  const Case cases[] = {
      {"Tab", [](CFormDlg&) { PressTab(); }},
      {"Enter with OnOK stepping on", [](CFormDlg&) { PressEnter(); }},
      {"keypad Enter", [](CFormDlg&) { PressKey(Qt::Key_Enter, Qt::KeypadModifier); }},
      {"NextDlgCtrl", [](CFormDlg& d) { d.NextDlgCtrl(); }},
  };
  dlg.walkOnOk = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the first edit, so i counts from the same place wherever the case
    // before it ended.
    Click(Control(dlg, kFirstEdit));
    for (std::size_t i = 1; i <= std::size(kTabOrder); ++i) {
      c.step(dlg);
      ASSERT_EQ(FocusedId(dlg), kTabOrder[i % std::size(kTabOrder)]) << "step " << i;
    }
  }
  // The two Enter cases gave the OK command nine times each, and none of them may have closed the
  // window.
  EXPECT_TRUE(Window(dlg)->isVisible());
}

TEST_F(CommandsTest, EnterOnAPushButtonIsTheOkCommandNotAClick) {
  dlg.walkOnOk = true;
  Click(Control(dlg, kPostButton));
  // Drops what the click itself logged, so that the log below holds only what Enter causes.
  dlg.log.clear();
  PressEnter();
  EXPECT_EQ(dlg.log, Log{"ok"});
  // The focus moves one place on in kTabOrder, from kPostButton to its neighbour.
  EXPECT_EQ(FocusedId(dlg), kUnboundButton);
}

TEST_F(CommandsTest, CreatingCallsOnInitDialogWithTheControlsUpAndFocusesTheFirstControl) {
  EXPECT_EQ(FocusedId(dlg), kFirstEdit);
  EXPECT_EQ(Text(dlg, kSecondEdit), "from init");
}

// The ways to give the cancel command, each on the active window.
struct CancelWay {
  const char* name;
  std::function<void(CFormDlg&)> give;
};
// Both cancel tests run through this table, so a way added here is checked in a modal run and on a
// modeless window.
const CancelWay kCancelWays[] = {
    {"Esc", [](CFormDlg&) { PressEscape(); }},
    {"close box", [](CFormDlg& d) { Window(d)->close(); }},
    {"cancel button", [](CFormDlg& d) { Click(Control(d, IDCANCEL)); }},
    {"window menu's close", [](CFormDlg& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

TEST(CancelTest, EachWayAsksAndNoKeepsTheModalRunGoingYesEndsIt) {
  for (const CancelWay& way : kCancelWays) {
    SCOPED_TRACE(way.name);
    CWinApp app;
    CFormDlg dlg;
    dlg.askOnCancel = true;
    bool ran = false;
    // Handed over before DoModal, which returns only once the run has ended; the steps have to
    // happen inside it.
    WhenModalRuns(
        [&] {
          ran = true;
          Activate(dlg);
          // The answer is set up first, because the question is asked and answered while the way
          // is being given.
          platform_testing::ScriptMessageBox(IDNO);
          way.give(dlg);
          // Taking the boxes also empties the record, so the count after Yes is again 1, not 2.
          const auto asked = platform_testing::TakeShownMessageBoxes();
          ASSERT_EQ(asked.size(), 1u);
          EXPECT_EQ(asked[0].text, "Close?");
          EXPECT_EQ(asked[0].caption, "Platform test");
          EXPECT_EQ(asked[0].type, MB_YESNO);
          EXPECT_FALSE(platform_testing::RunEnded(Window(dlg)));
          EXPECT_TRUE(Window(dlg)->isVisible());
          Activate(dlg);
          platform_testing::ScriptMessageBox(IDYES);
          way.give(dlg);
          EXPECT_EQ(platform_testing::TakeShownMessageBoxes().size(), 1u);
        },
        &dlg);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Without this, a run that skipped the steps would skip their checks unnoticed.
    EXPECT_TRUE(ran);
    // One cancel was answered No and one Yes; both reached the handler.
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "cancel"), 2);
    EXPECT_FALSE(dlg.HasWindow());
    platform_testing::VerifyScriptsUsed();
  }
}

TEST(CancelTest, AModelessWindowThatCancelsIsHiddenAndKeepsItsWindow) {
  for (const CancelWay& way : kCancelWays) {
    SCOPED_TRACE(way.name);
    CWinApp app;
    CFormDlg dlg;
    app.mainWindow = &dlg;
    ASSERT_TRUE(dlg.Create(kTemplate));
    Activate(dlg);
    way.give(dlg);
    ProcessEvents();
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "cancel"), 1);
    EXPECT_TRUE(dlg.HasWindow());
    EXPECT_FALSE(Window(dlg)->isVisible());
    // Cancelling only hid the window, so it still exists here to be destroyed.
    EXPECT_TRUE(dlg.DestroyWindow());
  }
}

}  // namespace
}  // namespace form
