/*
 * Feeds RollDice from a fixed list of results through a static callback, with the object passed
 * along as its context. The constructor installs the callback and the destructor clears it, so
 * scripts should not overlap: the end of one removes the source for both.
 */
#include "tests/dice/scripted_rolls.h"

#include <gtest/gtest.h>

#include "dice/roll_source.h"

namespace dice_testing {

ScriptedRolls::ScriptedRolls(std::initializer_list<int> results) : results_(results) {
  dice_seam::SetRollSource(&ScriptedRolls::Next, this);
}

ScriptedRolls::~ScriptedRolls() { dice_seam::SetRollSource(nullptr, nullptr); }

void ScriptedRolls::Add(std::initializer_list<int> results) {
  results_.insert(results_.end(), results);
}

void ScriptedRolls::Add(const std::vector<int>& results) {
  results_.insert(results_.end(), results.begin(), results.end());
}

int ScriptedRolls::Next(void* context, int count, int sides) {
  auto* self = static_cast<ScriptedRolls*>(context);
  // An overdrawn call leaves next_ at the end, so Remaining() cannot drop below 0 and wrap, and a
  // later Add() resumes with its first new result.
  if (self->next_ == self->results_.size()) {
    ++self->overdrawn_;
    ADD_FAILURE() << "RollDice(" << count << ", " << sides << ") called with all "
                  << self->results_.size() << " scripted rolls used";
    return 0;
  }
  return self->results_[self->next_++];
}

}  // namespace dice_testing
