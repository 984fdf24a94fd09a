/*
 * Reads a text as a signed decimal int, ASCII and fullwidth characters mixed freely. ReadSignedInt
 * trims blanks, takes at most one sign, then has TakeDigit eat digits off the front of the same
 * view; anything left over refuses the whole text.
 */
#include "ui/platform/dialog_numbers.h"

#include <climits>

namespace platform_detail {
namespace {

// Fullwidth forms as UTF-8: digits U+FF10..U+FF19 are EF BC 90..99, signs U+FF0B and U+FF0D.
bool TakeFullwidth(std::string_view& text, unsigned char low, unsigned char high, int* offset) {
  // A refusal leaves the view untouched, so the caller can go on with the same text.
  if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xEF ||
      static_cast<unsigned char>(text[1]) != 0xBC) {
    return false;
  }
  const auto last = static_cast<unsigned char>(text[2]);
  if (last < low || last > high) return false;
  *offset = last - low;
  text.remove_prefix(3);
  return true;
}

bool TakeDigit(std::string_view& text, int* digit) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    *digit = text[0] - '0';
    text.remove_prefix(1);
    return true;
  }
  return TakeFullwidth(text, 0x90, 0x99, digit);
}

// The fullwidth space is not among these, so a text holding one is refused.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> ReadSignedInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  int sign = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  } else if (TakeFullwidth(text, 0x8B, 0x8D, &sign)) {
    if (sign == 1) return std::nullopt;  // U+FF0C, the fullwidth comma, is no sign
    // Offsets count from 0x8B: 0 is plus, 2 (0x8D) is minus.
    negative = sign == 2;
  }
  long long value = 0;
  int digit = 0;
  int digits = 0;
  while (TakeDigit(text, &digit)) {
    value = value * 10 + digit;
    ++digits;
    // Checked at each digit, so a long run cannot overflow; 2147483648 passes here because with a
    // minus it is INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (digits == 0 || !text.empty()) return std::nullopt;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace platform_detail
