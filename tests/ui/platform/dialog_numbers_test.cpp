// The dialog-unit arithmetic.

#include "ui/platform/qt/dialog_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogNumbers, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(platform_detail::MulDiv(162, 7, 4), 284);   // 283.5
  EXPECT_EQ(platform_detail::MulDiv(181, 13, 8), 294);  // 294.125
  EXPECT_EQ(platform_detail::MulDiv(12, 13, 8), 20);    // 19.5
  // -1.5 becomes -2, which tells rounding away from zero apart from rounding halves up; the latter
  // would give -1.
  EXPECT_EQ(platform_detail::MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(platform_detail::MulDiv(0, 7, 4), 0);
}

}  // namespace
