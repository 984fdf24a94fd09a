#pragma once
// Compile-time code page 932 text: "名前"_sj is a std::string_view of the CP932 bytes of the
// UTF-8 literal (96 BC 91 4F), so CP932 constants stay readable where they are used. A character
// that code page 932 cannot hold, or malformed UTF-8, fails the build.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cp932 {
namespace detail {

struct Mapping {
  std::uint16_t unicode;
  std::uint16_t code;  // below 0x100: one byte; otherwise lead byte << 8 | trail byte
};

inline constexpr Mapping kMappings[] = {
#include "cp932/cp932_table.inc"
};

// The CP932 code of a non-ASCII BMP character, or 0 when code page 932 has none.
constexpr std::uint16_t Lookup(char32_t c) {
  std::size_t low = 0;
  std::size_t high = std::size(kMappings);
  while (low < high) {
    std::size_t middle = (low + high) / 2;
    if (kMappings[middle].unicode < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < std::size(kMappings) && kMappings[low].unicode == c ? kMappings[low].code : 0;
}

void NotInCodePage932();  // never defined: calling it in a constant expression fails the build

// Calls sink(byte) for each CP932 byte of the UTF-8 text.
template <std::size_t N, typename Sink>
constexpr void Encode(const char (&utf8)[N], Sink sink) {
  std::size_t i = 0;
  const std::size_t length = N - 1;  // the literal's terminating zero is not text
  while (i < length) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    std::size_t extra = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F;
      extra = 2;
    } else {
      NotInCodePage932();  // four-byte sequences lie outside the BMP; stray bytes are malformed
    }
    if (i + extra >= length) NotInCodePage932();  // a sequence cut off by the end of the text
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) NotInCodePage932();
      c = c << 6 | (next & 0x3F);
    }
    i += extra + 1;
    if (c < 0x80) {
      sink(static_cast<char>(c));
      continue;
    }
    const std::uint16_t code = Lookup(c);
    if (code == 0) NotInCodePage932();
    if (code >= 0x100) sink(static_cast<char>(code >> 8));
    sink(static_cast<char>(code & 0xFF));
  }
}

template <char... Utf8>
constexpr std::size_t EncodedSize() {
  constexpr char text[] = {Utf8..., '\0'};
  std::size_t size = 0;
  Encode(text, [&size](char) { ++size; });
  return size;
}

template <std::size_t N>
struct Bytes {
  char data[N + 1]{};  // zero-terminated, so .data() also serves C interfaces
};

template <char... Utf8>
constexpr Bytes<EncodedSize<Utf8...>()> EncodeAll() {
  constexpr char text[] = {Utf8..., '\0'};
  Bytes<EncodedSize<Utf8...>()> bytes{};
  std::size_t at = 0;
  Encode(text, [&](char b) { bytes.data[at++] = b; });
  return bytes;
}

// One static array per distinct literal, so the views below never dangle.
template <char... Utf8>
inline constexpr auto kEncoded = EncodeAll<Utf8...>();

}  // namespace detail

namespace literals {

// The literal's characters arrive as a template parameter pack (a GNU extension that GCC and
// Clang share). The standard form, a class-type template parameter, makes Clang 14 crash when
// it prints a diagnostic about such a view.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <typename Char, Char... Utf8>
consteval std::string_view operator""_sj() {
  static_assert(sizeof(Char) == 1, "a CP932 literal is written as a narrow UTF-8 literal");
  return {detail::kEncoded<static_cast<char>(Utf8)...>.data,
          detail::EncodedSize<static_cast<char>(Utf8)...>()};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#else
#pragma GCC diagnostic pop
#endif

}  // namespace literals
}  // namespace cp932
