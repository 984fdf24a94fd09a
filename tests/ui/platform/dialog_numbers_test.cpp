// How the dialogs read numbers from text, and the dialog-unit arithmetic.

#include "ui/platform/dialog_numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DialogNumbers, ReadSignedInt) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"18", 18},
      {"-3", -3},
      {"+4", 4},
      {"  12\t", 12},
      {"１８", 18},
      {"－５", -5},
      {"＋５", 5},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"，1", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform_detail::ReadSignedInt(c.text), c.value);
  }
}

TEST(DialogNumbers, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(platform_detail::MulDiv(162, 7, 4), 284);   // 283.5
  EXPECT_EQ(platform_detail::MulDiv(181, 13, 8), 294);  // 294.125
  EXPECT_EQ(platform_detail::MulDiv(12, 13, 8), 20);    // 19.5
  EXPECT_EQ(platform_detail::MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(platform_detail::MulDiv(0, 7, 4), 0);
}

}  // namespace
