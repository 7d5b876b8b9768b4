#include "inventory/field_text.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/cp437.h"
#include "core/number_text.h"

namespace stk::inventory {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Digits from pos on, at most maxDigits of them; -1 when there are none.
int ReadDigits(std::string_view s, std::size_t& pos, int maxDigits) {
  int value = 0, n = 0;
  while (pos < s.size() && IsDigit(s[pos]) && n < maxDigits) {
    value = value * 10 + (s[pos] - '0');
    ++pos;
    ++n;
  }
  return n == 0 ? -1 : value;
}

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<std::string> IsoDateOf(std::string_view german) {
  std::string_view s = Trim(german);
  std::size_t pos = 0;
  int day = ReadDigits(s, pos, 2);
  if (day < 0 || pos >= s.size() || s[pos++] != '.') return std::nullopt;
  int month = ReadDigits(s, pos, 2);
  if (month < 0 || pos >= s.size() || s[pos++] != '.') return std::nullopt;
  std::size_t yearStart = pos;
  int year = ReadDigits(s, pos, 4);
  if (year < 0 || pos != s.size() || pos - yearStart != 4) return std::nullopt;
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return std::string(buf);
}

std::string GermanDateOf(std::string_view iso) {
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::string(iso);
  return std::string(iso.substr(8, 2)) + "." + std::string(iso.substr(5, 2)) + "." +
         std::string(iso.substr(0, 4));
}

std::string GermanDateTimeOf(std::string_view iso) {
  if (iso.size() < 16 || iso[10] != 'T') return std::string(iso);
  return GermanDateOf(iso.substr(0, 10)) + " " + std::string(iso.substr(11, 5));
}

bool IsNumberText(std::string_view text) {
  std::string_view s = Trim(text);
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  int digits = 0;
  while (pos < s.size() && IsDigit(s[pos])) ++pos, ++digits;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && IsDigit(s[pos])) ++pos, ++digits;
  }
  if (digits == 0) return false;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    int expDigits = 0;
    while (pos < s.size() && IsDigit(s[pos])) ++pos, ++expDigits;
    if (expDigits == 0) return false;
  }
  return pos == s.size();
}

std::optional<double> AmountOf(std::string_view text) {
  std::string t(Trim(text));
  // The German decimal comma; with a point beside it the text is ambiguous.
  if (const auto comma = t.find(','); comma != std::string::npos) {
    if (t.find('.') != std::string::npos || t.find(',', comma + 1) != std::string::npos) return std::nullopt;
    t[comma] = '.';
  }
  if (!IsNumberText(t)) return std::nullopt;
  double value = ParseNumber(t);
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<long long> CountOf(std::string_view text) {
  std::string_view s = Trim(text);
  std::size_t pos = 0;
  int value = ReadDigits(s, pos, 6);
  if (value < 1 || pos != s.size()) return std::nullopt;
  return value;
}

std::string DecimalComma(double value, int precision, bool fixed) {
  // A fixed form of a large value is long: the text is as long as it needs.
  auto print = [&](char* buf, std::size_t size) {
    return fixed ? std::snprintf(buf, size, "%.*f", precision, value) : std::snprintf(buf, size, "%.*g", precision, value);
  };
  const int length = print(nullptr, 0);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  print(text.data(), text.size());
  text.resize(static_cast<std::size_t>(length));
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string AmountText(double amount) {
  // Another tool may have stored more than the screen's numbers hold.
  if (!(std::fabs(amount) <= std::numeric_limits<float>::max())) return Cp437("zu groß");
  std::string text = DecimalComma(amount, 6, false);
  // Whole amounts up to a billion are shown whole, not as 1.23457e+06.
  if (text.find('e') != std::string::npos && std::fabs(amount) < 1e12) text = DecimalComma(amount, 0, true);
  return text;
}

}  // namespace stk::inventory
