#include "textui/key_row.h"

#include <gtest/gtest.h>

#include "core/cp437.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk::textui {
namespace {

using namespace key;

struct Zone {
  int col, width, ascii, scan;
  bool operator==(const Zone&) const = default;
};

std::vector<Zone> ZonesOnRow25(const Ui& ui) {
  std::vector<Zone> out;
  for (const MouseZone& z : ui.zones()) {
    EXPECT_EQ(z.row, 25);
    out.push_back({z.col, z.width, z.ascii, z.scan});
  }
  return out;
}

// The two ways of making a row, fields or a ready status-line text, give
// the same kind of row: its text on row 25 and a zone per key.
TEST(KeyRow, FieldsAndStatusTextsGiveTheirZones) {
  HeadlessBackend input;
  Ui ui(input);
  const StatusColours colours{0x1E, 0x1C};
  {
    const KeyRow row(ui, {{"^F1^-Hilfe", 0, F1}, {"^Esc^-Ende", Esc, 1}}, colours);
    EXPECT_EQ(Utf8FromCp437(ui.ReadChars(25, 1, 24)), " F1-Hilfe │ Esc-Ende    ");
    EXPECT_EQ(ZonesOnRow25(ui), (std::vector<Zone>{{1, 10, 0, F1}, {12, 10, Esc, 1}}));
    EXPECT_EQ(ui.CellAt(25, 2).attr, 0x1C);
  }
  EXPECT_EQ(ui.MouseZoneCount(), 0);
  {
    const KeyRow row(ui, {{"^F1^Hilfe", 0, F1}, {"^Entf^Weg", 0, Del}}, colours, KeyRowStyle::Dense);
    EXPECT_EQ(ui.ReadChars(25, 1, 18), " F1Hilfe EntfWeg  ");
    EXPECT_EQ(ZonesOnRow25(ui), (std::vector<Zone>{{1, 8, 0, F1}, {9, 8, 0, Del}}));
  }
  {
    const KeyRow row(ui, Cp437(" ^F1^-Hilfe │ ^F2^-Suchen  │ Text │ ^<┘^-Wählen │"), colours);
    EXPECT_EQ(Utf8FromCp437(ui.ReadChars(25, 1, 34)), " F1-Hilfe │ F2-Suchen  │ Text │ <┘");
    EXPECT_EQ(ZonesOnRow25(ui), (std::vector<Zone>{{1, 10, 0, F1}, {12, 12, 0, F2}, {32, 11, Enter, 0}}));
    EXPECT_EQ(row.ZoneCount(), 3);
  }
  EXPECT_EQ(ui.MouseZoneCount(), 0);
}

// A row counts its own zones, and those added after it go with it too.
TEST(KeyRow, ZonesAddedAfterTheRowGoWithIt) {
  HeadlessBackend input;
  Ui ui(input);
  ui.AddMouseZone(1, 1, 1, 1, 'x', 0);
  {
    KeyRow row(ui, {{"^F1^-Hilfe", 0, F1}}, {});
    ui.AddMouseZone(5, 5, 1, 1, 'y', 0);
    EXPECT_EQ(row.ZoneCount(), 1);
    ui.FillRect(25, 1, 1, 80, ' ', 0x07);
    row.Draw();
    EXPECT_EQ(ui.ReadChars(25, 1, 10), " F1-Hilfe ");
  }
  EXPECT_EQ(ui.MouseZoneCount(), 1);
}

// A row that stands already (a screen's inner screens put it back) keeps
// what row 25 shows, cells and colours, and gives its zones all the same.
TEST(KeyRow, AStandingRowAddsItsZonesAndLeavesTheCells) {
  HeadlessBackend input;
  Ui ui(input);
  const std::string text = Cp437(" ^F1^-Hilfe │ ^Esc^-Exit");
  ui.WriteStatusLine(25, text, 0x70, 0x74);
  ui.WriteAt(25, 20, "x", 0x1F);  // a cell the row would overwrite
  const ScreenRectCopy before = ui.SaveRect(25, 1, 1, 80);
  {
    const KeyRow row(ui, text, {0x30, 0x3F}, KeyRowDraw::Standing);
    EXPECT_EQ(ZonesOnRow25(ui), (std::vector<Zone>{{1, 10, 0, F1}, {12, 69, Esc, 0}}));
    for (int c = 1; c <= 80; ++c) {
      ASSERT_EQ(ui.CellAt(25, c).ch, before.cells[c - 1].ch) << c;
      ASSERT_EQ(ui.CellAt(25, c).attr, before.cells[c - 1].attr) << c;
    }
  }
  EXPECT_EQ(ui.MouseZoneCount(), 0);
}

}  // namespace
}  // namespace stk::textui
