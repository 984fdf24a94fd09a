#pragma once
// The characters that tests and tools share.

#include "rules/character.h"

namespace test_support {

// Character A, the worked example of the rules: scores 15 14 9 18 20 7; Fighter 3, Thief 2,
// Ranger 1, Sage 1; weapon, shield and armour in slot 0; a magic attack of 1. Recalculated.
void MakeCharacterA(CCharacter& c, int battleSkill);

// Two complete characters: every stored field set, and each field of the first different from
// the same field of the second, so that any mixture of their files shows. The second has the
// longer texts, so its file is the larger one and a cut of it is never the first. Recalculated.
void MakeFilledCharacterOne(CCharacter& c);
void MakeFilledCharacterTwo(CCharacter& c);

}  // namespace test_support
