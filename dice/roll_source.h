#pragma once
// The seam of the dice, for code that must decide the rolls itself (the tests' scripted rolls,
// the robustness runs' own generator): what RollDice draws from, and its seeded flag.

namespace dice_seam {

// While a source is set, RollDice returns source(context, count, sides) instead of drawing from
// the generator; the seeded flag still follows the real rules. A null source restores it.
using RollSource = int (*)(void* context, int count, int sides);
void SetRollSource(RollSource source, void* context);

// Whether the generator has been seeded, and a way to clear that, so that the next roll seeds
// again as the first roll of a process does.
bool IsSeeded();
void ForgetSeeding();

}  // namespace dice_seam
