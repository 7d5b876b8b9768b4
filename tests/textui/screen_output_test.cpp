#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

using ScreenOutput = UiTest;

TEST_F(ScreenOutput, WriteAtWrapsToTheNextRowAndDropsCellsPastTheEnd) {
  struct Case {
    int row, col;
    std::string text;
    int checkRow, checkCol;
    std::string expected;
  } cases[] = {
      {3, 78, "abcde", 3, 78, "abc"},          // end of row 3 ...
      {3, 78, "abcde", 4, 1, "de"},            // ... continues at column 1 of row 4
      {25, 79, "xyz", 25, 79, "xy"},           // the last cell of the screen is written
      {1, 1, std::string(85, 'q'), 2, 1, "qqqqq "},
  };
  for (const auto& c : cases) {
    ui.ClearScreen();
    ui.WriteAt(c.row, c.col, c.text, 0x1E);
    EXPECT_EQ(Chars(c.checkRow, c.checkCol, static_cast<int>(c.expected.size())), c.expected)
        << c.text << " at " << c.row << "," << c.col;
  }
  // Nothing past row 25, column 80 is written: the video page after the
  // screen (bytes 4000..4095) and the next page stay untouched.
  ui.ClearScreen();
  ui.WriteAt(25, 79, "xyz", 0x1E);
  EXPECT_EQ(ui.video()[4000], 0);
  EXPECT_EQ(ui.CellAt(1, 1, 1), (Cell{' ', 0x07}));
  EXPECT_EQ(Attr(25, 80), 0x1E);
  EXPECT_EQ(Attr(1, 1), 0x07);  // no wrap to the top of the screen
  EXPECT_EQ(Ch(1, 1), ' ');
}

TEST_F(ScreenOutput, WriteCharsAtKeepsAttributes) {
  ui.FillRect(5, 1, 2, 80, ' ', 0x4F);
  ui.WriteCharsAt(5, 79, "abc");
  EXPECT_EQ(Chars(5, 79, 2), "ab");
  EXPECT_EQ(Ch(6, 1), 'c');
  EXPECT_EQ(Attr(5, 79), 0x4F);
  EXPECT_EQ(Attr(6, 1), 0x4F);
}

TEST_F(ScreenOutput, WriteCentredPutsTheOddBlankOnTheLeft) {
  struct Case {
    int left, right, length, start;
  } cases[] = {
      {1, 80, 10, 36}, {1, 80, 11, 36}, {1, 80, 80, 1}, {1, 80, 1, 41},
      {10, 20, 3, 14}, {10, 20, 4, 14},
  };
  for (const auto& c : cases) {
    ui.ClearScreen();
    std::string text(c.length, 'x');
    ui.WriteCentred(7, c.left, c.right, text, 0x70);
    EXPECT_EQ(Ch(7, c.start), 'x') << c.length << " in " << c.left << ".." << c.right;
    if (c.start > 1) {
      EXPECT_EQ(Ch(7, c.start - 1), ' ') << c.length << " in " << c.left << ".." << c.right;
    }
    EXPECT_EQ(Attr(7, c.start), 0x70);
  }
}

TEST_F(ScreenOutput, FillColourAndReplaceAttrRectangles) {
  ui.FillRect(2, 3, 2, 4, '*', 0x12);
  EXPECT_EQ(Chars(2, 2, 6), " **** ");
  EXPECT_EQ(Chars(3, 3, 4), "****");
  EXPECT_EQ(Ch(4, 3), ' ');
  ui.ColourRect(3, 4, 1, 2, 0x34);
  EXPECT_EQ(Attr(3, 3), 0x12);
  EXPECT_EQ(Attr(3, 4), 0x34);
  EXPECT_EQ(Ch(3, 4), '*');
  ui.ReplaceAttr(1, 1, 25, 80, 0x12, 0x56);
  EXPECT_EQ(Attr(2, 3), 0x56);
  EXPECT_EQ(Attr(3, 4), 0x34);
  EXPECT_EQ(Attr(1, 1), 0x07);
  // A rectangle reaching off the screen is clipped, not wrapped.
  ui.FillRect(25, 79, 3, 4, '#', 0x21);
  EXPECT_EQ(Ch(25, 80), '#');
  EXPECT_EQ(Ch(1, 1), ' ');
}

TEST_F(ScreenOutput, SavedRectanglesGoBackAnywhere) {
  Pattern();
  ScreenRectCopy copy = ui.SaveRect(2, 2, 3, 4);
  ASSERT_EQ(copy.height, 3);
  ASSERT_EQ(copy.width, 4);
  ASSERT_EQ(copy.cells.size(), 12u);
  EXPECT_EQ(copy.cells[5], ui.CellAt(3, 3));  // reading order
  Cell original = ui.CellAt(3, 3);
  ui.FillRect(1, 1, 25, 80, ' ', 0x07);
  ui.RestoreRect(10, 20, copy);
  EXPECT_EQ(ui.CellAt(11, 21), original);
  ui.RestoreRect(1, 1, ui.SaveRect(1, 1, 25, 80));  // the whole screen round trip
  EXPECT_EQ(ui.CellAt(11, 21), original);
}

TEST_F(ScreenOutput, StatusLineSwitchesAtCaretsAndFillsTheRow) {
  ui.WriteStatusLine(25, " ^F1^-Hilfe", 0x30, 0x3F);
  EXPECT_EQ(Chars(25, 1, 9), " F1-Hilfe");
  EXPECT_EQ(Attr(25, 1), 0x30);
  EXPECT_EQ(Attr(25, 2), 0x3F);
  EXPECT_EQ(Attr(25, 3), 0x3F);
  EXPECT_EQ(Attr(25, 4), 0x30);
  EXPECT_EQ(Chars(25, 10, 71), std::string(71, ' '));
  EXPECT_EQ(Attr(25, 80), 0x30);
  EXPECT_EQ(Attr(24, 1), 0x07);  // nothing beyond the row

  // 80 visible characters and markers: the row is filled exactly, the last
  // cell keeps the highlight (no blank fill in the normal colour).
  std::string full = "^" + std::string(40, 'a') + "^" + std::string(39, 'b') + "^c";
  ui.WriteStatusLine(1, full, 0x1F, 0x4E);
  EXPECT_EQ(Row(1), std::string(40, 'a') + std::string(39, 'b') + "c");
  EXPECT_EQ(Attr(1, 1), 0x4E);
  EXPECT_EQ(Attr(1, 41), 0x1F);
  EXPECT_EQ(Attr(1, 80), 0x4E);
  EXPECT_EQ(Ch(2, 1), ' ');  // a longer text does not spill into the next row

  // 0 and 0 reuse the pair of the previous call.
  ui.WriteStatusLine(12, "x^y", 0, 0);
  EXPECT_EQ(Attr(12, 1), 0x1F);
  EXPECT_EQ(Attr(12, 2), 0x4E);
  EXPECT_EQ(Attr(12, 3), 0x1F);
  ui.WriteStatusLine(13, "x^y", 0, 0);
  EXPECT_EQ(Attr(13, 2), 0x4E);
}

TEST_F(ScreenOutput, StatusTextOneWrites79Cells) {
  std::string text = Cp437(" ^F1^-Hilfe │ ^F2^-Lexikon │ ^F3^-Setup │                                  │ ^Esc^-Exit");
  ASSERT_EQ(text.size(), 87u);
  ui.FillRect(25, 1, 1, 80, 'z', 0x00);
  ui.WriteStatusLine(25, text, 0x70, 0x74);
  EXPECT_EQ(Ch(25, 79), 't');
  EXPECT_EQ(Ch(25, 80), ' ');
  EXPECT_EQ(Attr(25, 80), 0x70);
  EXPECT_EQ(Ch(25, 11), 0xB3);
}

TEST_F(ScreenOutput, PagesAreWrittenAndShownSeparately) {
  ui.SetPage(2);
  ui.WriteAt(1, 1, "P2", 0x1F);
  EXPECT_EQ(ui.CellAt(2, 1, 1).ch, 'P');
  EXPECT_EQ(ui.CellAt(0, 1, 1).ch, ' ');
  EXPECT_EQ(ui.visiblePage(), 2);
  ui.SetPage(5);  // no such page: nothing changes
  EXPECT_EQ(ui.activePage(), 2);
  ui.SetPage(0);
  std::string image(3 * 4096 + 2, 'i');
  ui.LoadVideoImage(image);
  EXPECT_EQ(ui.CellAt(2, 1, 1).ch, 'i');
  EXPECT_EQ(ui.CellAt(3, 1, 1).ch, 'i');
  EXPECT_EQ(ui.CellAt(3, 1, 2).ch, ' ');
}

TEST_F(ScreenOutput, ScrollsMoveOneLineAndBlankTheNewOne) {
  ui.WriteAt(3, 1, "one", 0x07);
  ui.WriteAt(4, 1, "two", 0x07);
  ui.ScrollRectUp(3, 1, 2, 3, 0x17);
  EXPECT_EQ(Chars(3, 1, 3), "two");
  EXPECT_EQ(Chars(4, 1, 3), "   ");
  EXPECT_EQ(Attr(4, 1), 0x17);
  ui.ScrollRectDown(3, 1, 2, 3, 0x17);
  EXPECT_EQ(Chars(3, 1, 3), "   ");
  EXPECT_EQ(Chars(4, 1, 3), "two");
  ui.WriteAt(2, 1, "top", 0x07);
  ui.ScrollRectUp(3, 1, 0, 3, 0x17);  // an empty rectangle changes nothing
  ui.ScrollRectDown(3, 1, 0, 3, 0x17);
  EXPECT_EQ(Chars(2, 1, 3), "top");
}

}  // namespace
}  // namespace stk::textui
