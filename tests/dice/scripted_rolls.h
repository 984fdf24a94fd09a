#pragma once
// Scripted rolls for tests: RollDice returns given results in order instead of drawing.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace dice_testing {

// While alive, each RollDice call returns the next scripted result, whatever its arguments (the
// seeded flag still follows the real rules). A call past the end of the script fails the running
// test with a message that says so, and returns 0.
class ScriptedRolls {
 public:
  ScriptedRolls(std::initializer_list<int> results);
  ~ScriptedRolls();
  ScriptedRolls(const ScriptedRolls&) = delete;
  ScriptedRolls& operator=(const ScriptedRolls&) = delete;

  // Appends results to the script.
  void Add(std::initializer_list<int> results);
  void Add(const std::vector<int>& results);
  std::size_t Remaining() const { return results_.size() - next_; }
  int Overdrawn() const { return overdrawn_; }

 private:
  static int Next(void* context, int count, int sides);

  std::vector<int> results_;
  std::size_t next_ = 0;
  int overdrawn_ = 0;
};

}  // namespace dice_testing
