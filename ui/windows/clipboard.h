#pragma once
// Puts one result text (CP932) on the system clipboard in place of what it held; the owner is
// the window whose button made the roll. Failures are ignored: the roll is shown all the same.

#include <string_view>

class CDialog;

void CopyTextToClipboard(const CDialog* owner, std::string_view text);

// The same for a UTF-8 text made for other programs (the online room's piece and palette).
void CopyUnicodeTextToClipboard(const CDialog* owner, std::string_view utf8);
