#pragma once
// Test seams of the platform: scripted answers for the file dialogs and message boxes. Once
// scripting is on, no such dialog appears on screen; one without an answer is reported as a
// failure and answered with cancel or No.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform_testing {

// Turns scripting on; `fail` receives each fault (an unscripted dialog, an unused answer).
void EnableScriptedDialogs(std::function<void(const std::string& fault)> fail);

// The next file dialog returns this path (IDOK), or cancels when there is none.
void ScriptFileDialog(std::optional<std::string> path);
// The next message box returns this answer (IDYES, IDNO, IDOK).
void ScriptMessageBox(int answer);
// The next message box is shown as the program shows it, for a test to look at and answer.
void ShowNextMessageBox();
// The same for the next file dialog.
void ShowNextFileDialog();

struct ShownMessageBox {
  std::string text;     // CP932
  std::string caption;  // CP932
  unsigned type;
};
// The message boxes answered since the last call, in order.
std::vector<ShownMessageBox> TakeShownMessageBoxes();

struct ShownFileDialog {
  bool open;
  unsigned flags;
  std::string folder;         // where it started, in the file system's bytes
  std::string fileName = {};  // the name it started with (CP932)
  std::string filter = {};    // as given to CFileDialog (CP932)
  std::string defaultExtension = {};
};
std::vector<ShownFileDialog> TakeShownFileDialogs();

// Forgets the folder of the last file chosen, so the next file dialog starts as the first one
// of a run does.
void ForgetFileDialogFolder();

// Reports every answer left unused and forgets all scripts.
void VerifyScriptsUsed();

}  // namespace platform_testing
