#pragma once
// A character to and from an INI document in memory: the body of Load and Save without the file.

#include "rules/character.h"
#include "storage/ini_document.h"

namespace storage {

// Reset, every key with its default, Recalculate.
void ReadCharacter(const IniDocument& document, CCharacter& character);

// Sets the 110 keys in their order; the document keeps everything else.
void WriteCharacter(const CCharacter& character, IniDocument& document);

}  // namespace storage
