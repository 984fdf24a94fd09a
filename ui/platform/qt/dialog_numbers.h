#pragma once
// The dialog-unit arithmetic.

namespace platform_detail {

// a * b / c rounded to the nearest integer, halves away from zero (c > 0).
constexpr int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace platform_detail
