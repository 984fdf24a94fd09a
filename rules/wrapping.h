#pragma once
// Sums and differences of user-typed numbers wrap around modulo 2^32, as on a 32-bit machine,
// instead of overflowing into undefined behaviour.

#include <cstdint>

static_assert(sizeof(int) == 4, "numbers are signed 32-bit integers");

constexpr int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrapSubtract(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

template <typename... Rest>
constexpr int WrapAdd(int a, int b, Rest... rest) {
  return WrapAdd(WrapAdd(a, b), rest...);
}
