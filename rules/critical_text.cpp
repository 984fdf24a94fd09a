#include "rules/critical_text.h"

#include <climits>

int LeadingInt(std::string_view text) {
  std::size_t at = 0;
  // The C locale's blanks: space, \t, \n, \v, \f, \r.
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  long long value = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > limit) {
      value = limit;  // saturated; the remaining digits change nothing
    }
  }
  return static_cast<int>(negative ? -value : value);
}

std::string FormatCritical(int value, bool absolute) {
  std::string text = std::to_string(value);
  if (!absolute && value >= 0) text.insert(text.begin(), '+');
  return text;
}
