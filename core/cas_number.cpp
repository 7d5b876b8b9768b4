#include "core/cas_number.h"

#include <string>

namespace stk {
namespace {

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

bool IsCasNumber(std::string_view text) {
  auto first = text.find('-');
  if (first == std::string_view::npos || first < 2 || first > 7) return false;
  auto second = first + 3;
  if (text.size() != second + 2 || text[second] != '-') return false;
  std::string_view head = text.substr(0, first), middle = text.substr(first + 1, 2);
  char check = text[second + 1];
  if (!AllDigits(head) || !AllDigits(middle) || check < '0' || check > '9') return false;
  std::string digits = std::string(head) + std::string(middle);
  int sum = 0, place = 1;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) sum += (*it - '0') * place++;
  return sum % 10 == check - '0';
}

}  // namespace stk
