/*
 * Rolls dice with the standard library's generator and turns a power and a two-dice roll into
 * points by table lookup. The two steps share no state: a caller passes the sum from one to the
 * other. Rolling depends on process-wide variables, a seeded flag and a replaceable source with
 * its context, which the dice_seam functions read and change. They are plain variables without a
 * lock, so rolls and source changes belong on one thread.
 */
#include "dice/dice.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "dice/roll_source.h"

namespace {

constexpr int kMinPower = 0;
constexpr int kMaxPower = 50;
constexpr int kMinRoll = 2;
constexpr int kMaxRoll = 12;
constexpr int kFirstColumnRoll = 3;  // there is no column for a roll of 2

using RatingRow = std::array<int, 10>;  // rolls 3..12

// Row = power 0..50, column = roll - 3.
constexpr std::array<RatingRow, 51> kRatingTable = {{
    {0, 0, 0, 1, 2, 2, 3, 3, 4, 4},         // 0
    {0, 0, 0, 1, 2, 3, 3, 3, 4, 4},         // 1
    {0, 0, 0, 1, 2, 3, 4, 4, 4, 4},         // 2
    {0, 0, 1, 1, 2, 3, 4, 4, 4, 5},         // 3
    {0, 0, 1, 2, 2, 3, 4, 4, 5, 5},         // 4
    {0, 1, 1, 2, 2, 3, 4, 5, 5, 5},         // 5
    {0, 1, 1, 2, 3, 3, 4, 5, 5, 5},         // 6
    {0, 1, 1, 2, 3, 4, 4, 5, 5, 6},         // 7
    {0, 1, 2, 2, 3, 4, 4, 5, 6, 6},         // 8
    {0, 1, 2, 3, 3, 4, 4, 5, 6, 7},         // 9
    {1, 1, 2, 3, 3, 4, 5, 5, 6, 7},         // 10
    {1, 2, 2, 3, 3, 4, 5, 6, 6, 7},         // 11
    {1, 2, 2, 3, 4, 4, 5, 6, 6, 7},         // 12
    {1, 2, 3, 3, 4, 4, 5, 6, 7, 7},         // 13
    {1, 2, 3, 4, 4, 4, 5, 6, 7, 8},         // 14
    {1, 2, 3, 4, 4, 5, 5, 6, 7, 8},         // 15
    {1, 2, 3, 4, 4, 5, 6, 7, 7, 8},         // 16
    {1, 2, 3, 4, 5, 5, 6, 7, 7, 8},         // 17
    {1, 2, 3, 4, 5, 6, 6, 7, 7, 8},         // 18
    {1, 2, 3, 4, 5, 6, 7, 7, 8, 9},         // 19
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},        // 20
    {1, 2, 3, 4, 6, 6, 7, 8, 9, 10},        // 21
    {1, 2, 3, 5, 6, 6, 7, 8, 9, 10},        // 22
    {2, 2, 3, 5, 6, 7, 7, 8, 9, 10},        // 23
    {2, 3, 4, 5, 6, 7, 7, 8, 9, 10},        // 24
    {2, 3, 4, 5, 6, 7, 8, 8, 9, 10},        // 25
    {2, 3, 4, 5, 6, 8, 8, 9, 9, 10},        // 26
    {2, 3, 4, 6, 6, 8, 8, 9, 9, 10},        // 27
    {2, 3, 4, 6, 6, 8, 9, 9, 10, 10},       // 28
    {2, 3, 4, 6, 7, 8, 9, 9, 10, 10},       // 29
    {2, 4, 4, 6, 7, 8, 9, 10, 10, 10},      // 30
    {2, 4, 5, 6, 7, 8, 9, 10, 10, 11},      // 31
    {3, 4, 5, 6, 7, 8, 10, 10, 10, 11},     // 32
    {3, 4, 5, 6, 8, 8, 10, 10, 10, 11},     // 33
    {3, 4, 5, 6, 8, 9, 10, 10, 11, 11},     // 34
    {3, 4, 5, 7, 8, 9, 10, 10, 11, 12},     // 35
    {3, 5, 5, 7, 8, 9, 10, 11, 11, 12},     // 36
    {3, 5, 6, 7, 8, 9, 10, 11, 12, 12},     // 37
    {3, 5, 6, 7, 8, 10, 10, 11, 12, 13},    // 38
    {4, 5, 6, 7, 8, 10, 11, 11, 12, 13},    // 39
    {4, 5, 6, 7, 9, 10, 11, 11, 12, 13},    // 40
    {4, 6, 6, 7, 9, 10, 11, 12, 12, 13},    // 41
    {4, 6, 7, 7, 9, 10, 11, 12, 13, 13},    // 42
    {4, 6, 7, 8, 9, 10, 11, 12, 13, 14},    // 43
    {4, 6, 7, 8, 10, 10, 11, 12, 13, 14},   // 44
    {4, 6, 7, 9, 10, 10, 11, 12, 13, 14},   // 45
    {4, 6, 7, 9, 10, 10, 12, 13, 13, 14},   // 46
    {4, 6, 7, 9, 10, 11, 12, 13, 13, 15},   // 47
    {4, 6, 7, 9, 10, 12, 12, 13, 13, 15},   // 48
    {4, 6, 7, 10, 10, 12, 12, 13, 14, 15},  // 49
    {4, 6, 8, 10, 10, 12, 12, 13, 15, 15},  // 50
}};

// The shape every rating table keeps: entries 0..15, rows and columns never decreasing, row
// sums growing strictly from 19 at power 0 to 105 at power 50.
constexpr bool HasRatingTableShape(const std::array<RatingRow, 51>& table) {
  // Row sums add up across the columns: power 0 gives 0+0+0+1+2+2+3+3+4+4 = 19.
  std::array<int, 51> sums{};
  for (std::size_t power = 0; power < table.size(); ++power) {
    for (std::size_t column = 0; column < table[power].size(); ++column) {
      const int entry = table[power][column];
      if (entry < 0 || entry > 15) return false;
      if (column > 0 && entry < table[power][column - 1]) return false;
      if (power > 0 && entry < table[power - 1][column]) return false;
      sums[power] += entry;
    }
    // Two equal neighbouring rows would pass the entry checks above; only the strict growth of the
    // sums rejects them.
    if (power > 0 && sums[power] <= sums[power - 1]) return false;
  }
  return sums.front() == 19 && sums.back() == 105;
}
// Checked while compiling, so a table edit that breaks the order, the entry range or the end sums
// fails the build.
static_assert(HasRatingTableShape(kRatingTable));

bool seeded = false;
dice_seam::RollSource rollSource = nullptr;
void* rollSourceContext = nullptr;

}  // namespace

int RollDice(int count, int sides) {
  // Seeding comes before the source check, so a replaced source still leaves the flag set.
  if (!seeded) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    seeded = true;
  }
  // The source receives the arguments unchecked, even a count or sides below 1.
  if (rollSource != nullptr) return rollSource(rollSourceContext, count, sides);
  // Keeps the remainder below from dividing by zero.
  if (sides < 1) return 0;
  std::uint32_t sum = 0;  // wraps instead of overflowing for absurd counts
  for (int i = 0; i < count; ++i) {
    // The remainder is 0..sides-1, hence the 1 added: a draw of 17 with six sides gives 17 % 6 + 1
    // = 6.
    sum += static_cast<std::uint32_t>(std::rand() % sides + 1);
  }
  return static_cast<int>(sum);
}

// Power 20 with a roll of 7 reads row 20, column 7 - 3 = 4, and gives 5.
int LookUpRating(int power, int roll) {
  if (roll < kMinRoll || roll > kMaxRoll) return -1;
  if (power < kMinPower || power > kMaxPower) return -1;
  // Must return before the lookup: 2 - 3 is -1, which as an unsigned index would lie far outside
  // the row.
  if (roll == kMinRoll) return 0;
  return kRatingTable[static_cast<std::size_t>(power)]
                     [static_cast<std::size_t>(roll - kFirstColumnRoll)];
}

namespace dice_seam {

// Only the pointer is kept, so the context must outlive its use as the source.
void SetRollSource(RollSource source, void* context) {
  rollSource = source;
  rollSourceContext = context;
}

bool IsSeeded() { return seeded; }

// The generator itself keeps its state until the next RollDice reseeds it; two seedings within the
// same clock second start the same sequence.
void ForgetSeeding() { seeded = false; }

}  // namespace dice_seam
