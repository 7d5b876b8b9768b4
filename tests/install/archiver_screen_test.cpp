#include "install/archiver_screen.h"

#include <gtest/gtest.h>

#include "core/cp437.h"
#include "textui/headless.h"

namespace stk::install {
namespace {

std::string Row(const textui::Ui& ui, int r) {
  std::string s;
  for (int c = 1; c <= 80; ++c) s += static_cast<char>(ui.CellAt(r, c).ch);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(ArchiverScreen, ShowsOutputAsATerminalWould) {
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::vector<std::string> rows;  // from row 2 on
  } cases[] = {
      {"lines", {"eins\nzwei\n"}, {"eins", "zwei", ""}},
      {"progress over one line", {"a.txt - Melting :  ..\ra.txt - Melted  \n"}, {"a.txt - Melted  :  ..", ""}},
      {"tabs", {"a\tb\n"}, {"a       b"}},
      {"a line longer than the screen", {std::string(85, 'x') + "\n"}, {std::string(80, 'x'), "xxxxx"}},
      {"a character cut between pieces", {"M\xC3", "\xA4rz\n"}, {Cp437("März")}},
  };
  for (const auto& c : cases) {
    textui::HeadlessBackend backend;
    textui::Ui ui(backend);
    ArchiverScreen screen(ui, 2);
    for (const auto& p : c.pieces) screen.Write(p);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(Row(ui, 2 + static_cast<int>(i)), c.rows[i]) << c.what << " row " << 2 + i;
    EXPECT_EQ(ui.CellAt(2, 1).attr, 0x07) << c.what;
  }
}

TEST(ArchiverScreen, ScrollsAtTheBottomAndKeepsTheLastWords) {
  textui::HeadlessBackend backend;
  textui::Ui ui(backend);
  ArchiverScreen screen(ui, 2);
  for (int i = 1; i <= 30; ++i) screen.Write("Zeile " + std::to_string(i) + "\n");
  EXPECT_EQ(Row(ui, 24), "Zeile 30");
  EXPECT_EQ(Row(ui, 25), "");
  screen.Write("\r\nstoffkit\t- Melting : ...\rstoffkit\t- Failure  \n\n");
  EXPECT_EQ(screen.LastWords(2), "Zeile 30\nstoffkit - Failure\n");
  screen.Write("SEVERE: No space left on device");
  EXPECT_EQ(screen.LastWords(1), "SEVERE: No space left on device\n");
}

}  // namespace
}  // namespace stk::install
