#pragma once
// The character as a piece for a CCFOLIA room: the JSON text {"kind":"character","data":{...}}
// that the room takes from the clipboard. UTF-8.

#include <string>

class CCharacter;

// name (left out when empty), memo, status 生命力 and 精神力, params, and the chat palette as
// commands. Fields the character has no value for are left out, so the room's defaults apply.
std::string CcfoliaPiece(const CCharacter& character);
