#pragma once
// Test seam of the dice: scripted rolls, and a look at the seeded flag.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace dice_testing {

// While alive, each RollDice call returns the next scripted result instead of drawing from the
// generator (the seeded flag still follows the real rules). A call past the end returns 0 and
// counts as an overdraw.
class ScriptedRolls {
 public:
  ScriptedRolls(std::initializer_list<int> results);
  ~ScriptedRolls();
  ScriptedRolls(const ScriptedRolls&) = delete;
  ScriptedRolls& operator=(const ScriptedRolls&) = delete;

  // Appends results to the script.
  void Add(std::initializer_list<int> results);
  std::size_t Remaining() const { return results_.size() - next_; }
  int Overdrawn() const { return overdrawn_; }

 private:
  static int Next(void* context, int count, int sides);

  std::vector<int> results_;
  std::size_t next_ = 0;
  int overdrawn_ = 0;
};

bool IsSeeded();
// Clears the seeded flag, so the next roll seeds again as the first roll of a process would.
void ForgetSeeding();

}  // namespace dice_testing

namespace dice_detail {
// Replaces the generator for RollDice; a null function restores it.
using RollSource = int (*)(void* context, int count, int sides);
void SetRollSource(RollSource source, void* context);
}  // namespace dice_detail
