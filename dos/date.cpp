#include "dos/date.h"

#include <cstdlib>
#include <ctime>

namespace stk::dos {

int WeekdayOf(int year, int month, int day) {
  // Sakamoto's method.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + t[month - 1] + day) % 7;
}

Date TodayFromSystem() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Date d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.weekday = local.tm_wday;
  return d;
}

int CountryCodeOf(const std::string& locale) {
  // language[_COUNTRY][.codeset][@modifier]. The program is German: a German
  // language in any country, and a locale that names no language at all
  // (C, POSIX, unset), count as Germany.
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return 49;
  const std::string language = name.substr(0, name.find('_'));
  if (language == "de") return 49;
  static const struct { const char* prefix; int code; } known[] = {
      {"en_GB", 44}, {"fr", 33}, {"nl", 31}, {"it", 39}, {"es", 34},
  };
  for (const auto& k : known) {
    if (name.rfind(k.prefix, 0) == 0) return k.code;
  }
  return 1;
}

int CountryCodeFromLocale() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return CountryCodeOf(v);
  }
  return CountryCodeOf("");
}

}  // namespace stk::dos
