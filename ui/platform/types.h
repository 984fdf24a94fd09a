#pragma once
// The platform's message, command and style constants, with the values the windows rely on.

#include <cstdint>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Command ids and message-box answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Messages a dialog handles itself.
inline constexpr unsigned WM_NEXTDLGCTL = 0x0028;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_USER = 0x0400;  // first message number of the program's own

// System commands of the window menu.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
// A window-menu command without its four lowest bits, which the system uses for itself.
constexpr unsigned SystemCommandOf(unsigned id) { return id & 0xFFF0; }

// Message-box styles.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_TYPEMASK = 0x000F;  // the buttons' part of a style
inline constexpr unsigned MB_ICONMASK = 0x00F0;  // the icon's part

// Window-menu item flags.
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

// File-dialog options.
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr unsigned OFN_HIDEREADONLY = 0x0004;
