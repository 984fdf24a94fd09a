#pragma once
// The platform's side of the scripted-dialog test seam.

#include <optional>
#include <string>
#include <string_view>

#include "ui/platform/testing.h"

namespace platform_detail {

bool ScriptedDialogsEnabled();
// Whether a test asked to see the next message box on screen; asks once.
bool TakeOnScreenMessageBox();
// The same for the next file dialog.
bool TakeOnScreenFileDialog();
// The scripted answer of the next message box, or `fallback` after reporting the fault.
int AnswerMessageBox(std::string_view text, std::string_view caption, unsigned type, int fallback);
// The scripted path of the next file dialog; nothing for a cancel or an unscripted dialog.
std::optional<std::string> AnswerFileDialog(platform_testing::ShownFileDialog shown);

}  // namespace platform_detail
