// Which locales give the German weekday on the date line (country code 49).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dos/date.h"

namespace stk::dos {
namespace {

TEST(CountryCode, GermanLocalesAndLocalesWithoutACountryAreGermany) {
  const struct { const char* locale; int code; } cases[] = {
      {"de_DE.UTF-8", 49}, {"de_AT.UTF-8", 49}, {"de_CH", 49}, {"de_LU.UTF-8", 49},
      {"de_BE@euro", 49}, {"de_IT.UTF-8", 49}, {"de", 49},
      {"C", 49}, {"C.UTF-8", 49}, {"POSIX", 49}, {"", 49},
      {"en_US.UTF-8", 1}, {"en", 1}, {"en_GB.UTF-8", 44}, {"fr_FR.UTF-8", 33},
      // A name that merely starts like German is not German.
      {"dee_XX", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CountryCodeOf(c.locale), c.code) << '"' << c.locale << '"';
}

// The variables in the order the C library reads them; an empty one is skipped.
TEST(CountryCode, TheLocaleComesFromLcAllThenLcTimeThenLang) {
  const struct { const char* lcAll; const char* lcTime; const char* lang; int code; } cases[] = {
      {nullptr, nullptr, nullptr, 49},
      {nullptr, nullptr, "en_US.UTF-8", 1},
      {nullptr, "de_AT.UTF-8", "en_US.UTF-8", 49},
      {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", 1},
      {"", "", "en_US.UTF-8", 1},
      {"C", nullptr, "en_US.UTF-8", 49},
  };
  auto set = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  for (const auto& c : cases) {
    set("LC_ALL", c.lcAll);
    set("LC_TIME", c.lcTime);
    set("LANG", c.lang);
    EXPECT_EQ(CountryCodeFromLocale(), c.code)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcTime ? c.lcTime : "-") << " " << (c.lang ? c.lang : "-");
  }
  unsetenv("LC_ALL");
  unsetenv("LC_TIME");
  unsetenv("LANG");
}

}  // namespace
}  // namespace stk::dos
