#pragma once
// Every roll of the program: dice drawn from the process-wide standard generator, seeded from
// the clock by the first roll, and the rating table that turns a power and a roll into points.

// The sum of `count` dice of `sides` sides; 0 when count is 0 or less (the first call seeds
// the generator whatever its arguments). A `sides` below 1 is outside the contract and gives 0.
int RollDice(int count, int sides);

// The rating for a power (0..50) and a two-dice roll (2..12): 0 for a roll of 2, -1 when
// either argument is out of range (checked before the roll of 2).
int LookUpRating(int power, int roll);
