#pragma once
// The sheet's window-menu items that hand the character to an online room: its CCFOLIA piece,
// and its chat palette alone. Both copy Unicode text, replacing the clipboard's content.

class CCharacter;
class CDialog;
class CMenu;

// Appends the two items (after a separator).
void AppendOnlineRoomItems(CMenu& menu);

// True for the window-menu commands of the two items.
bool IsOnlineRoomCommand(unsigned command);

// Copies what the item of this command makes of the character; nothing for other commands.
void RunOnlineRoomCommand(unsigned command, const CDialog& owner, const CCharacter& character);
