#pragma once
// The three ways the program reads an integer from text, each named by its rule, and the sets of
// blanks they skip. Standard library only, for every library that reads numbers.
//
//   text            Saturating (atoi)   Wrapping (profile file)   WholeOrNothing (dialog edit)
//   "2147483648"    INT_MAX             INT_MIN                   nothing
//   " 12"           12                  0                         12
//   "12abc"         12                  12                        nothing
//   "１２"           0                   0                         12

#include <optional>
#include <string_view>

namespace numbers {

// The C locale's white space (isspace): space and the controls 09 to 0D.
constexpr bool IsCSpace(unsigned char b) { return b == ' ' || (b >= 0x09 && b <= 0x0D); }

// The C locale's white space and Ctrl-Z (1A): the blanks of the Windows profile functions. None of
// them is ever a CP932 trail byte.
constexpr bool IsCSpaceOrCtrlZ(unsigned char b) { return IsCSpace(b) || b == 0x1A; }

// Space and tab only.
constexpr bool IsSpaceOrTab(unsigned char b) { return b == ' ' || b == '\t'; }

// As the C library's atoi: C white space skipped, one optional sign, then ASCII digits up to the
// first other character; 0 when there are none. Beyond the 32-bit range it gives INT_MAX or
// INT_MIN, as the Windows C library's atoi does.
int ReadLeadingIntSaturating(std::string_view text);

// As GetPrivateProfileInt on a value whose blanks are already gone: one optional sign and the
// leading ASCII digits, anything after them ignored, 0 when no digit follows the sign; wraps
// modulo 2^32 like a 32-bit machine ("2147483648" is INT_MIN). Skips no blank.
int ReadLeadingIntWrapping(std::string_view text);

// A signed decimal number that is the whole text (UTF-8): spaces and tabs around it, one optional
// sign and digits, either ASCII or fullwidth (＋－０-９, as a Japanese input method types them),
// and nothing else; nothing when the text is no such number or one beyond 32 bits.
std::optional<int> ReadWholeIntOrNothing(std::string_view utf8);

}  // namespace numbers
