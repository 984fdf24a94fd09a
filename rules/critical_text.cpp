/*
 * Writes the sign that StartsWithSign detects; negative numbers already carry one.
 */
#include "rules/critical_text.h"

std::string FormatCritical(int value, bool absolute) {
  std::string text = std::to_string(value);
  if (!absolute && value >= 0) text.insert(text.begin(), '+');
  return text;
}
