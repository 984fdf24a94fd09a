#pragma once
// The chat palette of a character: one dice-bot command a line, each followed by a blank and a
// Japanese comment. The numbers are those the program's own rolls use (GetBaseValue and the
// combat totals), written out, so the palette works in any room or bot that reads commands.
// UTF-8.

#include <string>

class CCharacter;

// In this order: the success rolls that have a base value, then hit, damage, evasion and damage
// reduction. Lines are separated by "\n"; there is no line end after the last.
std::string ChatPalette(const CCharacter& character);
