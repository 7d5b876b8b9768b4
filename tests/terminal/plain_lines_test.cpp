// The screen of a terminal without cursor addressing: its text as lines.
#include "textui/terminal/plain_lines.h"

#include <gtest/gtest.h>

#include "core/cp437.h"

namespace stk::textui {
namespace {

struct Screen {
  PaintScreen cells{};
  Screen& Put(int row, int col, const std::string& utf8) {
    std::string cp437 = Cp437(utf8);
    for (std::size_t i = 0; i < cp437.size(); ++i)
      cells[(row - 1) * kCols + col - 1 + static_cast<int>(i)].ch = static_cast<std::uint8_t>(cp437[i]);
    return *this;
  }
  // A framed window over rows 2-24, as the installer draws it.
  Screen& Window() {
    Put(2, 1, "╔" + std::string(78 * 3, ' ') + "╗");
    for (int c = 2; c < 80; ++c) Put(2, c, "═").Put(24, c, "═");
    for (int r = 3; r < 24; ++r) Put(r, 1, "║").Put(r, 80, "║");
    return Put(24, 1, "╚").Put(24, 80, "╝");
  }
};

TEST(PlainLines, TheWordsOfChangedRowsWithoutFramesAndShading) {
  PlainLines plain;
  Screen s;
  s.Window().Put(1, 1, " STOFFKIT- Installationsprogramm").Put(4, 3, "Installation starten - Eine Taste drücken..");
  s.Put(23, 8, std::string(20 * 2, ' ')).Put(25, 1, " Esc- Abbruch ▒▒▒");
  EXPECT_EQ(plain.Update(s.cells),
            "STOFFKIT- Installationsprogramm\nInstallation starten - Eine Taste drücken..\nEsc- Abbruch\n");
  EXPECT_EQ(plain.Update(s.cells), "") << "nothing changed";

  struct Case {
    const char* name;
    int row;
    std::string text;  // put at column 3
    std::string written;
  } cases[] = {
      {"a new line", 4, "Keine VGA-Karte gefunden! - Installation abgebrochen -",
       "Keine VGA-Karte gefunden! - Installation abgebrochen -\n"},
      {"a row blanked is not written", 4, std::string(60, ' '), ""},
      {"the same text again is new again", 4, "Keine VGA-Karte gefunden! - Installation abgebrochen -",
       "Keine VGA-Karte gefunden! - Installation abgebrochen -\n"},
      {"a field typed into", 5, "Laufwerk?A", "Laufwerk?A\n"},
      {"control-range pictures stay", 6, "1 J ↔ 1 J", "1 J ↔ 1 J\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.Put(c.row, 3, c.text);
    EXPECT_EQ(plain.Update(s.cells), c.written);
  }
}

TEST(PlainLines, KnowsWhetherAMessageWasTheLastThingWritten) {
  PlainLines plain;
  Screen s;
  EXPECT_FALSE(plain.EndsWith("Installation abgebrochen!\n"));
  s.Put(3, 3, "Zuwenig Speicherplatz auf der Diskette!").Put(22, 3, "Installation abgebrochen!");
  plain.Update(s.cells);
  EXPECT_TRUE(plain.EndsWith("Installation abgebrochen!\n"));
  EXPECT_TRUE(plain.EndsWith("Zuwenig Speicherplatz auf der Diskette!\nInstallation abgebrochen!\n"));
  EXPECT_FALSE(plain.EndsWith("Das Archiv fehlt!\nInstallation abgebrochen!\n"));
  EXPECT_FALSE(plain.EndsWith(""));
  // A later screen with nothing new keeps what was written last.
  plain.Update(s.cells);
  EXPECT_TRUE(plain.EndsWith("Installation abgebrochen!\n"));
}

}  // namespace
}  // namespace stk::textui
