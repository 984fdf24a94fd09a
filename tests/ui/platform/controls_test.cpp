// Control access: texts and numbers, drop-down lists, a wholly selected field kept selected
// across a refresh, the wheel over a list without the focus, what each kind of control does with
// a text or a choice, and the frame of a result.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <climits>

#include "tests/ui/platform/platform_test.h"

using namespace ui_test;

namespace form {
namespace {

using ControlsTest = FormTest;

TEST_F(ControlsTest, TextsAndNumbers) {
  dlg.SetDlgItemText(kFirstEdit, "\x83\x65\x83\x58\x83\x67");  // テスト in CP932
  EXPECT_EQ(Edit(dlg, kFirstEdit)->text(), Q("テスト"));
  EXPECT_EQ(dlg.GetDlgItemText(kFirstEdit), "\x83\x65\x83\x58\x83\x67");
  dlg.SetDlgItemInt(kSecondEdit, INT_MIN);
  EXPECT_EQ(dlg.GetDlgItemText(kSecondEdit), "-2147483648");
  EXPECT_EQ(dlg.GetDlgItemInt(kSecondEdit), INT_MIN);
  dlg.SetDlgItemText(kSecondEdit, "12x");
  EXPECT_EQ(dlg.GetDlgItemInt(kSecondEdit), 0);
  dlg.SetDlgItemText(kLabel, "label");
  EXPECT_EQ(dlg.GetDlgItemText(kLabel), "label");
  EXPECT_EQ(dlg.log, Log{});  // setting raises no notification
}

TEST_F(ControlsTest, ListChoicesAndPrefixSelect) {
  EXPECT_EQ(dlg.GetCurSel(kList), -1);  // no choice at first
  EXPECT_EQ(dlg.GetDlgItemText(kList), "");
  dlg.SetCurSel(kList, 3);
  EXPECT_EQ(dlg.GetCurSel(kList), 3);
  EXPECT_EQ(dlg.GetDlgItemText(kList), "Gamma");
  dlg.SetCurSel(kList, 4);  // beyond the items: no choice
  EXPECT_EQ(dlg.GetCurSel(kList), -1);
  struct Case {
    const char* prefix;
    int found;
    int chosen;  // starting from item 3
  };
  const Case cases[] = {
      {"Beta", 1, 1}, {"BETA T", 2, 2}, {"g", 3, 3}, {"Delta", -1, 3}, {"", -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    dlg.SetCurSel(kList, 3);
    EXPECT_EQ(dlg.SelectString(kList, c.prefix), c.found);
    EXPECT_EQ(dlg.GetCurSel(kList), c.chosen);
  }
  EXPECT_EQ(dlg.log, Log{});
}

TEST_F(ControlsTest, AWhollySelectedFieldStaysSelectedAcrossARefresh) {
  struct Case {
    const char* name;
    bool reachByTab;  // Tab selects the whole field; a click only places the cursor
    bool focused;
    const char* selected;  // after the refresh
    int cursor;
  };
  const Case cases[] = {
      {"reached by Tab", true, true, "new", 3},
      {"clicked into", false, true, "", 0},
      {"without the focus", false, false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dlg.SetDlgItemText(kSecondEdit, "old text");
    if (c.reachByTab) {
      Click(Control(dlg, kFirstEdit));
      PressTab();
      ASSERT_EQ(Edit(dlg, kSecondEdit)->selectedText(), "old text");
    } else if (c.focused) {
      Click(Control(dlg, kSecondEdit));
    } else {
      Click(Control(dlg, kFirstEdit));
    }
    ASSERT_EQ(Edit(dlg, kSecondEdit)->hasFocus(), c.focused);
    dlg.SetDlgItemText(kSecondEdit, "new");
    EXPECT_EQ(Edit(dlg, kSecondEdit)->text(), "new");
    EXPECT_EQ(Edit(dlg, kSecondEdit)->selectedText(), c.selected);
    EXPECT_EQ(Edit(dlg, kSecondEdit)->cursorPosition(), c.cursor);
  }
}

void Wheel(QWidget* widget, int steps) {
  const QPointF at = QPointF(widget->rect().center());
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
  ProcessEvents();
}

TEST_F(ControlsTest, TheWheelOverAListWithoutTheFocusChangesNothing) {
  dlg.SetCurSel(kList, 1);
  Click(Control(dlg, kFirstEdit));
  dlg.log.clear();
  Wheel(Control(dlg, kList), 1);
  EXPECT_EQ(dlg.GetCurSel(kList), 1);
  EXPECT_EQ(dlg.log, Log{});

  // With the focus, the wheel picks the next item, as a confirmed choice.
  Click(Control(dlg, kList));  // opens the popup
  List(dlg, kList)->hidePopup();
  ASSERT_TRUE(Control(dlg, kList)->hasFocus());
  dlg.log.clear();
  Wheel(Control(dlg, kList), 1);
  EXPECT_EQ(dlg.GetCurSel(kList), 2);
  EXPECT_EQ(dlg.log, Log{"pick 2"});
}

TEST_F(ControlsTest, AChoiceConfirmedInTheListIsNotified) {
  Click(Control(dlg, kFirstEdit));
  PickItem(List(dlg, kList), 3);
  EXPECT_EQ(dlg.GetCurSel(kList), 3);
  EXPECT_EQ(dlg.log, (Log{"kill first ", "pick 3"}));
  dlg.log.clear();
  PressTab();
  EXPECT_EQ(dlg.log, Log{"kill list 3"});
}

// The kinds window up beside no other; nothing handles its notifications.
class ControlKindsTest : public UiTest {
 protected:
  void SetUp() override { ASSERT_TRUE(kinds.Create(kKindsTemplate)); }
  void TearDown() override {
    kinds.DestroyWindow();
    UiTest::TearDown();
  }

  CDialog kinds{kKindsTemplate};
};

TEST_F(ControlKindsTest, EachKindTakesAndGivesTextsAndChoicesAsItsControlDoes) {
  struct Case {
    const char* what;
    int id;
    const char* text;  // after it was given "42"
  };
  const Case cases[] = {
      {"a label", kKindLabel, "42"},
      {"an edit", kKindEdit, "42"},
      {"a display", kKindDisplay, "42"},
      {"a result", kKindResult, "42"},
      {"a list shows its chosen item, none", kKindList, ""},
      {"a button", kKindButton, "42"},
      {"the default button", kKindDefaultButton, "42"},
      {"an icon, the text in place of its picture", kKindIcon, "42"},
      {"a rule has no text", kKindRule, ""},
      {"no control", 99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kinds.SetDlgItemText(c.id, "42");
    EXPECT_EQ(kinds.GetDlgItemText(c.id), c.text);
    EXPECT_EQ(kinds.GetDlgItemInt(c.id), c.text == std::string("42") ? 42 : 0);
    // Only a list has a choice: anything else answers none and keeps its text.
    EXPECT_EQ(kinds.GetCurSel(c.id), -1);
    kinds.SetCurSel(c.id, 0);
    EXPECT_EQ(kinds.SelectString(c.id, "B"), c.id == kKindList ? 1 : -1);
    EXPECT_EQ(kinds.GetCurSel(c.id), c.id == kKindList ? 1 : -1);
    EXPECT_EQ(kinds.GetDlgItemText(c.id), c.id == kKindList ? "Beta" : c.text);
    kinds.SetCurSel(kKindList, -1);
  }
}

TEST_F(ControlKindsTest, AResultHasTheFrameOfADisplayAndAnEditItsOwn) {
  // Empty, of the same size and without the focus, a result and a display look alike.
  const QImage display = Control(kinds, kKindDisplay)->grab().toImage();
  const QImage result = Control(kinds, kKindResult)->grab().toImage();
  const QImage edit = Control(kinds, kKindEdit)->grab().toImage();
  ASSERT_EQ(display.size(), result.size());
  ASSERT_EQ(display.size(), edit.size());
  EXPECT_EQ(result, display);
  EXPECT_NE(edit, display);
}

}  // namespace
}  // namespace form
