/*
 * Passes the text and its owner window straight to the platform's clipboard call.
 */
#include "ui/clipboard.h"

#include "ui/platform/app.h"

void CopyTextToClipboard(const CDialog* owner, std::string_view text) {
  SetClipboardText(owner, text);
}
