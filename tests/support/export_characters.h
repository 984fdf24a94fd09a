#pragma once
// The characters every export of a character is tested on (the online room's piece, the printed
// sheet), each made by a function of its own so that a test can pair it with what it expects.

#include <memory>
#include <vector>

#include "rules/character.h"

namespace test_support {

// Character A with a Fighter's battle skill and personal data (レイラ, ドワーフ, 傭兵, 18, 女,
// 3 life points lost, 1200 experience points).
void MakeFighterA(CCharacter& c);

// ギル: negative modifiers, a negative score, damage beyond the score, a skill below 0 and the
// last skill of the order; a relative critical of +0 in weapon slot 2, armour slot 4.
void MakeThief(CCharacter& c);

// Character A, Fighter, with neither weapon nor shield in use, and no texts.
void MakeUnarmedA(CCharacter& c);

// Character A, Fighter, with texts that need escaping: quotes, backslashes, a CR, markup, a trail
// byte 0x5C (ソ), a lead byte with nothing after it, control characters; a critical total of 2.
void MakeEscapingTexts(CCharacter& c);

// Character A, Fighter, with markup in every text: ampersands, angle brackets and quotes.
void MakeMarkupTexts(CCharacter& c);

// The ends of the 32-bit range in every number, so that the totals wrap and the powers of the
// rating table lie outside 0..50.
void MakeExtremeNumbers(CCharacter& c);

// Every slot filled, every text long: names of 50 full-width characters and more.
void MakeLongTexts(CCharacter& c);

struct ExportCharacter {
  const char* what;
  std::unique_ptr<CCharacter> character;
};

// All of the above, and a character fresh from Reset (never recalculated: critical 0).
std::vector<ExportCharacter> ExportCharacters();

}  // namespace test_support
