#pragma once
// Today's date and the country code, as DOS would report them.
#include <string>

namespace stk::dos {

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
  int weekday = 6;  // 0 Sunday ... 6 Saturday
};

Date TodayFromSystem();
// Weekday of a calendar date (0 Sunday).
int WeekdayOf(int year, int month, int day);
// The country code from LC_ALL, LC_TIME, LANG: every German locale and one
// naming no language (C, POSIX, unset) is 49, "en_US" is 1.
int CountryCodeFromLocale();
// The same rule for a given locale name, for tests.
int CountryCodeOf(const std::string& locale);

}  // namespace stk::dos
