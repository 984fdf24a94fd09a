/*
 * Ties a window menu's two copy items to the texts they put on the clipboard: the same two
 * resource ids are appended, recognised and carried out, with the command masked before each
 * comparison.
 */
#include "ui/online_room_menu.h"

#include "cp932/literal.h"
#include "online/ccfolia_piece.h"
#include "online/chat_palette.h"
#include "ui/clipboard.h"
#include "ui/platform/dialog.h"
#include "ui/resources/resource_ids.h"

using namespace cp932::literals;

namespace {
// The four lowest bits of a window-menu command are the system's.
constexpr unsigned CommandOf(unsigned id) { return id & 0xFFF0; }
}  // namespace

void AppendOnlineRoomItems(CMenu& menu) {
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, IDM_COPY_CCFOLIA_PIECE, "ココフォリア用にコピー(&F)"_sj);
  menu.AppendMenu(MF_STRING, IDM_COPY_CHAT_PALETTE, "チャットパレットをコピー(&P)"_sj);
}

// The mask turns id + 3 back into id, so it still matches; an id with one of its four low bits set
// would match nothing.
bool IsOnlineRoomCommand(unsigned command) {
  return CommandOf(command) == IDM_COPY_CCFOLIA_PIECE ||
         CommandOf(command) == IDM_COPY_CHAT_PALETTE;
}

void RunOnlineRoomCommand(unsigned command, const CDialog& owner, const CCharacter& character) {
  if (CommandOf(command) == IDM_COPY_CCFOLIA_PIECE) {
    CopyUnicodeTextToClipboard(&owner, CcfoliaPiece(character));
  } else if (CommandOf(command) == IDM_COPY_CHAT_PALETTE) {
    CopyUnicodeTextToClipboard(&owner, ChatPalette(character));
  }
}
