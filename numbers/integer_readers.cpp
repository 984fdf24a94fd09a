/*
 * Reads an int from text under three policies for numbers that do not fit: clamp to the nearest
 * limit, wrap modulo 2^32, or give nothing. The two leading readers stop at the first character
 * that is not an ASCII digit and give 0 when there is none. The strict reader needs the whole text
 * to be a number and also takes fullwidth digits and signs. Its helpers shorten the view only on a
 * match, so a failed attempt leaves the text intact for the next test.
 */
#include "numbers/integer_readers.h"

#include <climits>
#include <cstddef>
#include <cstdint>

namespace numbers {
namespace {

// Fullwidth forms as UTF-8: digits U+FF10..U+FF19 are EF BC 90..99, signs U+FF0B and U+FF0D.
bool TakeFullwidth(std::string_view& text, unsigned char low, unsigned char high, int* offset) {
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

// One optional '+' or '-' at `at`, stepped over; true for '-'.
bool TakeAsciiSign(std::string_view text, std::size_t& at) {
  if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return false;
  return text[at++] == '-';
}

}  // namespace

int ReadLeadingIntSaturating(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsCSpace(static_cast<unsigned char>(text[at]))) ++at;
  const bool negative = TakeAsciiSign(text, at);
  long long value = 0;
  // The negative limit is 2147483648, one more than INT_MAX, so it needs the wider type.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Clamping at every digit also keeps the next multiplication within long long, however long
    // the number is.
    if (value > limit) {
      value = limit;  // saturated; the remaining digits change nothing
    }
  }
  return static_cast<int>(negative ? -value : value);
}

// Skips no leading space, so " 5" gives 0; "4294967297" wraps to 1.
int ReadLeadingIntWrapping(std::string_view text) {
  std::size_t at = 0;
  const bool negative = TakeAsciiSign(text, at);
  std::uint32_t value = 0;  // unsigned arithmetic wraps without undefined behaviour
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    ++at;
  }
  if (negative) value = 0u - value;
  return static_cast<int>(value);  // modulo 2^32 since C++20
}

std::optional<int> ReadWholeIntOrNothing(std::string_view text) {
  while (!text.empty() && IsSpaceOrTab(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpaceOrTab(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  bool negative = false;
  int sign = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  } else if (TakeFullwidth(text, 0x8B, 0x8D, &sign)) {
    // The accepted range 8B..8D gives offset 0 for plus, 1 for the comma and 2 for minus.
    if (sign == 1) return std::nullopt;  // U+FF0C, the fullwidth comma, is no sign
    negative = sign == 2;
  }
  long long value = 0;
  int digit = 0;
  int digits = 0;
  while (TakeDigit(text, &digit)) {
    value = value * 10 + digit;
    ++digits;
    // Lets 2147483648 through because it is valid after a minus; the final range check refuses it
    // without one.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  // Counting digits tells "0" from a text with none, such as "-".
  if (digits == 0 || !text.empty()) return std::nullopt;
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace numbers
