#pragma once
// Byte-level rules of code page 932 text: which bytes start a double-byte character, and cuts
// that never split one.

#include <cstddef>
#include <string_view>

namespace cp932 {

constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Length of the character that starts at `at`: 2 for a lead byte followed by a trail byte, else 1
// (a lone lead byte counts as one byte of its own, so no following byte is ever swallowed).
constexpr std::size_t CharLength(std::string_view text, std::size_t at) {
  if (at + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[at])) &&
      IsTrailByte(static_cast<unsigned char>(text[at + 1]))) {
    return 2;
  }
  return 1;
}

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
constexpr std::string_view CutToLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + CharLength(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace cp932
