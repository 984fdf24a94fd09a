#pragma once
// How a dialog reads a signed number from a control's text, and the dialog-unit arithmetic.

#include <optional>
#include <string_view>

namespace platform_detail {

// The text (UTF-8) as a signed decimal number: blanks around it, an optional sign, digits
// (ASCII or fullwidth, as a Japanese input method types them) and nothing else; nothing when
// the text holds no such number or one beyond 32 bits.
std::optional<int> ReadSignedInt(std::string_view utf8);

// a * b / c rounded to the nearest integer, halves away from zero (c > 0).
constexpr int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace platform_detail
