#include "setup/setting_table.h"

#include <gtest/gtest.h>

#include "setup/outfits.h"
#include "dos/files.h"

namespace stk::setup {
namespace {

TEST(StepValue, SkipsWhatALineCannotHoldAndWrapsEachRange) {
  using K = SettingKind;
  struct Case {
    K kind;
    int value, direction, expected;
  } cases[] = {
      {K::Colour, 12, 1, 14},  {K::Colour, 14, -1, 12}, {K::Colour, 25, 1, 27},
      {K::Colour, 27, -1, 25}, {K::Char, 12, 1, 14},    {K::Char, 27, -1, 25},
      {K::Colour, 255, 1, 0},  {K::Colour, 0, -1, 255}, {K::Colour, 0x70, 1, 0x71},
      {K::Frame, 9, 1, 0},     {K::Frame, 0, -1, 9},    {K::Frame, 200, -1, 8},
      {K::Frame, 200, 1, 0},   {K::Shadow, 2, 1, 0},    {K::Shadow, 0, -1, 2},
      {K::Shadow, 7, -1, 1},   {K::Scheme, 5, 1, 1},    {K::Scheme, 1, -1, 5},
      {K::Scheme, 0, 1, 2},    {K::Scheme, 32, -1, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepValue(c.kind, c.value, c.direction), c.expected)
        << static_cast<int>(c.kind) << " " << c.value << " " << c.direction;
}

TEST(StepValue, AFullRoundNeverMeets13Or26) {
  for (int direction : {1, -1}) {
    int v = 0, steps = 0;
    do {
      v = StepValue(SettingKind::Colour, v, direction);
      EXPECT_TRUE(Storable(v)) << v;
      ++steps;
    } while (v != 0);
    EXPECT_EQ(steps, 254);
  }
}

TEST(NamedOutfits, TheFirstIsTheShippedFileAndNoneHoldsAnUnstorableCode) {
  auto shipped = dos::ReadBinaryFile(std::string(STK_TEST_PROGRAM_DIR) + "GLOB_VAR.PSE");
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->substr(0, kSettingCount), StandardRecord());
  ASSERT_GE(NamedOutfits().size(), 3u);
  for (const auto& o : NamedOutfits()) {
    ASSERT_EQ(o.record.size(), static_cast<std::size_t>(kSettingCount)) << o.name;
    for (int p = 1; p <= kSettingCount; ++p) {
      const int v = static_cast<unsigned char>(o.record[p - 1]);
      EXPECT_TRUE(Storable(v)) << o.name << " " << p;
      const auto range = RangeOf(Setting(p).kind);
      EXPECT_TRUE(v >= range.low && v <= range.high) << o.name << " " << p;
      if (Setting(p).kind == SettingKind::Colour) {
        EXPECT_EQ(v & 0x80, 0) << o.name << " blinks at " << p;
      }
    }
  }
}

}  // namespace
}  // namespace stk::setup
