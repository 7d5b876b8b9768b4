#include <gtest/gtest.h>

#include <limits>

#include "core/cp437.h"
#include "inventory/field_text.h"

namespace stk::inventory {
namespace {

TEST(FieldText, Dates) {
  struct Case { const char* typed; const char* iso; } cases[] = {
      {"01.09.2023", "2023-09-01"}, {"1.9.2023", "2023-09-01"}, {" 29.02.2024 ", "2024-02-29"},
      {"29.02.2023", nullptr},      {"31.04.2024", nullptr},    {"00.01.2024", nullptr},
      {"01.13.2024", nullptr},      {"01.09.23", nullptr},      {"2023-09-01", nullptr},
      {"01.09.2023x", nullptr},     {"", nullptr},              {"1..2024", nullptr},
      {"001.09.2023", nullptr},     {"29.02.2000", "2000-02-29"}, {"29.02.1900", nullptr},
  };
  for (const auto& c : cases) {
    auto iso = IsoDateOf(c.typed);
    if (c.iso) {
      ASSERT_TRUE(iso) << c.typed;
      EXPECT_EQ(*iso, c.iso) << c.typed;
      EXPECT_EQ(IsoDateOf(GermanDateOf(*iso)), iso) << c.typed;
    } else {
      EXPECT_FALSE(iso) << c.typed << " gave " << *iso;
    }
  }
  EXPECT_EQ(GermanDateOf("2023-09-01"), "01.09.2023");
}

TEST(FieldText, AmountsByTheNumberRules) {
  struct Case { const char* typed; double value; bool ok; } cases[] = {
      {"2.5", 2.5, true},   {" 500 ", 500, true}, {".5", 0.5, true},   {"5.", 5, true},
      {"1E3", 1000, true},  {"1d-3", 0.001, true}, {"+7", 7, true},    {"0", 0, true},
      {"12,5", 12.5, true}, {" 0,05", 0.05, true}, {",5", 0.5, true},  {"1.234,5", 0, false},
      {"1,2,3", 0, false},  {"zwei", 0, false},   {"", 0, false},      {"-1", 0, false},
      {"2.5 kg", 0, false}, {"1E", 0, false},     {"&H10", 0, false},  {"1e999", 0, false},
      {".", 0, false},      {"1.2.3", 0, false},
  };
  for (const auto& c : cases) {
    auto v = AmountOf(c.typed);
    EXPECT_EQ(v.has_value(), c.ok) << c.typed;
    if (v && c.ok) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.typed;
    }
  }
  EXPECT_EQ(AmountText(2.5), "2,5");
  EXPECT_EQ(AmountText(0.05), "0,05");  // a leading zero
  EXPECT_EQ(AmountText(500), "500");
  EXPECT_EQ(AmountText(1234567), "1234567");
  EXPECT_EQ(AmountText(1.0 / 3), "0,333333");
}

// Amounts another tool stored beyond the float the screen's numbers use.
TEST(FieldText, AnAmountBeyondTheScreensNumbersIsTooLarge) {
  EXPECT_EQ(AmountText(1e300), Cp437("zu groß"));
  EXPECT_EQ(AmountText(std::numeric_limits<double>::infinity()), Cp437("zu groß"));
  EXPECT_EQ(AmountText(std::numeric_limits<double>::quiet_NaN()), Cp437("zu groß"));
  EXPECT_NE(AmountText(3e38), Cp437("zu groß"));
}

TEST(FieldText, Counts) {
  struct Case { const char* typed; long long value; } cases[] = {
      {"1", 1}, {" 12 ", 12}, {"0", 0}, {"-2", 0}, {"1.5", 0}, {"", 0}, {"1234567", 0}, {"x", 0},
  };
  for (const auto& c : cases) {
    auto v = CountOf(c.typed);
    if (c.value) {
      ASSERT_TRUE(v) << c.typed;
      EXPECT_EQ(*v, c.value) << c.typed;
    } else {
      EXPECT_FALSE(v) << c.typed;
    }
  }
}

}  // namespace
}  // namespace stk::inventory
