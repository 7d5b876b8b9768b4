// Where each character of the settings record goes.
#include <gtest/gtest.h>

#include "app/settings_loader.h"
#include "tests/support/program_fixture.h"

namespace stk::test {
namespace {

// A record whose position p holds the code 'A' - 1 + p.
std::string Numbered() {
  std::string record;
  for (int p = 1; p <= 23; ++p) record += static_cast<char>('A' - 1 + p);
  return record;
}

std::uint8_t Pos(int p) { return static_cast<std::uint8_t>('A' - 1 + p); }

TEST(Settings, EveryPositionReachesItsSetting) {
  Settings s = SettingsFromLine(Numbered());
  const struct { std::uint8_t value; int position; const char* name; } cases[] = {
      {s.cardColour, 9, "card"},          {s.cardValueColour, 10, "card value"},
      {s.statusColour, 11, "status"},     {s.statusHighlightColour, 12, "status highlight"},
      {s.backdropChar, 13, "backdrop char"}, {s.backdropColour, 14, "backdrop colour"},
      {s.symbolColour, 15, "symbol"},     {s.cursorColour, 16, "cursor"},
      {s.markedElementColour, 17, "marked"}, {s.metalColour, 18, "metal"},
      {s.nonMetalColour, 19, "non-metal"}, {s.semiMetalColour, 20, "semi-metal"},
      {s.gasColour, 21, "gas"},           {s.solidColour, 22, "solid"},
      {s.liquidColour, 23, "liquid"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, Pos(c.position)) << c.name;
  EXPECT_EQ(s.helpSchemeNumber, Pos(8));
}

TEST(Settings, MenuOutfitFillsPaletteEntriesSevenToThirteenOnly) {
  ProgramRun run;
  const auto defaults = run.ui().toolkit().menuPalette;
  run.app().settings = SettingsFromLine(Numbered());
  ApplyToolkitSettings(run.app());
  const auto& palette = run.ui().toolkit().menuPalette;
  // entry <- position: window 8 <- 1, title 10 <- 2, item 11 <- 3, hot key
  // 12 <- 4, bar 13 <- 5, frame 7 <- 6, shadow 9 <- 7
  const std::pair<int, int> moved[] = {{8, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {7, 6}, {9, 7}};
  for (auto [entry, position] : moved) EXPECT_EQ(palette[entry], Pos(position)) << entry;
  for (int entry : {0, 1, 2, 3, 4, 5, 6, 14}) EXPECT_EQ(palette[entry], defaults[entry]) << entry;
}

}  // namespace
}  // namespace stk::test
