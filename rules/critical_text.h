#pragma once
// The text forms of a weapon's critical value, shared by the equipment window and the
// character file.

#include <string>
#include <string_view>

// True when the text starts with a sign, which makes the critical value relative.
constexpr bool StartsWithSign(std::string_view text) {
  return !text.empty() && (text.front() == '+' || text.front() == '-');
}

// "%d" when absolute or negative, "+%d" when relative and not negative: absolute 9 is "9",
// relative 2 "+2", relative 0 "+0", relative -1 "-1".
std::string FormatCritical(int value, bool absolute);
