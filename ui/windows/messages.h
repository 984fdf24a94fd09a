#pragma once
// The messages the modeless windows post to the sheet when they are cancelled. The sheet then
// destroys the window and keeps the object for the next opening.

#include "ui/platform/types.h"

inline constexpr unsigned UM_COMBAT_CLOSED = WM_USER + 5;  // 1029
inline constexpr unsigned UM_ROLL_CLOSED = WM_USER + 6;    // 1030
