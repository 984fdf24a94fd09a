// What an edit refuses: a character code page 932 cannot hold, or more bytes than the edit
// takes, typed or pasted. Nothing of it goes in, and a tooltip at the edit says why.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>

#include "tests/ui/ui_test_support.h"
#include "ui/resources/resource_ids.h"

using namespace ui_test;

namespace {

using SheetInputTest = SheetUiTest;

const QString kTooLongForTheName =
    Q("長すぎるため入力できません。ここには半角253文字（全角126文字）までです。");

TEST_F(SheetInputTest, RefusedInputChangesNothingAndATooltipSaysWhy) {
  struct Case {
    const char* name;
    QString before;  // the edit's text
    QString input;   // pasted, or typed when `typed`
    bool typed;
    QString after;    // the edit's text then
    QString toolTip;  // empty: none
  };
  const QString a250(250, QLatin1Char('a'));
  const Case cases[] = {
      {"a paste with an emoji", "", Q("レイラ😀"), false, "",
       Q("「😀」はキャラクタファイルに保存できない文字のため、入力できません。")},
      {"a paste with a character of code page 932 only",
       "",
       Q("レイラ〜①"),
       false,
       Q("レイラ〜①"),
       {}},
      {"a paste beyond the byte limit", "", QString(254, QLatin1Char('n')), false, "",
       kTooLongForTheName},
      {"a paste up to the byte limit",
       "",
       QString(253, QLatin1Char('n')),
       false,
       QString(253, QLatin1Char('n')),
       {}},
      {"a paste that the text already there makes too long", a250, "xyzw", false, a250,
       kTooLongForTheName},
      {"two-byte characters count twice", a250, Q("レ"), false, a250 + Q("レ"), {}},
      {"typed, an emoji from an input method", "Lei", Q("🐉"), true, "Lei",
       Q("「🐉」はキャラクタファイルに保存できない文字のため、入力できません。")},
  };
  QLineEdit* name = Edit(sheet, sheet_controls::kName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QToolTip::hideText();
    name->setText(c.before);
    Click(name);
    name->end(false);
    if (c.typed) {
      Type(c.input);
    } else {
      QGuiApplication::clipboard()->setText(c.input);
      QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(name->text(), c.after);
    if (c.toolTip.isEmpty()) {
      EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    } else {
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), c.toolTip);
    }
  }
  QToolTip::hideText();
}

// A byte of the file that is no CP932 character shows as U+FFFD, which stands for the '?' it is
// stored as: the edit takes keys after it as after any text, and still refuses what code page
// 932 cannot hold.
TEST_F(SheetInputTest, ATextWithAByteThatWasNoCharacterTakesKeysAndRefusesTheRest) {
  sheet.character.name = "Lei\x83";  // a lead byte without its trail byte
  sheet.RefreshSheet();
  QLineEdit* name = Edit(sheet, sheet_controls::kName);
  const QString shown = QStringLiteral("Lei") + QChar(0xFFFD);
  ASSERT_EQ(name->text(), shown);
  QToolTip::hideText();
  Click(name);
  name->end(false);
  Type("la");
  EXPECT_EQ(name->text(), shown + "la");
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
  Type(Q("😀"));
  EXPECT_EQ(name->text(), shown + "la");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(),
            Q("「😀」はキャラクタファイルに保存できない文字のため、入力できません。"));
  QToolTip::hideText();
  PressTab();
  EXPECT_EQ(sheet.character.name, "Lei?la");
}

// A refresh that writes the record into an edit is no input: it shows no tooltip.
TEST_F(SheetInputTest, ARefreshShowsNoTooltip) {
  QToolTip::hideText();
  sheet.character.name = std::string(253, 'n');
  Click(Edit(sheet, sheet_controls::kName));
  sheet.RefreshSheet();
  EXPECT_FALSE(QToolTip::isVisible());

  // Nor does a refresh writing a text the edit refuses (a longer name from a file) into an edit
  // without the focus.
  Click(Edit(sheet, sheet_controls::kOrigin));
  QToolTip::hideText();
  sheet.character.name = std::string(300, 'n');
  sheet.RefreshSheet();
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
}

}  // namespace
