#include <gtest/gtest.h>

#include "core/cas_number.h"

namespace stk {
namespace {

TEST(IsCasNumber, ChecksTheLayoutAndTheCheckDigit) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"7732-18-5", true},      // water
      {"64-17-5", true},        // ethanol: the shortest head
      {"1333-74-0", true},      // a check digit of 0
      {"26628-22-8", true},     // sodium azide
      {"1234567-89-5", true},   // the longest head
      {"64-17-6", false},       // wrong check digit
      {"64-71-5", false},       // two digits swapped
      {"4-17-5", false},        // head of one digit
      {"12345678-90-3", false}, // head of eight digits
      {"64-1-5", false},        {"64-177-5", false}, {"64-17-", false},
      {"64-17-55", false},      {"6417-5", false},   {"64 17 5", false},
      {"64-1a-5", false},       {"-17-5", false},    {"", false},
      {"64-17-5 ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCasNumber(c.text), c.valid) << "\"" << c.text << "\"";
}

}  // namespace
}  // namespace stk
