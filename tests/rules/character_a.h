#pragma once
// Character A, the worked example of the rules, and its combat totals compared as one.

#include "rules/character.h"
#include "tests/support/characters.h"
#include "tests/support/totals.h"

using test_support::MakeCharacterA;
using test_support::Totals;
using test_support::TotalsOf;
