#include "ui/windows/clipboard.h"

#include "ui/platform/app.h"

void CopyTextToClipboard(const CDialog* owner, std::string_view text) {
  SetClipboardText(owner, text);
}

void CopyUnicodeTextToClipboard(const CDialog* owner, std::string_view utf8) {
  SetClipboardUnicodeText(owner, utf8);
}
