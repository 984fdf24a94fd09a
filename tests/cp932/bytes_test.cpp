#include "cp932/bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "cp932/literal.h"

using namespace cp932::literals;

namespace {

TEST(Cp932Bytes, CharLengthKnowsDoubleByteCharacters) {
  const std::string text =
      std::string("a"_sj) + std::string("ソ"_sj) + "\x83";  // ends in a lone lead
  EXPECT_EQ(cp932::CharLength(text, 0), 1u);
  EXPECT_EQ(cp932::CharLength(text, 1), 2u);        // 83 5C: the 5C is no backslash
  EXPECT_EQ(cp932::CharLength(text, 3), 1u);        // a lone lead byte is one byte of its own
  EXPECT_EQ(cp932::CharLength("\x83\x0D", 0), 1u);  // never swallows a line end
}

// The edges of the lead ranges 81-9F and E0-FC and of the trail range 40-FC without 7F.
TEST(Cp932Bytes, LeadAndTrailRangesEndWhereTheCodePageDoes) {
  struct Case {
    const char* bytes;
    std::size_t length;
  };
  const Case cases[] = {
      {"\x80\x40", 1}, {"\x81\x40", 2}, {"\x9F\x40", 2}, {"\xA0\x40", 1}, {"\xDF\x40", 1},
      {"\xE0\x40", 2}, {"\xFC\x40", 2}, {"\xFD\x40", 1}, {"\x81\x3F", 1}, {"\x81\x7E", 2},
      {"\x81\x7F", 1}, {"\x81\x80", 2}, {"\x81\xFC", 2}, {"\x81\xFD", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(cp932::CharLength(c.bytes, 0), c.length);
  }
}

TEST(Cp932Bytes, CutNeverSplitsACharacter) {
  const std::string text = std::string("ab"_sj) + std::string("ソゾ"_sj);  // 61 62 83 5C 83 5D
  struct Case {
    std::size_t max;
    std::size_t length;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 6}, {100, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    EXPECT_EQ(cp932::CutToLength(text, c.max).size(), c.length);
  }
}

}  // namespace
