// The text forms of a weapon's critical value.

#include "rules/critical_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Checks that a relative critical value is written with its sign, even as "+0", and an absolute
// one as a plain number. StartsWithSign looks at the first character alone, so a leading space or
// an empty text counts as unsigned. An absolute -3 still starts with a sign.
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
