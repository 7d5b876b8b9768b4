// The rows of keys at the foot of the table screen and of a card: what row
// 25 shows, which of its cells are highlighted, and what a click on each of
// its columns does in the running program.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;
using Script = std::function<void(HeadlessBackend&)>;

// Row 25's highlight: '#' for a cell in the highlight colour, '.' otherwise.
std::string Highlights(ProgramRun& run, std::uint8_t high) {
  std::string row;
  for (int c = 1; c <= 80; ++c) row += run.Attr(25, c) == high ? '#' : '.';
  return row;
}

// The key a click on each column of row 25 gives ('1'..'9', '0' for F1-F10,
// 'E' for Esc), '.' where a click leaves the screen as it was.
std::string ClickOutcomes(const Script& reach) {
  ProgramRun still;
  reach(still.input());
  still.Run();
  std::string row;
  for (int c = 1; c <= 80; ++c) {
    ProgramRun run;
    reach(run.input());
    run.input().Wait(1).Click(25, c);
    run.Run();
    const int k = run.ui().LastKey();
    if (run.ScreenUtf8() == still.ScreenUtf8()) row += '.';
    else if (k == key::Esc) row += 'E';
    else if (k >= key::F1 && k <= key::F10) row += static_cast<char>('0' + (k - key::F1 + 1) % 10);
    else row += '?';
  }
  return row;
}

struct KeyRowCase {
  const char* name;
  Script reach;
  const char* text;
  const char* highlights;
  const char* clicks;
};

TEST(KeyRows, TextHighlightsAndClicksOfTheTableAndTheCard) {
  const char* table = " F1-Hilfe │ F2-Typ │ F3-Phase │ F4-Reihen │ F5-Menue │ F10-Ende │               ";
  const char* tableHigh = ".##.........##.......##.........##..........##.........###......................";
  const char* tableClicks = "1111111111.22222222.3333333333.44444444444.5555555555.0000000000................";
  const char* card = " F1-Hilfe │ F2-Lexikon │ F3-Setup │                                  │ Esc-Exit ";
  const char* cardHigh = ".##.........##...........##............................................###......";
  const char* cardClicks = "1111111111.222222222222.3333333333....................................EEEEEEEEEE";
  const KeyRowCase cases[] = {
      {"table", [](HeadlessBackend&) {}, table, tableHigh, tableClicks},
      {"element card", [](HeadlessBackend& in) { in.Key(key::wEnter); }, card, cardHigh, cardClicks},
      {"card back from its help",
       [](HeadlessBackend& in) { in.Key(key::wEnter).Key(key::wF(1)).Wait(1).Key(key::wEsc); }, card, cardHigh,
       cardClicks},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    c.reach(run.input());
    run.Run();
    EXPECT_EQ(run.RowUtf8(25), c.text) << c.name;
    EXPECT_EQ(Highlights(run, run.app().settings.statusHighlightColour), c.highlights) << c.name;
    EXPECT_EQ(ClickOutcomes(c.reach), c.clicks) << c.name;
  }
}

}  // namespace
}  // namespace stk::test
