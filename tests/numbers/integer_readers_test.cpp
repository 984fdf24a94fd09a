// The three integer readers side by side: the same texts through each, showing where the rules
// part.

#include "numbers/integer_readers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr std::optional<int> kNothing = std::nullopt;

TEST(IntegerReaders, EachReadsTheSameTextsByItsOwnRule) {
  struct Case {
    std::string text;
    int saturating;                     // atoi: the weapon's critical value
    int wrapping;                       // the profile file's integers
    std::optional<int> wholeOrNothing;  // a dialog's edit
  };
  const Case cases[] = {
      {"0", 0, 0, 0},
      {"18", 18, 18, 18},
      {"9", 9, 9, 9},
      {"-3", -3, -3, -3},
      {"+5", 5, 5, 5},
      {"0012", 12, 12, 12},
      {"", 0, 0, kNothing},
      {"-", 0, 0, kNothing},
      {"+", 0, 0, kNothing},
      {"abc", 0, 0, kNothing},
      {"12abc", 12, 12, kNothing},
      {"3abc", 3, 3, kNothing},
      {"1 2", 1, 1, kNothing},
      {"- 5", 0, 0, kNothing},
      {"++1", 0, 0, kNothing},
      {"--1", 0, 0, kNothing},
      {"0x10", 0, 0, kNothing},
      // Blanks: atoi skips C white space before; the profile reader gets trimmed text and skips
      // none; an edit allows spaces and tabs around the number.
      {" 12", 12, 0, 12},
      {"\t-7x", -7, 0, kNothing},
      {"  12\t", 12, 0, 12},
      {"\n5", 5, 0, kNothing},
      {"\x1A"
       "5",
       0, 0, kNothing},
      {"12 ", 12, 12, 12},
      {"\n\v\f\r 5", 5, 0, kNothing},  // the C locale's blanks, \t to \r and the space
      {"\b5", 0, 0, kNothing},
      {"\x0e"
       "5",
       0, 0, kNothing},
      {std::string(60, '0') + "123", 123, 123, 123},  // leading zeros never overflow
      // The 32-bit range: saturated, wrapped, refused.
      {"2147483647", INT_MAX, INT_MAX, INT_MAX},
      {"-2147483648", INT_MIN, INT_MIN, INT_MIN},
      {"2147483648", INT_MAX, INT_MIN, kNothing},
      {"-2147483649", INT_MIN, INT_MAX, kNothing},
      {"4294967297", INT_MAX, 1, kNothing},
      {"99999999999999999999", INT_MAX, 1661992959, kNothing},
      {"-99999999999999999999999", INT_MIN, 159383553, kNothing},
      // Fullwidth digits and signs are numbers to an edit only.
      {"１２", 0, 0, 12},
      {"１８", 0, 0, 18},
      {"－５", 0, 0, -5},
      {"＋５", 0, 0, 5},
      {"1２", 1, 1, 12},
      {"，1", 0, 0, kNothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(numbers::ReadLeadingIntSaturating(c.text), c.saturating);
    EXPECT_EQ(numbers::ReadLeadingIntWrapping(c.text), c.wrapping);
    EXPECT_EQ(numbers::ReadWholeIntOrNothing(c.text), c.wholeOrNothing);
  }
}

TEST(IntegerReaders, EachSetOfBlanks) {
  struct Case {
    unsigned char byte;
    bool cSpace;
    bool cSpaceOrCtrlZ;
    bool spaceOrTab;
  };
  const Case cases[] = {
      {' ', true, true, true},     {'\t', true, true, true},    {'\n', true, true, false},
      {'\v', true, true, false},   {'\f', true, true, false},   {'\r', true, true, false},
      {0x1A, false, true, false},  {0x08, false, false, false}, {0x0E, false, false, false},
      {0x00, false, false, false}, {0x1B, false, false, false}, {0x81, false, false, false},
      {0xA0, false, false, false}, {'0', false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(numbers::IsCSpace(c.byte), c.cSpace);
    EXPECT_EQ(numbers::IsCSpaceOrCtrlZ(c.byte), c.cSpaceOrCtrlZ);
    EXPECT_EQ(numbers::IsSpaceOrTab(c.byte), c.spaceOrTab);
  }
}

}  // namespace
