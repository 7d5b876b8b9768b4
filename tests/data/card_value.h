#pragma once
// A value of the element card read back as a number, for the tests that
// compare the card with the reference tables.
#include <optional>
#include <string>

#include "core/fields.h"

namespace stk::datatest {

// The number at the start of a card value, the number of its decimals and
// what follows it ("(sublim.)"); nothing for "-". A mass number in brackets
// ("[97]") counts as the number.
struct CardValue {
  double value = 0;
  int decimals = 0;
  std::string rest;
  // Half a unit of the last digit shown: what the rounding alone explains.
  double Rounding() const;
};

std::optional<CardValue> ParseCardValue(std::string text);

inline double CardValue::Rounding() const {
  double r = 0.5;
  for (int i = 0; i < decimals; ++i) r /= 10;
  return r + 1e-9;
}

inline std::optional<CardValue> ParseCardValue(std::string text) {
  text = TrimRight(text);
  if (text == "-") return std::nullopt;
  if (!text.empty() && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::size_t used = 0;
  CardValue v;
  v.value = std::stod(text, &used);
  std::string number = text.substr(0, used);
  auto point = number.find('.');
  v.decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  v.rest = text.substr(used);
  return v;
}

}  // namespace stk::datatest
