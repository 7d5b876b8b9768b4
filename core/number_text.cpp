#include "core/number_text.h"

#include "core/plain_double.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace stk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// The digits after "&", "&H", "&B", "&O" or "&Q" at text[i].
double ParseBased(std::string_view text, std::size_t i) {
  int base = 8;
  if (i < text.size()) {
    char c = text[i];
    if (c == 'H' || c == 'h') base = 16, ++i;
    else if (c == 'B' || c == 'b') base = 2, ++i;
    else if (c == 'O' || c == 'o' || c == 'Q' || c == 'q') base = 8, ++i;
  }
  double value = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i) value = value * base + DigitValue(text[i]);
  return value;
}

}  // namespace

std::string FormatNumber(float value, int digits) {
  if (value == 0) return " 0";
  std::string out = value < 0 ? "-" : " ";
  if (std::isnan(value)) return out + "NaN";
  if (std::isinf(value)) return out + "Inf";
  digits = std::clamp(digits, 1, 17);

  // Every digit of the float's exact value (none has more than 112), then
  // rounded once to the wanted digits, a half upwards as on paper; printf's
  // own rounding would send an exact half to the even digit.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(value)));
  std::string exact(1, buf[0]);
  const char* e = buf + 2;  // after the first digit and the point
  while (IsDigit(*e)) exact += *e++;
  int exponent = std::atoi(e + 1);  // after the "e"
  std::string mantissa = exact.substr(0, digits);
  if (exact[digits] >= '5') {
    int i = digits - 1;
    for (; i >= 0 && mantissa[i] == '9'; --i) mantissa[i] = '0';
    if (i >= 0) {
      ++mantissa[i];
    } else {
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exponent;
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  const int k = static_cast<int>(mantissa.size());
  const int p = exponent + 1;  // digits in front of the decimal point
  if (p > digits || k - p > digits) {
    out += mantissa[0];
    if (k > 1) out += "." + mantissa.substr(1);
    out += p - 1 < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(p - 1));
  } else if (p >= k) {
    out += mantissa + std::string(p - k, '0');
  } else if (p > 0) {
    out += mantissa.substr(0, p) + "." + mantissa.substr(p);
  } else {
    out += "." + std::string(-p, '0') + mantissa;
  }
  return out;
}

double ParseNumber(const std::string& textIn) {
  std::string_view text = textIn;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  if (i < text.size() && text[i] == '&') return ParseBased(text, i + 1);

  // Gather the number in the plain form from_chars reads (no locale).
  std::string clean;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool anyDigit = false;
  while (i < text.size() && IsDigit(text[i])) clean += text[i++], anyDigit = true;
  if (i < text.size() && text[i] == '.') {
    clean += text[i++];
    while (i < text.size() && IsDigit(text[i])) clean += text[i++], anyDigit = true;
  }
  if (!anyDigit) return 0;
  // The decimal exponent of the first significant digit, which says whether
  // a number beyond the double range is too large or too small.
  long magnitude = 0;
  {
    const std::size_t point = std::min(clean.find('.'), clean.size());
    const std::size_t first = clean.find_first_of("123456789");
    if (first != std::string::npos)
      magnitude = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    bool negativeExp = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExp = text[j] == '-';
      exp += text[j++];
    }
    bool expDigits = false;
    long expValue = 0;
    while (j < text.size() && IsDigit(text[j])) {
      expValue = std::min(expValue * 10 + (text[j] - '0'), 1000000L);
      exp += text[j++], expDigits = true;
    }
    if (expDigits) {
      clean += exp;
      magnitude += negativeExp ? -expValue : expValue;
    }
  }
  if (clean.front() == '.') clean.insert(clean.begin(), '0');
  if (clean.back() == '.') clean.pop_back();

  PlainDouble read = ReadPlainDouble(clean);
  double value = read.outOfRange ? (magnitude < 0 ? 0.0 : HUGE_VAL) : read.value;
  return negative ? -value : value;
}

bool IsNumberText(const std::string& textIn) {
  std::string_view t = textIn;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i - start;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

}  // namespace stk
