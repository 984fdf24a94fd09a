#pragma once
// The sheet's window-menu items that take the character elsewhere: into an online room (its
// CCFOLIA piece and its chat palette, copied as Unicode text in place of the clipboard's
// content; its Udonarium piece, saved as a zip) or into a file.

class CCharacter;
class CDialog;
class CMenu;

// Appends the items (after a separator).
void AppendExportItems(CMenu& menu);

// True for the window-menu commands of the items.
bool IsExportCommand(unsigned command);

// Runs the item of this command on the character; nothing for other commands. The caller commits
// the value being typed first.
void RunExportCommand(unsigned command, const CDialog& owner, const CCharacter& character);
