#pragma once
// The characters the online-room tests share, each with what the sheet and the combat window
// show for it, written out by hand.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/character.h"

namespace online_test {

struct Bar {
  int value;
  int max;
};

struct TestCharacter {
  const char* what;
  std::unique_ptr<CCharacter> character;
  std::optional<std::string> name;  // UTF-8; none: the piece has no name
  std::string memo;                 // UTF-8
  // The name, race and origin as a one-line field holds them (UTF-8): each run of control
  // characters one blank, no blanks at either end; empty for a text the character has not.
  std::array<std::string, 3> oneLineTexts;
  Bar life;
  Bar spirit;
  // The labels and values of the parameters, in order.
  std::vector<std::pair<std::string, std::string>> params;
  // The palette's last four lines: hit, damage, evasion, damage reduction.
  std::array<std::string, 4> combatLines;
};

// Character A with a Fighter's battle skill and personal data; a thief with negative numbers;
// character A without weapon and shield; a character fresh from Reset (critical 0); character
// A with texts that need escaping (quotes, backslashes, CR, a trail byte 0x5C, a broken byte)
// and a critical of 2.
std::vector<TestCharacter> TestCharacters();

}  // namespace online_test
