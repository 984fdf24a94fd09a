#pragma once
// Lexical rules of INI text shared by the reader and the writer: blanks (those of the Windows
// profile functions), quotes, and names compared without ASCII letter case. Every function is
// safe on any bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numbers/integer_readers.h"

namespace storage {

// How the bytes of a document are to be split into characters.
enum class Encoding {
  kCp932,  // double-byte characters: a trail byte is never a character of its own
  kUtf8,   // a file that began with a byte-order mark; ASCII bytes are always characters
};

constexpr std::string_view TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && numbers::IsCSpaceOrCtrlZ(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && numbers::IsCSpaceOrCtrlZ(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The text without one matching pair of '"' or '\'' around all of it; *quoted tells whether a
// pair was removed. Neither quote is ever a CP932 trail byte, so the last byte is a character.
constexpr std::string_view StripQuotes(std::string_view text, bool* quoted) {
  const bool pair = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                    text.back() == text.front();
  if (quoted != nullptr) *quoted = pair;
  return pair ? text.substr(1, text.size() - 2) : text;
}

// For names of equal size that are not byte for byte equal.
bool NamesDifferOnlyInCase(std::string_view a, std::string_view b, Encoding encoding);

// Section and key names match without regard to the case of ASCII letters that are characters of
// their own; a CP932 trail byte is never folded.
inline bool NamesEqual(std::string_view a, std::string_view b, Encoding encoding) {
  // The usual case first: the file spells the name as the program does.
  return a.size() == b.size() && (a == b || NamesDifferOnlyInCase(a, b, encoding));
}

// A hash on which names that NamesEqual matches agree, in either encoding: it folds every byte
// A-Z, trail bytes too, and leaves telling such names apart to NamesEqual.
std::uint32_t NameHash(std::string_view name);

}  // namespace storage
