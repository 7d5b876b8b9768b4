#include <gtest/gtest.h>

#include <memory>

#include "core/cp437.h"
#include "table/print_table.h"
#include "tests/support/fake_printer.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto nl = text.find('\n', pos);
    lines.push_back(text.substr(pos, nl - pos));
    pos = nl + 1;
  }
  return lines;
}

struct PrintRun {
  ProgramRun run;
  std::shared_ptr<FakePrinter> printer = std::make_shared<FakePrinter>();
  PrintRun() { run.host().printer = printer; }
};

TEST(PrintTable, WithoutSymbolsSendsTheBareMaskWithTitleAndShadedInfoLine) {
  PrintRun p;
  p.run.input().Key(key::wF(5)).Type("a").Type("O");
  p.run.Run();
  ASSERT_EQ(p.printer->jobs.size(), 1u);
  auto lines = SplitLines(p.printer->jobs[0]);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "PSE - Periodensystem der Elemente" + std::string(47, ' '));
  EXPECT_EQ(Cp437(lines[18]).substr(39, 39), std::string(39, '\xB1'));
  EXPECT_EQ(lines[4].find(" He"), std::string::npos);
  // period 7 is drawn in full, 18 empty cells, and closed below
  std::string emptyRow = "  7  ";
  for (int g = 1; g <= 18; ++g) emptyRow += "│   ";
  EXPECT_EQ(lines[16].rfind(emptyRow + "│", 0), 0u) << lines[16];
  EXPECT_EQ(lines[17].rfind("     └───┴───┴───┼───┴", 0), 0u) << lines[17];
  EXPECT_NE(lines[17].find("┴───┘"), std::string::npos) << lines[17];
  // row 25 is the mask's own row, not the function-key line
  EXPECT_EQ(lines[24], Utf8FromCp437([&] {
              std::string row;
              for (int c = 0; c < 80; ++c) row += static_cast<char>(p.run.table().pristineScreen.cells[24 * 80 + c].ch);
              return row;
            }()));
  // afterwards the main menu is shown again over the restored table
  EXPECT_NE(p.run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
}

TEST(PrintTable, WithSymbolsPrintsEveryVisibleSymbol) {
  PrintRun p;
  p.run.input().Key(key::wF(5)).Type("a").Type("M");
  p.run.Run();
  ASSERT_EQ(p.printer->jobs.size(), 1u);
  auto lines = SplitLines(p.printer->jobs[0]);
  EXPECT_NE(lines[4].find(" H "), std::string::npos);
  EXPECT_NE(lines[4].find(" He"), std::string::npos);
  EXPECT_NE(lines[20].find(" Ce"), std::string::npos);
  const std::string period7 = "│ Fr│ Ra│ Ac│ Rf│ Db│ Sg│ Bh│ Hs│ Mt│ Ds│ Rg│ Cn│ Nh│ Fl│ Mc│ Lv│ Ts│ Og│";
  EXPECT_NE(lines[16].find(period7), std::string::npos) << lines[16];

  PrintRun hidden;
  hidden.run.input().Key(key::wF(4)).Key(key::wF(5)).Type("a").Type("M");
  hidden.run.Run();
  ASSERT_EQ(hidden.printer->jobs.size(), 1u);
  auto h = SplitLines(hidden.printer->jobs[0]);
  EXPECT_NE(h[4].find(" He"), std::string::npos);
  EXPECT_EQ(h[20].find(" Ce"), std::string::npos);
  EXPECT_NE(h[16].find(period7), std::string::npos) << h[16];
}

TEST(PrintTable, APrinterNotOnlineGetsTheMessageAndTheBell) {
  PrintRun p;
  p.printer->set_status(0x29);
  p.run.input().Key(key::wF(5)).Type("a").Type("M");
  p.run.Run();
  EXPECT_TRUE(p.printer->jobs.empty());
  EXPECT_NE(p.run.RowUtf8(4).find("Drucker überprüfen!"), std::string::npos);
  EXPECT_NE(p.run.RowUtf8(6).find("Weiter mit einer Taste..."), std::string::npos);
  EXPECT_EQ(p.run.Attr(4, 25), 0x57);
  EXPECT_EQ(p.run.ui().BeepCount(), 1);
  PrintRun again;
  again.printer->set_status(0x00);
  again.run.input().Key(key::wF(5)).Type("a").Type("M").Key(key::wEsc);
  again.run.Run();
  EXPECT_NE(again.run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
}

}  // namespace
}  // namespace stk::test
