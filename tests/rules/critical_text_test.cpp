// The text forms of a weapon's critical value.

#include "rules/critical_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(CriticalText, LeadingIntReadsAsAtoiDoes) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"9", 9},
      {"+2", 2},
      {"-1", -1},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"abc", 0},
      {"3abc", 3},
      {" +2", 2},
      {"\t-7x", -7},
      {"\n\v\f\r 5", 5},  // the C locale's blanks, \t to \r and the space
      {"\b5", 0},
      {"\x0e"
       "5",
       0},
      {"- 5", 0},
      {"0012", 12},
      {"++1", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
      {"１", 0},  // fullwidth digits are no digits to atoi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LeadingInt(c.text), c.value);
  }
  EXPECT_EQ(LeadingInt(std::string(60, '0') + "123"), 123);  // leading zeros never saturate
}

TEST(CriticalText, FormatsAbsoluteAndRelativeValues) {
  struct Case {
    int value;
    bool absolute;
    const char* text;
  };
  const Case cases[] = {{9, true, "9"},
                        {2, false, "+2"},
                        {0, false, "+0"},
                        {-1, false, "-1"},
                        {0, true, "0"},
                        {-3, true, "-3"},
                        {INT_MIN, false, "-2147483648"},
                        {INT_MAX, false, "+2147483647"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatCritical(c.value, c.absolute), c.text);
  }
  EXPECT_TRUE(StartsWithSign("+0"));
  EXPECT_TRUE(StartsWithSign("-"));
  EXPECT_FALSE(StartsWithSign(" +2"));
  EXPECT_FALSE(StartsWithSign(""));
}

}  // namespace
