#pragma once
// The text forms of a weapon's critical value, shared by the equipment window and the
// character file.

#include <string>
#include <string_view>

// The leading decimal number of a text as the C library's atoi reads it: leading blanks, one
// optional sign, then digits up to the first other character; 0 when there are none. A number
// beyond the 32-bit range gives INT_MAX or INT_MIN, as the Windows C library's atoi does.
int LeadingInt(std::string_view text);

// True when the text starts with a sign, which makes the critical value relative.
constexpr bool StartsWithSign(std::string_view text) {
  return !text.empty() && (text.front() == '+' || text.front() == '-');
}

// "%d" when absolute or negative, "+%d" when relative and not negative: absolute 9 is "9",
// relative 2 "+2", relative 0 "+0", relative -1 "-1".
std::string FormatCritical(int value, bool absolute);
