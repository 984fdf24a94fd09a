// The character sheet: focus order, commits on loss of focus, the reading rules, the refresh,
// the file dialogs, the quit question and the About box.

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "cp932/literal.h"
#include "tests/ui/ui_test_support.h"
#include "ui/platform/testing.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_sheet_dlg.h"

using namespace cp932::literals;
using namespace sheet_controls;
using namespace ui_test;

namespace {

using SheetTest = SheetUiTest;

// The record already has values, such as isMale being true, but the edits stay blank because
// nothing has written it to the controls. The name edit has the focus from the start, which is why
// other tests here call Type without clicking first.
TEST_F(SheetTest, OpensWithEmptyEditsAndNoRefresh) {
  EXPECT_EQ(FocusedId(sheet), kName);
  for (const int id : {kName, kFirstAbility + kDexterity, kFirstAbility + kSpirit, kOrigin, kAge,
                       kSex, kLifeDamage, kSpiritDamage, kExperience, kFirstSkillLevel + kFighter,
                       kFirstSkillLevel + kDarkPriest}) {
    EXPECT_EQ(Text(sheet, id), "") << id;
  }
  for (const int id : {kFirstBonus + kDexterity, kFirstBonus + kSpirit, kLifeResistance,
                       kSpiritResistance, kAdventurerLevel})
    EXPECT_EQ(Text(sheet, id), "0") << id;
  QComboBox* race = List(sheet, kRace);
  EXPECT_EQ(race->currentIndex(), -1);
  ASSERT_EQ(race->count(), 6);
  // The order matters beyond this test: others rely on index 2 being エルフ, 3 グラスランナー and 4
  // ハーフエルフ（人間）.
  const char* races[] = {"人間",
                         "ドワーフ",
                         "エルフ",
                         "グラスランナー",
                         "ハーフエルフ（人間）",
                         "ハーフエルフ（エルフ）"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(race->itemText(i), Q(races[i])) << i;
  EXPECT_EQ(Window(sheet)->windowTitle(), Q("Ostrelキャラクタ管理"));
  EXPECT_TRUE(sheet.character.isMale);
}

TEST_F(SheetTest, EnterAndTabWalkTheFocusOrderAndWrap) {
  // kName stands at both ends, so the last step checks the wrap from the cancel button back to the
  // name.
  const int order[] = {kName,
                       kFirstAbility + kDexterity,
                       kFirstAbility + kAgility,
                       kFirstAbility + kIntelligence,
                       kFirstAbility + kStrength,
                       kFirstAbility + kLife,
                       kFirstAbility + kSpirit,
                       kRace,
                       kOrigin,
                       kAge,
                       kSex,
                       kLifeDamage,
                       kSpiritDamage,
                       kExperience,
                       kFirstSkillLevel + kFighter,
                       kFirstSkillLevel + kThief,
                       kFirstSkillLevel + kRanger,
                       kFirstSkillLevel + kSage,
                       kFirstSkillLevel + kBard,
                       kFirstSkillLevel + kSorcerer,
                       kFirstSkillLevel + kShaman,
                       kFirstSkillLevel + kPriest,
                       kFirstSkillLevel + kDragonPriest,
                       kFirstSkillLevel + kDarkPriest,
                       kEquipment,
                       kRoll,
                       kCombat,
                       kLoad,
                       kSave,
                       IDCANCEL,
                       kName};
  for (const auto& [name, press] : {std::pair{"Enter", &PressEnter}, std::pair{"Tab", &PressTab}}) {
    SCOPED_TRACE(name);
    Click(Control(sheet, kName));
    // Starts at 1 because the click has already put the focus on order[0].
    for (std::size_t i = 1; i < std::size(order); ++i) {
      press();  // Enter on a push button moves on too, and never quits
      // An assertion, not an expectation: after one wrong stop the later comparisons would be out
      // of step as well.
      ASSERT_EQ(FocusedId(sheet), order[i]) << "after " << order[i - 1];
    }
  }
}

TEST_F(SheetTest, EnterCommitsTheNameAndMovesToDexterity) {
  Type("Leila");
  PressEnter();
  EXPECT_EQ(sheet.character.name, "Leila");
  EXPECT_EQ(FocusedId(sheet), kFirstAbility + kDexterity);

  ClickAndType(Edit(sheet, kExperience), "1200");
  PressEnter();
  EXPECT_EQ(sheet.character.experience, 1200);
  EXPECT_EQ(FocusedId(sheet), kFirstSkillLevel + kFighter);
}

// Names and origins keep their outer spaces, unlike numbers, where " 42 " is read as 42. The last
// click only moves the focus away, so that the origin is committed too.
TEST_F(SheetTest, TextsAreCommittedAsTheyStand) {
  ClickAndType(Edit(sheet, kName), Q("  レイラ "));
  ClickAndType(Edit(sheet, kOrigin), Q("傭兵"));
  Click(Control(sheet, kAge));
  EXPECT_EQ(sheet.character.name, Sjis("  レイラ "));
  EXPECT_EQ(sheet.character.origin, Sjis("傭兵"));
}

// Only the exact text 男 means male. Anything else, even 男 with a trailing space or an empty edit,
// stores female.
TEST_F(SheetTest, SexRule) {
  struct Case {
    const char* text;
    bool male;
  };
  const Case cases[] = {{"男", true}, {"男 ", false}, {"", false}, {"女", false}, {"male", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts from the opposite value, so a commit that stored nothing would fail the check.
    sheet.character.isMale = !c.male;
    ClickAndType(Edit(sheet, kSex), Q(c.text));
    Click(Control(sheet, kAge));  // leave the field
    EXPECT_EQ(sheet.character.isMale, c.male);
  }
}

// The record starts as male while the edit is blank. Merely passing through the edit commits its
// empty text, which is not 男, so the flag flips with no key typed.
TEST_F(SheetTest, LeavingTheEmptySexEditBeforeAnyRefreshMakesTheCharacterFemale) {
  Click(Control(sheet, kSex));
  Click(Control(sheet, kAge));
  EXPECT_FALSE(sheet.character.isMale);
  sheet.RefreshSheet();
  EXPECT_EQ(Text(sheet, kSex), Q("女"));
}

TEST_F(SheetTest, NumberEditWithLettersStoresZeroAndKeepsTheTextUntilTheNextRefresh) {
  // Written straight into the record without a refresh, so the 0 below has to come from the commit
  // of "abc".
  sheet.character.age = 18;
  ClickAndType(Edit(sheet, kAge), "abc");
  Click(Control(sheet, kSex));
  EXPECT_EQ(sheet.character.age, 0);
  // Leaving the age edit stores the number but does not rewrite the edit. The record and the
  // screen differ until something refreshes the sheet.
  EXPECT_EQ(Text(sheet, kAge), "abc");
  ClickAndType(Edit(sheet, kFirstAbility + kDexterity), "12");
  Click(Control(sheet, kFirstAbility + kAgility));  // an ability commit refreshes the sheet
  EXPECT_EQ(Text(sheet, kAge), "0");
}

TEST_F(SheetTest, SignedNumbersAreRead) {
  struct Case {
    const char* text;
    int value;
  };
  // Outer spaces, a sign and full-width digits are accepted, but the rest of the text must be a
  // number: "12abc" gives 0, not 12. A value outside int also gives 0, so 2147483647 is kept and
  // 2147483648 is not. The smallest int is written as a subtraction because 2147483648 does not
  // fit an int literal.
  const Case cases[] = {{"-3", -3},        {" 42 ", 42},
                        {"+7", 7},         {"１８", 18},
                        {"－２", -2},      {"2147483647", 2147483647},
                        {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
                        {"12abc", 0},      {"", 0},
                        {"-", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClickAndType(Edit(sheet, kLifeDamage), Q(c.text));
    Click(Control(sheet, kSpiritDamage));
    EXPECT_EQ(sheet.character.lifeDamage, c.value);
  }
}

// Each number edit of the sheet stores into its own field when it loses the focus, and into
// no other.
TEST_F(SheetTest, EachNumberEditStoresItsOwnField) {
  struct Case {
    int id;
    // A pointer to member lets one loop read a different field of the record for each row.
    int CCharacter::*field;
  };
  const Case cases[] = {
      {kAge, &CCharacter::age},
      {kLifeDamage, &CCharacter::lifeDamage},
      {kSpiritDamage, &CCharacter::spiritDamage},
      {kExperience, &CCharacter::experience},
  };
  // The rows store 11, 12, 13 and 14. Distinct values make a number that lands in the wrong field
  // visible.
  int value = 10;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    ClickAndType(Edit(sheet, k.id), QString::number(++value));
    Click(Control(sheet, kName));  // leave the field
    EXPECT_EQ(sheet.character.*k.field, value);
  }
  // Counts through the same values again once all the commits are done. The first loop cannot see
  // a later commit overwriting an earlier field; this pass can.
  value = 10;
  for (const Case& k : cases) EXPECT_EQ(sheet.character.*k.field, ++value) << k.id;
}

TEST_F(SheetTest, AbilityCommitRecalculatesAndRefreshesTheWholeSheet) {
  ClickAndType(Edit(sheet, kFirstAbility + kLife), "20");  // life
  // These two lines must follow the click into the life edit. That click takes the focus from the
  // name edit and commits its empty text, which would overwrite a name set earlier.
  sheet.character.name = Sjis("レイラ");
  sheet.character.skillLevels[0] = 3;
  PressEnter();
  EXPECT_EQ(sheet.character.abilities[4], 20);
  // An ability of 20 gives bonus 3, since 6 goes into 20 three times. With the fighter level of 3
  // as adventurer level, the life resistance is 3 + 3 = 6.
  EXPECT_EQ(Text(sheet, kFirstBonus + kLife), "3");  // bonus
  EXPECT_EQ(Text(sheet, kLifeResistance), "6");      // life resistance: bonus + adventurer level 3
  EXPECT_EQ(Text(sheet, kAdventurerLevel), "3");
  EXPECT_EQ(Text(sheet, kName), Q("レイラ"));  // every control rewritten from the record
  EXPECT_EQ(Text(sheet, kFirstSkillLevel + kFighter), "3");

  // A negative ability is stored and shown as typed, but its bonus is 0.
  ClickAndType(Edit(sheet, kFirstAbility + kDexterity), "-3");
  PressEnter();
  EXPECT_EQ(sheet.character.abilities[0], -3);
  EXPECT_EQ(Text(sheet, kFirstAbility + kDexterity), "-3");
  EXPECT_EQ(Text(sheet, kFirstBonus + kDexterity), "0");

  ClickAndType(Edit(sheet, kFirstSkillLevel + kBard), "5");  // Bard level
  PressEnter();
  // Fighter is still 3 and bard is now 5. The adventurer level is the higher of the two, not their
  // sum of 8. The spirit bonus is 0, so the spirit resistance equals the level.
  EXPECT_EQ(sheet.character.adventurerLevel, 5);
  EXPECT_EQ(Text(sheet, kAdventurerLevel), "5");
  EXPECT_EQ(Text(sheet, kSpiritResistance), "5");
}

// A refresh writes every ability, bonus and skill level of the record into its own control.
TEST_F(SheetTest, ARefreshShowsEachAbilityBonusAndSkillLevelInItsControl) {
  CCharacter& c = sheet.character;
  // No two abilities are equal, and neither are two skill levels, so a value shown in a
  // neighbour's control fails the test.
  c.abilities = {6, 12, 18, 24, 30, 36};  // bonuses 1 to 6
  c.skillLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The bonuses derive from the abilities, so they are worked out before the refresh writes them
  // to the sheet.
  c.Recalculate();
  sheet.RefreshSheet();
  for (int i = 0; i < kAbilityCount; ++i) {
    SCOPED_TRACE(testing::Message() << "ability " << i);
    EXPECT_EQ(Text(sheet, kFirstAbility + i), QString::number(6 * (i + 1)));
    EXPECT_EQ(Text(sheet, kFirstBonus + i), QString::number(i + 1));
  }
  for (int i = 0; i < kSkillCount; ++i) {
    EXPECT_EQ(Text(sheet, kFirstSkillLevel + i), QString::number(i + 1)) << "skill " << i;
  }
}

// A refresh selects an entry that begins with the record's race. ハーフエルフ begins entries 4 and 5,
// and the earlier one wins. エ begins only エルフ, entry 2.
TEST_F(SheetTest, RaceFollowsThePrefixRuleAndIsStoredAtTheListsNextLossOfFocus) {
  QComboBox* race = List(sheet, kRace);
  sheet.character.race = Sjis("ハーフエルフ");
  sheet.RefreshSheet();
  EXPECT_EQ(race->currentIndex(), 4);
  EXPECT_EQ(sheet.character.race, Sjis("ハーフエルフ"));  // a refresh commits nothing
  Click(race);                                            // opens its popup: no loss of focus
  EXPECT_TRUE(race->view()->isVisible());
  EXPECT_EQ(sheet.character.race, Sjis("ハーフエルフ"));
  race->hidePopup();
  Click(Control(sheet, kOrigin));
  // Leaving the list stores the full text of the selected entry, so the shorter name from the
  // record is replaced although the user picked nothing.
  EXPECT_EQ(sheet.character.race, Sjis("ハーフエルフ（人間）"));

  sheet.character.race = Sjis("ｴﾙﾌ");  // begins no entry: the choice stays
  sheet.RefreshSheet();
  EXPECT_EQ(race->currentIndex(), 4);
  sheet.character.race = Sjis("エ");
  sheet.RefreshSheet();
  EXPECT_EQ(race->currentIndex(), 2);
  // An empty race clears the choice. It counts as no race, not as a prefix of every entry, which
  // would have selected entry 0.
  sheet.character.race = "";
  sheet.RefreshSheet();
  EXPECT_EQ(race->currentIndex(), -1);
  // Passing through the list with nothing selected stores the empty text again and does not fall
  // back to a first entry.
  Click(race);
  race->hidePopup();
  Click(Control(sheet, kOrigin));
  EXPECT_EQ(sheet.character.race, "");
}

// The selection changes on the sheet at once, while the record keeps its empty race until Enter
// moves the focus on to the origin.
TEST_F(SheetTest, PickingARaceCommitsOnlyWhenTheListLosesTheFocus) {
  PickItem(List(sheet, kRace), 3);
  EXPECT_EQ(sheet.character.race, "");
  PressEnter();
  EXPECT_EQ(sheet.character.race, Sjis("グラスランナー"));
  EXPECT_EQ(FocusedId(sheet), kOrigin);
}

// The limits count bytes in code page 932, not characters: 253 for the name and 255 for the
// origin. Input that would pass the limit is dropped and the text before it stays.
TEST_F(SheetTest, EditsRefuseTextTheFileCannotKeep) {
  QLineEdit* name = Edit(sheet, kName);
  Type(QString(253, QLatin1Char('a')));
  Type("b");  // the 254th byte
  EXPECT_EQ(name->text().size(), 253);
  ClickAndType(name, QString(126, QChar(0x540D)) + "a");  // 126 double-byte 名 + 1 = 253 bytes
  Type(Q("名"));
  // 127 characters are 126 × 2 + 1 = 253 bytes, so the edit is full at half the character count of
  // the first case. Another 名 would need 255.
  EXPECT_EQ(name->text().size(), 127);

  QLineEdit* origin = Edit(sheet, kOrigin);
  ClickAndType(origin, QString(255, QLatin1Char('x')));
  Type("y");
  EXPECT_EQ(origin->text().size(), 255);

  for (const char* foreign : {"😀", "한", "Ω€"}) {
    SCOPED_TRACE(foreign);
    // ClickAndType replaces what the edit holds, so each pass starts from 傭兵 alone, even after the
    // 255 letters above.
    ClickAndType(origin, Q("傭兵"));
    Type(Q(foreign));
    EXPECT_EQ(origin->text(), Q("傭兵"));
  }
  ClickAndType(origin, Q("〜①髙"));  // in code page 932
  EXPECT_EQ(origin->text(), Q("〜①髙"));
  Click(Control(sheet, kAge));
  EXPECT_EQ(sheet.character.origin, Sjis("〜①髙"));
}

// The click on Save moves the focus, and that commits the name. Cancelling the dialog shows that
// the commit does not depend on a file being written.
TEST_F(SheetTest, AButtonPressCommitsTheFieldBeforeItsAction) {
  Type("Gord");
  platform_testing::ScriptFileDialog(std::nullopt);  // the save dialog, cancelled
  Click(Control(sheet, kSave));
  EXPECT_EQ(sheet.character.name, "Gord");
  ASSERT_EQ(platform_testing::TakeShownFileDialogs().size(), 1u);
}

TEST_F(SheetTest, CancelledFileDialogsChangeNothing) {
  ClickAndType(Edit(sheet, kAge), "30");
  // One answer is scripted for each dialog that the two clicks below open.
  platform_testing::ScriptFileDialog(std::nullopt);
  platform_testing::ScriptFileDialog(std::nullopt);
  Click(Control(sheet, kLoad));
  Click(Control(sheet, kSave));
  EXPECT_EQ(sheet.character.age, 30);
  EXPECT_EQ(Text(sheet, kAge), "30");  // no refresh either
  const auto shown = platform_testing::TakeShownFileDialogs();
  ASSERT_EQ(shown.size(), 2u);
  // The dialogs are listed in the order they were shown: Load's opens a file, Save's does not.
  // Both carry the same flags.
  EXPECT_TRUE(shown[0].open);
  EXPECT_FALSE(shown[1].open);
  for (const auto& d : shown) EXPECT_EQ(d.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
}

TEST_F(SheetTest, SavesAndLoadsThroughTheFileDialogs) {
  QTemporaryDir folder;
  const std::string path = folder.filePath("leila").toStdString();  // no extension is added
  Type("Leila");  // committed by the button press that follows
  ClickAndType(Edit(sheet, kFirstAbility + kStrength), "14");
  PickItem(List(sheet, kRace), 2);
  ClickAndType(Edit(sheet, kFirstSkillLevel + kFighter), "2");
  platform_testing::ScriptFileDialog(path);
  Click(Control(sheet, kSave));
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
  EXPECT_EQ(Text(sheet, kFirstBonus + kStrength), "2");  // the save refreshed the sheet

  // Empties the record and the controls, so every value checked after the load must come from the
  // file. The focus is on the Save button by now, so no edit is left to commit its old text into
  // the record.
  sheet.character.Reset();
  sheet.RefreshSheet();
  ASSERT_EQ(Text(sheet, kName), "");
  platform_testing::ScriptFileDialog(path);
  Click(Control(sheet, kLoad));
  EXPECT_EQ(sheet.character.name, "Leila");
  EXPECT_EQ(sheet.character.race, Sjis("エルフ"));
  // Index 3 is strength, the field typed as 14 above. Its bonus is 2, since 6 goes into 14 twice.
  EXPECT_EQ(sheet.character.abilities[3], 14);
  EXPECT_EQ(sheet.character.skillLevels[0], 2);
  EXPECT_EQ(Text(sheet, kName), "Leila");
  EXPECT_EQ(Text(sheet, kFirstBonus + kStrength), "2");
  EXPECT_EQ(List(sheet, kRace)->currentIndex(), 2);
  EXPECT_EQ(Text(sheet, kAdventurerLevel), "2");
}

TEST_F(SheetTest, AFailedSaveOrLoadIsReportedAndChangesNothing) {
  QTemporaryDir folder;
  // The folder "gone" is never created, so the file cannot be written.
  const std::string missing = folder.filePath("gone/leila.txt").toStdString();
  ClickAndType(Edit(sheet, kName), "Leila");
  platform_testing::ScriptFileDialog(missing);
  platform_testing::ScriptMessageBox(IDOK);
  Click(Control(sheet, kSave));
  auto shown = platform_testing::TakeShownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text,
            Sjis("「" + missing + "」に保存できませんでした。\n" +
                 "保存先のフォルダが見つかりません。\nキャラクタはまだ保存されていません。"));
  EXPECT_EQ(shown[0].type, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));

  // The folder itself is given as the file to load: the path exists but cannot be read as a file.
  const std::string notAFile = folder.path().toStdString();
  platform_testing::ScriptFileDialog(notAFile);
  platform_testing::ScriptMessageBox(IDOK);
  Click(Control(sheet, kLoad));
  shown = platform_testing::TakeShownMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  // Only the start of the message and the phrase searched for next are compared; the rest of its
  // text is left open.
  EXPECT_EQ(shown[0].text.substr(0, Sjis("「" + notAFile).size()), Sjis("「" + notAFile));
  EXPECT_NE(shown[0].text.find(Sjis("を読み込めませんでした。")), std::string::npos);
  EXPECT_EQ(sheet.character.name, "Leila");  // the character is as it was
}

TEST_F(SheetTest, TheWindowMenuHoldsTheAboutItemAfterASeparator) {
  QWidget* window = Window(sheet);
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(260, 250));
  QMenu* menu = nullptr;
  // Polls until the popup is active, because the menu need not be open yet when the click returns.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  }));
  const QList<QAction*> actions = menu->actions();
  qsizetype about = -1;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    if (actions[i]->text() == Q("ﾊﾞｰｼﾞｮﾝ情報 (&A)...")) about = i;
  }
  // Rejects both a missing item (-1) and one in first place (0), since the next line reads the
  // action before it.
  ASSERT_GE(about, 1);
  EXPECT_TRUE(actions[about - 1]->isSeparator());
  menu->close();
}

TEST_F(SheetTest, SystemCommandsSixteenToThirtyOneOpenTheAboutBox) {
  // The two values are the ends of the range: 16, and 16 | 15 = 31. The sheet has to ignore the
  // low four bits when it compares the command.
  for (const unsigned command : {IDM_ABOUTBOX, IDM_ABOUTBOX | 0xFu}) {  // low bits: the system's
    SCOPED_TRACE(command);
    bool shown = false;
    // Has to be set up before SendMessage, which does not return until the box closes. The
    // callback must therefore close the box itself. `shown` proves that it ran.
    WhenModalRuns([&] {
      QWidget* about = ModalWindow();
      ASSERT_NE(about, nullptr);
      shown = about->windowTitle() == Q("ﾊﾞｰｼﾞｮﾝ情報");
      Activate(about);
      PressEnter();  // OK
    });
    sheet.SendMessage(WM_SYSCOMMAND, command, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ModalWindow(), nullptr);
  }
}

TEST_F(SheetTest, TheAboutBoxShowsTitleVersionAndEndsWithEscToo) {
  QStringList texts;
  WhenModalRuns([&] {
    QWidget* about = ModalWindow();
    // The texts are copied while the box is open, as the labels may not outlive it.
    for (auto* label : about->findChildren<QLabel*>()) texts << label->text();
    Activate(about);
    PressEscape();
  });
  sheet.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  EXPECT_TRUE(texts.contains(Q("Ostrelキャラクタ管理")));
  EXPECT_TRUE(texts.contains("version2.0.0"));
}

TEST_F(SheetTest, OtherSystemCommandsKeepTheirPlatformMeaning) {
  sheet.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // The window system may apply the new state later, so the test waits for it instead of checking
  // once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Window(sheet)->isMinimized(); }));
}

// 最小化 of the window menu, chosen by its key, minimises the sheet and asks nothing.
TEST_F(SheetTest, TheWindowMenusMinimiseItemMinimisesTheSheet) {
  QWidget* window = Window(sheet);
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(260, 250));
  QMenu* menu = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  }));
  ASSERT_FALSE(menu->actions().isEmpty());
  EXPECT_EQ(menu->actions().front()->text(), Q("最小化(&N)"));
  // N is the mnemonic that &N gives the item, so the key chooses it without a click.
  QTest::keyClick(menu, Qt::Key_N);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }));
  // Qt still counts a minimised window as visible, so this tells it apart from a closed or hidden
  // one.
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(platform_testing::TakeShownMessageBoxes().empty());
}

// The second click on Roll must not add a window. Visible windows are counted by title, each
// comparison adding 0 or 1.
TEST_F(SheetTest, RollAndCombatOpenOneWindowEach) {
  Click(Control(sheet, kRoll));
  Click(Control(sheet, kRoll));
  Click(Control(sheet, kCombat));
  int roll = 0;
  int combat = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    roll += w->windowTitle() == Q("成功ロール");
    combat += w->windowTitle() == Q("武器戦闘");
  }
  EXPECT_EQ(roll, 1);
  EXPECT_EQ(combat, 1);
}

TEST_F(SheetTest, TheRollAndCombatWindowsOpenBesideTheSheetNotOverIt) {
  Window(sheet)->move(0, 0);  // leaves room on the test screen's right
  Click(Control(sheet, kRoll));
  QWidget* roll = QApplication::activeWindow();
  // The roll window took the activation when it opened, so the sheet gets it back before its next
  // button is clicked.
  Activate(sheet);
  Click(Control(sheet, kCombat));
  QWidget* combat = QApplication::activeWindow();
  // If no window had opened, the active one would still be the sheet, and the geometry checks
  // would compare it with itself.
  ASSERT_NE(roll, Window(sheet));
  ASSERT_NE(combat, roll);
  const QRect sheetFrame = Window(sheet)->frameGeometry();
  // right() is the last column inside the frame, so a window that starts directly beside the sheet
  // passes: a frame 500 wide at 0 ends at 499, and a left edge of 500 is greater.
  EXPECT_GT(roll->frameGeometry().left(), sheetFrame.right());
  EXPECT_EQ(roll->frameGeometry().top(), sheetFrame.top());
  EXPECT_FALSE(combat->frameGeometry().intersects(sheetFrame));
  EXPECT_FALSE(combat->frameGeometry().intersects(roll->frameGeometry()));
}

TEST_F(SheetTest, TheQuitQuestionsCaptionFitsItsTitleBar) {
  bool shown = false;
  WhenModalRuns([&] {
    auto* box = qobject_cast<QMessageBox*>(ModalWindow());
    ASSERT_NE(box, nullptr);
    shown = true;
    EXPECT_EQ(box->windowTitle(), Q("Ostrelキャラクタ管理"));
    // The window manager sets the caption in bold beside its icon and three boxes, which with
    // their padding take about eight lines of text high.
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // With a line height of 20, the box must be at least 160 pixels wider than its bold caption.
    EXPECT_GE(box->width(), metrics.horizontalAdvance(box->windowTitle()) + 8 * metrics.height());
    box->button(QMessageBox::No)->click();
  });
  // Has the real message box shown instead of a scripted answer, so the callback can measure it.
  // Clicking No there ends the box and keeps the sheet open.
  platform_testing::ShowNextMessageBox();
  PressEscape();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Window(sheet)->isVisible());
}

// The quit question, run modally as the program runs the sheet.
class QuitTest : public UiTest {};

// DoModal blocks until the sheet ends, so all input comes from the callback set up before it. The
// first question is answered No and the sheet stays; the second is answered Yes and DoModal
// returns.
TEST_F(QuitTest, NoKeepsTheSheetYesEndsItAfterTheChildWindows) {
  CCharacterSheetDlg sheet;
  app.mainWindow = &sheet;
  int result = 0;
  WhenModalRuns(
      [&] {
        Activate(sheet);
        Click(Control(sheet, kRoll));
        Click(Control(sheet, kCombat));
        // Opening the child windows moved the activation away, and Escape has to reach the sheet
        // to raise the question.
        Activate(sheet);
        platform_testing::ScriptMessageBox(IDNO);
        PressEscape();
        EXPECT_TRUE(Window(sheet)->isVisible());
        const auto asked = platform_testing::TakeShownMessageBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, Sjis("終了します。よろしいですか？"));
        EXPECT_EQ(asked[0].caption, Sjis("Ostrelキャラクタ管理"));
        EXPECT_EQ(asked[0].type, MB_YESNO);  // no icon, Yes the default

        platform_testing::ScriptMessageBox(IDYES);
        Click(Control(sheet, IDCANCEL));
      },
      &sheet);
  result = sheet.DoModal();
  // The result is the sheet's own cancel code, not the IDYES that answered the question.
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(sheet.HasWindow());
  // The roll and combat windows were still open when Yes was answered, so this checks that they
  // went with the sheet.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
  }
}

// Closing the window raises the same question as Escape and the cancel button, and Yes ends
// DoModal with the same result.
TEST_F(QuitTest, TheCloseBoxAsksToo) {
  CCharacterSheetDlg sheet;
  app.mainWindow = &sheet;
  WhenModalRuns(
      [&] {
        Activate(sheet);
        platform_testing::ScriptMessageBox(IDYES);
        Window(sheet)->close();
      },
      &sheet);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

}  // namespace
