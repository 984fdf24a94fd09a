#pragma once
// Two complete characters for the robustness tools: every stored field set, and each field of A
// different from the same field of B, so that any mixture of their files shows.

#include "rules/character.h"

namespace robustness {

void MakeCharacterA(CCharacter& c);
void MakeCharacterB(CCharacter& c);

}  // namespace robustness
