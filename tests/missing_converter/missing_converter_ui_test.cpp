// The program without the CP932 converter: it says so at start, and the sheet's 保存 and 読込
// refuse with the reason, writing and reading nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cp932/literal.h"
#include "tests/support/scratch_folder.h"
#include "ui/platform/qt/testing_qt.h"
#include "ui/platform/testing.h"
#include "ui/resources/resource_ids.h"
#include "ui/windows/character_app.h"

using namespace cp932::literals;

namespace {

// Dereferences the application's current main window, so it may be called only while that window
// exists. The ASSERT on a missing control ends this function but not the test that called it.
// Events are processed before returning, so that what the click posted has run before the next
// step.
void ClickControl(int id) {
  QWidget* button = platform_testing::ControlWidget(*AfxGetApp()->mainWindow, id);
  ASSERT_NE(button, nullptr) << id;
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  QApplication::processEvents();
}

TEST(MissingConverterUi, TheProgramSaysSoAtStartAndRefusesToLoadOrSave) {
  const test_support::ScratchFolder folder("missing_converter_ui");
  const std::string saved = folder.PathOf("new.ini");
  const std::string kept = folder.PathOf("kept.ini");
  const std::string keptBytes = "[General]\r\nx=1\r\n";
  std::ofstream(kept, std::ios::binary) << keptBytes;

  CCharacterApp app;
  platform_testing::ScriptMessageBox(IDOK);  // the message at start
  // The expectations below need the clicks done by the time InitInstance returns, so they wait in
  // a zero timer that fires once an event loop runs. Each dialog answer is scripted before the
  // click that needs it, and EndDialog comes last to let InitInstance return.
  QTimer::singleShot(0, [&] {
    platform_testing::ScriptFileDialog(saved);
    platform_testing::ScriptMessageBox(IDOK);
    ClickControl(sheet_controls::kSave);
    platform_testing::ScriptFileDialog(kept);
    platform_testing::ScriptMessageBox(IDOK);
    ClickControl(sheet_controls::kLoad);
    AfxGetApp()->mainWindow->EndDialog(IDCANCEL);
  });
  EXPECT_FALSE(app.InitInstance());

  const std::string reason =
      std::string("このシステムには文字コードCP932（シフトJIS）の変換機能がありません。"_sj);
  const auto shown = platform_testing::TakeShownMessageBoxes();
  // One message at start, one for the save, one for the load. The count is asserted because the
  // texts are then taken by index.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text,
            reason + "\n" + std::string("キャラクタファイルの読み込みと保存はできません。"_sj));
  EXPECT_EQ(shown[1].text, std::string("「"_sj) + saved +
                               std::string("」に保存できませんでした。\n"_sj) + reason +
                               std::string("\nキャラクタはまだ保存されていません。"_sj));
  EXPECT_EQ(shown[2].text,
            std::string("「"_sj) + kept + std::string("」を読み込めませんでした。\n"_sj) + reason);
  EXPECT_FALSE(std::filesystem::exists(saved));
  std::ostringstream now;
  now << std::ifstream(kept, std::ios::binary).rdbuf();
  EXPECT_EQ(now.str(), keptBytes);
  platform_testing::VerifyScriptsUsed();
}

}  // namespace

int main(int argc, char** argv) {
  // QApplication reads this variable when it is constructed, so it must be set before that. A
  // value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  platform_testing::SetUpApplication();
  platform_testing::EnableScriptedDialogs([](const std::string& fault) { ADD_FAILURE() << fault; });
  return RUN_ALL_TESTS();
}
