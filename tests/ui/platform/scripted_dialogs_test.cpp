// The scripted-dialog seam itself: answers are used in order, and an unscripted dialog or an
// unused answer is a fault, the dialog answered with No or cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/platform/form_dialog.h"
#include "ui/platform/app.h"
#include "ui/platform/testing.h"

namespace form {
namespace {

// Tests the scripted dialogs by catching their faults in a list instead of letting them fail the
// test. Each test queues answers or leaves them out, opens message boxes and file dialogs, then
// compares the results, the records of what was shown and the collected faults. The fault handler
// is global and refers to the fixture, so it is installed before each test and replaced after it.
class ScriptedDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    platform_testing::EnableScriptedDialogs(
        [this](const std::string& fault) { faults.push_back(fault); });
  }
  void TearDown() override {
    // Drops answers still queued, so that none reaches the next test, while the collecting handler
    // is in place.
    platform_testing::VerifyScriptsUsed();
    // The handler from SetUp holds `this` and must not outlive the fixture; the new one turns
    // faults into test failures again.
    platform_testing::EnableScriptedDialogs(
        [](const std::string& fault) { ADD_FAILURE() << fault; });
  }

  CWinApp app;
  std::vector<std::string> faults;
};

TEST_F(ScriptedDialogsTest, AnswersAreUsedInOrder) {
  platform_testing::ScriptMessageBox(IDYES);
  platform_testing::ScriptMessageBox(IDNO);
  platform_testing::ScriptFileDialog("/some/file");
  // No path stands for a cancelled dialog.
  platform_testing::ScriptFileDialog(std::nullopt);
  EXPECT_EQ(AfxMessageBox("First?", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("Second?", MB_YESNO), IDNO);
  CFileDialog save(false);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/some/file");
  CFileDialog open(true, OFN_HIDEREADONLY);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_EQ(open.GetPathName(), "");

  const auto boxes = platform_testing::TakeShownMessageBoxes();
  // Stops here on a wrong count, as the next lines index the list.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Second?");
  EXPECT_EQ(boxes[1].caption, "Platform test");
  const auto files = platform_testing::TakeShownFileDialogs();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_FALSE(files[0].open);
  // The save dialog was made without flags, so these are the defaults; the open dialog below
  // passed its own.
  EXPECT_EQ(files[0].flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(files[1].open);
  EXPECT_EQ(files[1].flags, OFN_HIDEREADONLY);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(ScriptedDialogsTest, AnUnscriptedDialogIsAFaultAnsweredWithNoOrCancel) {
  EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO), IDNO);
  // With OK as its only button, a box can be answered with nothing else, but the missing script
  // still counts as a fault.
  EXPECT_EQ(AfxMessageBox("Done.", MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(AfxMessageBox("Go on?", MB_OKCANCEL), IDCANCEL);
  // Cancel is preferred to No where the box offers both.
  EXPECT_EQ(AfxMessageBox("Keep it?", MB_YESNOCANCEL), IDCANCEL);
  CFileDialog open(true);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  // Four boxes and one file dialog, one fault each.
  EXPECT_EQ(faults.size(), 5u);
  EXPECT_EQ(platform_testing::TakeShownMessageBoxes().size(), 4u);
}

TEST_F(ScriptedDialogsTest, AnUnusedAnswerIsAFault) {
  platform_testing::ScriptMessageBox(IDOK);
  platform_testing::ScriptFileDialog(std::nullopt);
  platform_testing::VerifyScriptsUsed();
  // One fault for each answer left over, whichever kind of dialog it was for.
  EXPECT_EQ(faults.size(), 2u);
  faults.clear();
  platform_testing::VerifyScriptsUsed();  // the scripts are forgotten
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace form
