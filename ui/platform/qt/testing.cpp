/*
 * Keeps one process-wide script of dialog answers, which a test fills and the platform's dialog
 * code uses up. File dialogs and message boxes have separate queues, answered first in, first out,
 * so a test scripts its answers in the order the dialogs will appear. What was asked is recorded
 * beside the answers until a test takes the record or VerifyScriptsUsed clears it.
 */
#include "ui/platform/testing.h"

#include <deque>
#include <utility>

#include "ui/platform/qt/scripted_dialogs.h"

namespace {

struct Scripts {
  bool enabled = false;
  bool showNextMessageBox = false;
  bool showNextFileDialog = false;
  std::function<void(const std::string&)> fail;
  // An entry without a value is a scripted cancel, while an empty queue means nothing was
  // scripted. AnswerFileDialog returns nullopt for both, but reports a fault only for the second.
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<int> messageAnswers;
  std::vector<platform_testing::ShownMessageBox> shownMessageBoxes;
  std::vector<platform_testing::ShownFileDialog> shownFileDialogs;
};

Scripts& TheScripts() {
  static Scripts scripts;
  return scripts;
}

void Fail(const std::string& fault) {
  if (TheScripts().fail) TheScripts().fail(fault);
}

}  // namespace

namespace platform_testing {

void EnableScriptedDialogs(std::function<void(const std::string& fault)> fail) {
  TheScripts().enabled = true;
  TheScripts().fail = std::move(fail);
}

void ScriptFileDialog(std::optional<std::string> path) {
  TheScripts().fileAnswers.push_back(std::move(path));
}

void ScriptMessageBox(int answer) { TheScripts().messageAnswers.push_back(answer); }

void ShowNextMessageBox() { TheScripts().showNextMessageBox = true; }

void ShowNextFileDialog() { TheScripts().showNextFileDialog = true; }

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
  return std::exchange(TheScripts().shownMessageBoxes, {});
}

std::vector<ShownFileDialog> TakeShownFileDialogs() {
  return std::exchange(TheScripts().shownFileDialogs, {});
}

void VerifyScriptsUsed() {
  Scripts& s = TheScripts();
  if (!s.fileAnswers.empty()) {
    Fail(std::to_string(s.fileAnswers.size()) + " scripted file dialog answer(s) left unused");
  }
  if (!s.messageAnswers.empty()) {
    Fail(std::to_string(s.messageAnswers.size()) + " scripted message box answer(s) left unused");
  }
  // Leftovers go after they are reported, so they cannot answer a later test's dialogs: two unused
  // message answers give one fault naming 2, then vanish. The enabled flag and the fail handler
  // stay as they are.
  s.showNextMessageBox = false;
  s.showNextFileDialog = false;
  s.fileAnswers.clear();
  s.messageAnswers.clear();
  s.shownMessageBoxes.clear();
  s.shownFileDialogs.clear();
}

}  // namespace platform_testing

namespace platform_detail {

bool ScriptedDialogsEnabled() { return TheScripts().enabled; }

bool TakeOnScreenMessageBox() { return std::exchange(TheScripts().showNextMessageBox, false); }

bool TakeOnScreenFileDialog() { return std::exchange(TheScripts().showNextFileDialog, false); }

int AnswerMessageBox(std::string_view text, std::string_view caption, unsigned type, int fallback) {
  Scripts& s = TheScripts();
  // Recorded before the queue is checked, so a box without a scripted answer still appears in
  // TakeShownMessageBoxes.
  s.shownMessageBoxes.push_back({std::string(text), std::string(caption), type});
  if (s.messageAnswers.empty()) {
    Fail("a message box appeared without a scripted answer");
    return fallback;
  }
  const int answer = s.messageAnswers.front();
  s.messageAnswers.pop_front();
  return answer;
}

std::optional<std::string> AnswerFileDialog(platform_testing::ShownFileDialog shown) {
  Scripts& s = TheScripts();
  // Copied out first, because the fault text below needs it after shown has been moved into the
  // record.
  const bool open = shown.open;
  s.shownFileDialogs.push_back(std::move(shown));
  if (s.fileAnswers.empty()) {
    Fail(std::string("a file dialog (") + (open ? "open" : "save") +
         ") appeared without a scripted answer");
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(s.fileAnswers.front());
  s.fileAnswers.pop_front();
  return answer;
}

}  // namespace platform_detail
