// Message tables: the first matching entry handles a notification, ranges pass the control's
// id, messages reach their handlers sent at once or posted after the poster's handler.

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "tests/ui/platform/platform_test.h"

using namespace ui_test;

namespace form {
namespace {

using MessageTableTest = FormTest;

TEST_F(MessageTableTest, AKillFocusReachesTheFirstMatchingEntryOnly) {
  struct Case {
    const char* name;
    int id;
    Log logged;
  };
  const Case cases[] = {
      {"own entry before a second one", kFirstEdit, {"kill first typed"}},
      {"first of a range", kFirstRangeEdit, {RangeKill(kFirstRangeEdit, "typed")}},
      {"inside a range, before its own entry",
       kMiddleRangeEdit,
       {RangeKill(kMiddleRangeEdit, "typed")}},
      {"last of a range", kLastRangeEdit, {RangeKill(kLastRangeEdit, "typed")}},
      {"no entry", kSecondEdit, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FocusAndType(c.id, "typed");
    PressTab();
    EXPECT_EQ(dlg.log, c.logged);
  }
}

TEST_F(MessageTableTest, TheFieldLeftForAButtonCommitsBeforeTheButtonsHandlerRuns) {
  FocusAndType(kFirstEdit, "typed");
  Click(Control(dlg, kPostButton));
  EXPECT_EQ(dlg.log, (Log{"kill first typed", "posted", "ping 1 10", "ping 2 20"}));
}

TEST_F(MessageTableTest, ButtonsWithoutAnEntryDoNothingButTheCancelButtonCancels) {
  Click(Control(dlg, kUnboundButton));
  dlg.log.clear();  // the first edit's commit as it lost the focus
  Click(Control(dlg, kUnboundButton));
  EXPECT_EQ(dlg.log, Log{});
  Click(Control(dlg, IDCANCEL));
  EXPECT_EQ(dlg.log, Log{"cancel"});
}

TEST_F(MessageTableTest, SentMessagesAreHandledAtOnceWithTheirResult) {
  EXPECT_EQ(dlg.SendMessage(UM_PING, 3, 4), 7);
  EXPECT_EQ(dlg.log, Log{"ping 3 4"});
  dlg.log.clear();
  EXPECT_EQ(dlg.SendMessage(UM_UNBOUND, 3, 4), 0);
  EXPECT_EQ(dlg.log, Log{});
}

TEST_F(MessageTableTest, PostedMessagesAreHandledInOrderAfterThePostersHandlerReturns) {
  Click(Control(dlg, kUnboundButton));
  dlg.log.clear();
  Click(Control(dlg, kPostButton));
  EXPECT_EQ(dlg.log, (Log{"posted", "ping 1 10", "ping 2 20"}));
  dlg.log.clear();
  dlg.PostMessage(UM_PING, 5, 6);
  EXPECT_EQ(dlg.log, Log{});  // not before the event loop runs
  ProcessEvents();
  EXPECT_EQ(dlg.log, Log{"ping 5 6"});
}

TEST_F(MessageTableTest, WindowMenuCommandsAndTheNextControlMessage) {
  Click(Control(dlg, kFirstEdit));
  dlg.SendMessage(WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(FocusedId(dlg), kSecondEdit);
  dlg.log.clear();
  dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(dlg.log, (Log{"syscommand " + std::to_string(SC_CLOSE), "cancel"}));
}

TEST_F(MessageTableTest, TheWindowMenuHoldsThePlatformsItemsThenTheProgramsAndPostsTheChoice) {
  CMenu* menu = dlg.GetSystemMenu();
  ASSERT_NE(menu, nullptr);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, kExtraCommand, "Extra");
  // A right click on the window's background, left of every control.
  QTest::mouseClick(Window(dlg)->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
  QMenu* popup = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup != nullptr;
  }));
  const QList<QAction*> actions = popup->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), Q("閉じる(&C)\tAlt+F4"));
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), "Extra");
  dlg.log.clear();
  actions[2]->trigger();
  EXPECT_EQ(dlg.log, Log{});  // posted, as the choice of a menu arrives once it has closed
  popup->close();
  ProcessEvents();
  EXPECT_EQ(dlg.log, Log{"syscommand " + std::to_string(kExtraCommand)});
}

}  // namespace
}  // namespace form
