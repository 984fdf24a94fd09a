// Modal and modeless life cycles: the window exists from OnInitDialog to the end of the run or
// DestroyWindow, and the field with the focus commits when the window goes.

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

#include "tests/ui/platform/platform_test.h"
#include "ui/platform/qt/testing_qt.h"

using namespace ui_test;

namespace form {
namespace {

// Each case ends the run in another way and gives the result and log to expect. "kill first " ends
// in a space because the handler appends the edit's text, which is empty here.
TEST(ModalLifeCycle, TheRunReturnsHowItEndedAndLeavesNoWindow) {
  struct Case {
    const char* name;
    std::function<void(CFormDlg&)> end;
    int result;
    Log logged;
  };
  const Case cases[] = {
      // The first edit has the focus, and commits as the window goes.
      {"Enter with the base OnOK",
       [](CFormDlg&) { PressEnter(); },
       IDOK,
       {"init", "ok", "kill first "}},
      {"Esc", [](CFormDlg&) { PressEscape(); }, IDCANCEL, {"init", "cancel", "kill first "}},
      {"EndDialog", [](CFormDlg& d) { d.EndDialog(42); }, 42, {"init", "kill first "}},
  };
  CWinApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFormDlg dlg;
    for (int run = 0; run < 2; ++run) {  // the object runs again with a fresh window
      SCOPED_TRACE(run);
      dlg.log.clear();
      // Shows that the driver was called; without it, the checks inside the lambda could be
      // skipped unnoticed.
      bool ran = false;
      WhenModalRuns(
          [&] {
            ran = true;
            ASSERT_TRUE(dlg.HasWindow());
            EXPECT_TRUE(Window(dlg)->isVisible());
            EXPECT_EQ(Text(dlg, kSecondEdit), "from init");
            EXPECT_FALSE(dlg.Create(kTemplate));  // one window at a time
            Activate(dlg);
            c.end(dlg);
          },
          &dlg);
      EXPECT_EQ(dlg.DoModal(), c.result);
      EXPECT_TRUE(ran);
      EXPECT_EQ(dlg.log, c.logged);
      EXPECT_FALSE(dlg.HasWindow());
      EXPECT_EQ(Window(dlg), nullptr);
    }
  }
}

// `dlg` gets no parent, so its owner has to come from app.mainWindow. `other` is there to show
// that the run blocks its owner and not the program's other windows.
TEST(ModalLifeCycle, ARunWithoutAParentIsOwnedByTheMainWindowAndBlocksOnlyIt) {
  CWinApp app;
  CFormDlg main;
  CFormDlg other;
  app.mainWindow = &main;
  ASSERT_TRUE(main.Create(kTemplate));
  ASSERT_TRUE(other.Create(kTemplate));
  CFormDlg dlg;
  bool ran = false;
  WhenModalRuns(
      [&] {
        ran = true;
        EXPECT_EQ(platform_testing::ModalRunWindow(), Window(dlg));
        EXPECT_EQ(Window(dlg)->parentWidget(), Window(main));
        // A click on the owner goes nowhere; another window, owned by the main window too,
        // takes its clicks.
        EXPECT_EQ(Window(other)->parentWidget(), Window(main));
        main.log.clear();
        other.log.clear();
        for (CFormDlg* target : {&main, &other}) {
          // The click goes to the window's handle, not straight to the button, so Qt delivers it
          // as it would a real one and the block can stop it. geometry() gives the button's centre
          // in its parent's coordinates.
          QTest::mouseClick(Window(*target)->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            Control(*target, IDCANCEL)->geometry().center());
        }
        // Only "cancel" is counted, so commit lines that focus changes may add to either log do
        // not matter.
        EXPECT_EQ(std::count(main.log.begin(), main.log.end(), "cancel"), 0);
        EXPECT_EQ(std::count(other.log.begin(), other.log.end(), "cancel"), 1);
        dlg.EndDialog(IDOK);
      },
      &dlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  other.DestroyWindow();
  main.DestroyWindow();
}

// The test resources have no template under this id, so no window can be made. The result -1
// differs from both IDOK and IDCANCEL.
TEST(ModalLifeCycle, AnUnknownTemplateRunsNothing) {
  CWinApp app;
  CDialog dlg(kUnknownTemplate);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create(kUnknownTemplate));
  EXPECT_FALSE(dlg.HasWindow());
}

TEST(ModelessLifeCycle, CreateEndDestroyAndCreateAgain) {
  CWinApp app;
  CFormDlg dlg;
  app.mainWindow = &dlg;
  ASSERT_TRUE(dlg.Create(kTemplate));
  EXPECT_TRUE(dlg.HasWindow());
  EXPECT_TRUE(Window(dlg)->isVisible());
  EXPECT_FALSE(dlg.Create(kTemplate));
  // A single "init" shows that the refused second Create did not run OnInitDialog again.
  EXPECT_EQ(dlg.log, Log{"init"});

  dlg.EndDialog(IDOK);  // hides the window, keeps it
  EXPECT_TRUE(dlg.HasWindow());
  EXPECT_FALSE(Window(dlg)->isVisible());

  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_FALSE(dlg.HasWindow());
  EXPECT_FALSE(dlg.DestroyWindow());

  ASSERT_TRUE(dlg.Create(kTemplate));
  // The log belongs to the object, not to its window, and was not cleared, so it holds one "init"
  // from each Create.
  EXPECT_EQ(dlg.log, (Log{"init", "init"}));
  EXPECT_EQ(Text(dlg, kSecondEdit), "from init");
  EXPECT_TRUE(dlg.DestroyWindow());
}

// Both dialogs use the same template and so the same control ids. Each id must be looked up in its
// own dialog's window, or "two" would replace "one".
TEST(ModelessLifeCycle, TwoWindowsAtOnceEachWithItsOwnControls) {
  CWinApp app;
  CFormDlg first;
  CFormDlg second;
  app.mainWindow = &first;
  ASSERT_TRUE(first.Create(kTemplate));
  ASSERT_TRUE(second.Create(kTemplate));
  first.SetDlgItemText(kFirstEdit, "one");
  second.SetDlgItemText(kFirstEdit, "two");
  EXPECT_EQ(first.GetDlgItemText(kFirstEdit), "one");
  EXPECT_EQ(second.GetDlgItemText(kFirstEdit), "two");
  EXPECT_NE(Window(first), Window(second));
  second.DestroyWindow();
  first.DestroyWindow();
}

// The expected logs fix the order: OnCancel runs first, and the field's handler follows as the
// window goes. EndDialog does not pass through OnCancel, so its case logs the commit alone.
TEST(CommitOnClose, TheFocusedFieldCommitsWhenTheWindowGoes) {
  struct Case {
    const char* name;
    int focused;
    std::function<void(CFormDlg&)> close;
    Log logged;  // after the typing
  };
  const Case cases[] = {
      {"edit, Esc", kFirstEdit, [](CFormDlg&) { PressEscape(); }, {"cancel", "kill first typed"}},
      {"edit, close box",
       kFirstEdit,
       [](CFormDlg& d) { Window(d)->close(); },
       {"cancel", "kill first typed"}},
      {"range edit, EndDialog",
       kLastRangeEdit,
       [](CFormDlg& d) { d.EndDialog(IDOK); },
       {RangeKill(kLastRangeEdit, "typed")}},
      {"list, Esc", kList, [](CFormDlg&) { PressEscape(); }, {"cancel", "kill list 1"}},
  };
  CWinApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFormDlg dlg;
    WhenModalRuns(
        [&] {
          Activate(dlg);
          Click(Control(dlg, c.focused));
          // A list takes a selection instead of typed text; index 1 is the number OnKillfocusList
          // then logs as "kill list 1".
          if (c.focused == kList) {
            dlg.SetCurSel(kList, 1);
          } else {
            ClickAndType(Control(dlg, c.focused), "typed");
          }
          // Drops "init" and any commit made while the focus moved to the tested field, leaving
          // only what closing causes.
          dlg.log.clear();
          c.close(dlg);
        },
        &dlg);
    dlg.DoModal();
    EXPECT_EQ(dlg.log, c.logged);
  }
}

// DestroyWindow does not go through OnCancel, so the commit is the only line in the log.
TEST(CommitOnClose, DestroyingAModelessWindowCommitsItsFocusedField) {
  CWinApp app;
  CFormDlg dlg;
  app.mainWindow = &dlg;
  ASSERT_TRUE(dlg.Create(kTemplate));
  Activate(dlg);
  ClickAndType(Control(dlg, kFirstEdit), "typed");
  dlg.log.clear();
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_EQ(dlg.log, Log{"kill first typed"});
}

// The typed text waits in `other`, which has the focus. Destroying `dlg` must neither commit that
// field nor log a commit for its own first edit, so both logs stay empty.
TEST(CommitOnClose, AFieldOfAnotherWindowDoesNotCommitForIt) {
  CWinApp app;
  CFormDlg dlg;
  CFormDlg other;
  app.mainWindow = &dlg;
  ASSERT_TRUE(dlg.Create(kTemplate));
  ASSERT_TRUE(other.Create(kTemplate));
  Activate(other);
  ClickAndType(Control(other, kFirstEdit), "typed");
  dlg.log.clear();
  other.log.clear();
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_EQ(dlg.log, Log{});
  EXPECT_EQ(other.log, Log{});
  other.DestroyWindow();
}

}  // namespace
}  // namespace form
