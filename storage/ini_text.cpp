#include "storage/ini_text.h"

#include <cstddef>
#include <cstring>

#include "cp932/bytes.h"

namespace storage {
namespace {

constexpr unsigned char FoldAscii(unsigned char b) {
  return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101u;

std::uint64_t Load64(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

std::uint64_t Load32(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The `count` (< 8) bytes at p in one word, zeros above, from fixed-size loads that may overlap:
// a load of varying size through memory would stall on the store before it.
std::uint64_t LoadTail(const char* p, std::size_t count) {
  if (count >= 4) return Load32(p) | Load32(p + count - 4) << (8 * (count - 4));
  if (count == 0) return 0;
  const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return byte(0) | byte(count / 2) << (8 * (count / 2)) | byte(count - 1) << (8 * (count - 1));
}

// Each byte A-Z of the word with 0x20 added, all eight at once.
std::uint64_t FoldCapitals(std::uint64_t word) {
  const std::uint64_t low = word & (0x7F * kEachByte);
  const std::uint64_t atLeastA = low + (0x80 - 'A') * kEachByte;    // high bit: low >= 'A'
  const std::uint64_t aboveZ = low + (0x80 - 'Z' - 1) * kEachByte;  // high bit: low > 'Z'
  const std::uint64_t capital = atLeastA & ~aboveZ & ~word & (0x80 * kEachByte);
  return word | capital >> 2;
}

}  // namespace

std::uint32_t NameHash(std::string_view name) {
  // The length and the first and last eight bytes: cheap, and enough for names that differ.
  const std::size_t size = name.size();
  const char* p = name.data();
  const std::uint64_t head = size >= 8 ? Load64(p) : LoadTail(p, size);
  const std::uint64_t tail = size >= 8 ? Load64(p + size - 8) : 0;
  std::uint64_t hash = (size * 0x9E3779B97F4A7C15u) ^ FoldCapitals(head);
  hash = (hash * 0xBF58476D1CE4E5B9u) ^ FoldCapitals(tail);
  hash *= 0x94D049BB133111EBu;
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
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
