/*
 * Plays a list of prepared results in place of the dice, registering the object as the source's
 * context for its lifetime.
 */
#include "dice/dice_testing.h"

namespace dice_testing {

ScriptedRolls::ScriptedRolls(std::initializer_list<int> results) : results_(results) {
  dice_detail::SetRollSource(&ScriptedRolls::Next, this);
}

ScriptedRolls::~ScriptedRolls() { dice_detail::SetRollSource(nullptr, nullptr); }

void ScriptedRolls::Add(std::initializer_list<int> results) {
  results_.insert(results_.end(), results);
}

int ScriptedRolls::Next(void* context, int /*count*/, int /*sides*/) {
  auto* self = static_cast<ScriptedRolls*>(context);
  // The position stops at the end of the list, so Remaining() cannot drop below zero.
  if (self->next_ == self->results_.size()) {
    ++self->overdrawn_;
    return 0;
  }
  return self->results_[self->next_++];
}

}  // namespace dice_testing
