#include "core/text_wrap.h"

#include <gtest/gtest.h>

namespace stk {
namespace {

TEST(WrapWords, BreaksAtBlanksAndCutsAWordLongerThanALine) {
  using Lines = std::vector<std::string>;
  struct Case { const char* text; std::size_t width; Lines lines; } cases[] = {
      {"kurz", 10, {"kurz"}},
      {"", 10, {}},
      {"eins zwei drei", 9, {"eins zwei", "drei"}},
      {"eins zwei drei", 8, {"eins", "zwei", "drei"}},
      {"Befehlsinterpreter /ein/sehr/langer/pfad kann", 12,
       {"Befehlsinter", "preter", "/ein/sehr/la", "nger/pfad", "kann"}},
      {"  vorn und hinten  ", 20, {"vorn und hinten  "}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace stk
