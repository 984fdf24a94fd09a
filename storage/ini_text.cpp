#include "storage/ini_text.h"

#include <cstddef>

#include "cp932/bytes.h"

namespace storage {
namespace {

constexpr unsigned char FoldAscii(unsigned char b) {
  return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

}  // namespace

std::uint32_t NameHash(std::string_view name) {
  // FNV-1a over the bytes, A-Z folded.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= FoldAscii(static_cast<unsigned char>(c));
    hash *= 16777619u;
  }
  return hash;
}

bool NamesDifferOnlyInCase(std::string_view a, std::string_view b, Encoding encoding) {
  std::size_t at = 0;
  while (at < a.size()) {
    // Walking a's characters walks b's too: equal bytes up to here split alike.
    const std::size_t length = encoding == Encoding::kCp932 ? cp932::CharLength(a, at) : 1;
    if (length == 1) {
      if (FoldAscii(static_cast<unsigned char>(a[at])) !=
          FoldAscii(static_cast<unsigned char>(b[at]))) {
        return false;
      }
    } else if (a[at] != b[at] || a[at + 1] != b[at + 1]) {
      return false;
    }
    at += length;
  }
  return true;
}

}  // namespace storage
