// Reading cell records, the cell map and the card labels as stored.
#include <gtest/gtest.h>

#include "core/program_error.h"
#include "table/element_access.h"
#include "textui/headless.h"

namespace stk {
namespace {

TEST(ElementTable, PositionBytesAndTheCellMap) {
  const std::pair<int, int> bytes[] = {{1, 1}, {110, 110}, {111, 1}, {123, 13}, {136, 26}, {190, 80}};
  for (auto [c, v] : bytes) EXPECT_EQ(PositionByteValue(static_cast<unsigned char>(c)), v) << c;

  textui::HeadlessBackend backend;
  textui::Ui ui(backend);
  auto mapByte = [&](int row, int col, int b) {
    ui.video()[textui::kPageBytes + textui::Ui::ScreenOffset(row, col)] = static_cast<std::uint8_t>(b);
  };
  const struct { int row, col, b, element; } cells[] = {
      {5, 8, 177, 0}, {5, 9, 218, 108}, {6, 8, 26, 26}, {6, 9, 111, 1}, {24, 80, 0, 0}, {25, 80, 110, 110},
      {17, 39, 109, 109}, {17, 47, 221, 111}, {17, 75, 228, 118},
  };
  for (const auto& c : cells) mapByte(c.row, c.col, c.b);
  for (const auto& c : cells) EXPECT_EQ(ElementAt(ui, c.row, c.col), c.element) << c.b;
  // 229 stands for 119, which is no element: the map is damaged
  mapByte(25, 80, 229);
  EXPECT_THROW(ElementAt(ui, 25, 80), ProgramError);
  // the visible page plays no part
  ui.WriteAt(5, 9, "\x05", 0x07);
  EXPECT_EQ(ElementAt(ui, 5, 9), 108);
}

TEST(ElementTable, CellRecordFieldsAndLabels) {
  ElementTable t;
  // record 1: marked, row 13 stored raised, column 5; record 2: row 4, column 111 = 1
  t.cellRecords = std::string("GNR H ") + "\x7B\x05" + "MS  B " + "\x04\x6F";
  EXPECT_EQ(CodeFieldOf(t, 1), "GNR ");
  EXPECT_EQ(DisplaySymbolOf(t, 1), " H ");
  EXPECT_EQ(CellRowOf(t, 1), 13);
  EXPECT_EQ(CellColumnOf(t, 1), 5);
  EXPECT_EQ(DisplaySymbolOf(t, 2), " B ");
  EXPECT_EQ(CellColumnOf(t, 2), 1);
  EXPECT_THROW(CellRecordOf(t, 3), ProgramError);

  BuildElementLabels(t);
  const auto& labels = t.elementLabels;
  ASSERT_EQ(labels.size(), 11u);
  EXPECT_EQ(labels[10], "1. Ion.En. (eV):");
  EXPECT_EQ(labels[8], "     Anteil (%):");
  EXPECT_EQ(labels[1], "    Elementname:");
  EXPECT_EQ(labels[6], " Schmelzt. (\xF8" "C):");
  for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(labels[i].size(), 16u) << i;
}

}  // namespace
}  // namespace stk
