#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/number_text.h"

namespace stk {
namespace {

TEST(FormatNumber, SignificantDigitsAndForms) {
  struct Case { float value; int digits; const char* text; } cases[] = {
      {0.0f, 6, " 0"},
      {18.02f, 6, " 18.02"},
      {0.99889f, 6, " .99889"},
      {0.0223214f, 6, " 2.23214E-2"},
      {6.022E+23f, 6, " 6.022E+23"},
      {3600000.0f, 6, " 3.6E+6"},
      {1234567.0f, 6, " 1.23457E+6"},
      {-2.5f, 6, "-2.5"},
      {3600000.0f, 7, " 3600000"},
      {1E-7f, 7, " .0000001"},
      {1E-8f, 7, " 1E-8"},
      // Seven digits, as the converter shows them.
      {2.77778E-7f, 7, " 2.77778E-7"},
      {1519.998f, 7, " 1519.998"},
      {-40.0f, 7, "-40"},
      // Rounding that carries into a new leading digit.
      {999999.7f, 6, " 1E+6"},
      {0.9999996f, 6, " 1"},
      {123456.0f, 6, " 123456"},
      {1234560.0f, 6, " 1.23456E+6"},
      {0.5f, 6, " .5"},
      {0.000001f, 6, " .000001"},
      {0.0000001f, 6, " 1E-7"},
      {0.0000012f, 6, " 1.2E-6"},
      {0.000012f, 6, " .000012"},
      {-0.0223214f, 6, "-2.23214E-2"},
      {1E+30f, 7, " 1E+30"},
      {FLT_MAX, 7, " 3.402823E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.digits), c.text) << c.value << " / " << c.digits;
}

TEST(FormatNumber, AnExactHalfRoundsUp) {
  // These floats hold the half exactly; rounding sends it up, not to the
  // even digit.
  struct Case { float value; int digits; const char* text; } cases[] = {
      {123456.5f, 6, " 123457"},     {-123456.5f, 6, "-123457"},  {2345678.5f, 7, " 2345679"},
      {1234565.0f, 6, " 1.23457E+6"}, {0.125f, 2, " .13"},        {999999.5f, 6, " 1E+6"},
      {123457.5f, 6, " 123458"},     {2.5f, 1, " 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.digits), c.text) << c.value << " / " << c.digits;
}

TEST(FormatNumber, DigitsComeFromTheSinglePrecisionValue) {
  // 18 g of water: the float quotient, not the double one, is what is shown.
  float m = 18.02f;
  float n = 18.0f / m;
  EXPECT_EQ(FormatNumber(n, 6), " .99889");
  float particles = static_cast<float>(6.022E+23f * (18.0 / static_cast<double>(m)));
  EXPECT_EQ(FormatNumber(particles, 6), " 6.01532E+23");
  // 22.4 as a float is 22.3999996...; shown with 7 digits it is still 22.4.
  EXPECT_EQ(FormatNumber(22.4f, 7), " 22.4");
}

TEST(FormatNumber, NineDigitsReadBackAsTheSameFloat) {
  // Nine significant digits name every float; any slip in the digit string,
  // the point or the exponent shows up as a different value.
  std::uint32_t bits = 12345;
  for (int i = 0; i < 200000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const std::string text = FormatNumber(x, 9);
    ASSERT_EQ(static_cast<float>(ParseNumber(text)), x) << text;
    ASSERT_LE(text.size(), 17u) << text;
  }
}

TEST(ParseNumber, ReadsTheNumberAtTheStart) {
  struct Case { const char* text; double value; } cases[] = {
      {"18", 18},          {"22.4", 22.4},       {"  \t\n5", 5},     {"1.2.3", 1.2},
      {".", 0},            {"", 0},              {"abc", 0},         {"-40", -40},
      {"+7", 7},           {".5", 0.5},          {"5.", 5},          {"1E3", 1000},
      {"1e-3", 0.001},     {"2D2", 200},         {"2d+2", 200},      {"1E+30", 1e30},
      {"1E", 1},           {"1E+", 1},           {"12abc", 12},      {"1,5", 1},
      {"- 5", 0},          {"2.77778E-7", 2.77778e-7}, {"0.42680", 0.4268},
      {"&HFF", 255},       {"&hff", 255},        {"&B101", 5},       {"&O17", 15},
      {"&Q17", 15},        {"&17", 15},          {"&18", 1},         {"&H", 0},
      {"&", 0},            {"  &H1G", 1},        {"1 2", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(ParseNumber("1E999")));
  EXPECT_EQ(ParseNumber("1E-999"), 0);
  EXPECT_EQ(ParseNumber("-1E-999"), 0);
  // Out of range by the digits themselves, whatever the exponent's sign.
  const std::string zeros(400, '0');
  EXPECT_EQ(ParseNumber("0." + zeros + "1"), 0);
  EXPECT_EQ(ParseNumber("." + zeros + "5E+20"), 0);
  EXPECT_TRUE(std::isinf(ParseNumber("1" + zeros)));
  EXPECT_TRUE(std::isinf(ParseNumber("1" + zeros + "E-20")));
  EXPECT_TRUE(std::isinf(ParseNumber("-1" + zeros)));
  EXPECT_EQ(ParseNumber("0." + zeros + "1E+450"), 1e49);
}

}  // namespace
}  // namespace stk
