#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

using Windows = UiTest;

// The eight frame characters of a style, read back clockwise from the
// corners of a 4x5 window at (5, 10): top-left, top, top-right, left,
// right, bottom-left, bottom, bottom-right.
TEST_F(Windows, EveryFrameStyleDrawsItsCharacters) {
  struct Case {
    int style;
    const char* utf8;
  } cases[] = {
      {0, "        "}, {1, "┌─┐││└─┘"}, {2, "╔═╗║║╚═╝"}, {3, "╓─╖║║╙─╜"},
      {4, "╒═╕││╘═╛"}, {5, "█▄████▀█"}, {6, "▒▒▒▒▒▒▒▒"}, {7, "___  ___"},
      {8, "╓─┐║│╚═╛"}, {9, "┌─╖│║╘═╝"}, {10, "┌─╖│║╘═╝"}, {200, "┌─╖│║╘═╝"},
  };
  for (const auto& c : cases) {
    ui.FillRect(1, 1, 25, 80, '.', 0x07);
    ui.OpenWindow(5, 10, 4, 5, 0x1E, c.style, 0);
    std::string expected = Cp437(c.utf8);
    std::string got;
    for (auto [r, col] : {std::pair{5, 10}, {5, 12}, {5, 14}, {6, 10}, {7, 14}, {8, 10}, {8, 12}, {8, 14}})
      got += static_cast<char>(Ch(r, col));
    EXPECT_EQ(got, expected) << "style " << c.style;
    EXPECT_EQ(Chars(6, 11, 3), "   ") << "style " << c.style;  // interior blank
    EXPECT_EQ(Attr(5, 10), 0x1E);
    EXPECT_EQ(Attr(7, 12), 0x1E);
    EXPECT_EQ(Ch(4, 10), '.');
    EXPECT_EQ(Ch(5, 15), '.');
    ui.CloseWindow();
    EXPECT_EQ(Ch(5, 10), '.');
  }
}

// A window at (5, 10), 4 rows by 6 columns, casts its shadow on rows 6..9.
TEST_F(Windows, ShadowsColourTheStripAndTheRowBelow) {
  struct Case {
    int shadow;
    int stripLeft;   // the two columns of the side strip
    int belowLeft;   // first column of the shaded row below
  } cases[] = {{1, 8, 8}, {2, 16, 12}, {3, 16, 12}};
  for (const auto& c : cases) {
    Pattern();
    ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
    ui.OpenWindow(5, 10, 4, 6, 0x3F, 1, c.shadow);
    for (int r = 1; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col) {
        bool inWindow = r >= 5 && r <= 8 && col >= 10 && col <= 15;
        bool inStrip = r >= 6 && r <= 9 && col >= c.stripLeft && col <= c.stripLeft + 1;
        bool below = r == 9 && col >= c.belowLeft && col <= c.belowLeft + 5;
        Cell was = before.cells[(r - 1) * 80 + col - 1];
        Cell now = ui.CellAt(r, col);
        if (inWindow) {
          EXPECT_EQ(now.attr, 0x3F) << r << "," << col;
        } else if (inStrip || below) {
          EXPECT_EQ(now, (Cell{was.ch, 0x07})) << "shadow " << c.shadow << " at " << r << "," << col;
        } else {
          EXPECT_EQ(now, was) << "shadow " << c.shadow << " at " << r << "," << col;
        }
      }
    // The saved area reaches 2 columns to the side and 1 row down.
    const TextWindow* w = ui.TopWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->saved.height, 5);
    EXPECT_EQ(w->saved.width, 8);
    EXPECT_EQ(w->savedCol, c.shadow == 1 ? 8 : 10);
    ui.CloseWindow();
    EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before) << "shadow " << c.shadow;
  }
}

TEST_F(Windows, NestedWindowsCloseInReverseOrder) {
  Pattern();
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  ui.OpenWindow(3, 3, 10, 30, 0x17, 2, 2);
  ScreenRectCopy withFirst = ui.SaveRect(1, 1, 25, 80);
  ui.OpenWindow(6, 20, 8, 40, 0x4F, 1, 1);
  ui.OpenWindow(24, 75, 5, 10, 0x2F, 1, 2);  // partly off the screen
  EXPECT_EQ(ui.WindowCount(), 3);
  ui.CloseWindow();
  ui.CloseWindow();
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), withFirst);
  ui.CloseWindow();
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  ui.CloseWindow();  // none open: nothing happens
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
}

TEST_F(Windows, ColourZeroOnlyRegistersAndSaves) {
  Pattern();
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  ui.OpenWindow(4, 4, 5, 5, 0, 2, 2);
  EXPECT_EQ(ui.WindowCount(), 1);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  ui.FillRect(4, 4, 6, 7, 'w', 0x11);
  ui.CloseWindow();
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
}

TEST_F(Windows, AFiftyFirstWindowIsNotOpened) {
  for (int i = 0; i < 50; ++i) ui.OpenWindow(1 + i % 20, 1 + i, 3, 5, 0x17, 1, 0);
  EXPECT_EQ(ui.WindowCount(), 50);
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  ui.OpenWindow(22, 70, 3, 5, 0x4F, 2, 2);
  EXPECT_EQ(ui.WindowCount(), 50);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  EXPECT_EQ(ui.TopWindow()->left, 50);
  for (int i = 0; i < 50; ++i) ui.CloseWindow();
  EXPECT_EQ(ui.WindowCount(), 0);
  EXPECT_EQ(Row(1), std::string(80, ' '));
}

TEST_F(Windows, RelativeOutputUsesTheTopWindow) {
  ui.OpenWindow(2, 2, 20, 70, 0x17, 1, 0);
  ui.OpenWindow(5, 10, 6, 20, 0x4E, 2, 0);
  ui.ColourRect(7, 12, 1, 1, 0x5A);
  ui.WindowPrint(2, 2, "Hallo");  // row 1, col 1 is the first interior cell
  EXPECT_EQ(Chars(7, 12, 5), "Hallo");
  EXPECT_EQ(Attr(7, 12), 0x5A);  // attributes kept
  EXPECT_EQ(Attr(7, 13), 0x4E);
  ui.WindowCentre(3, "abcd");  // between columns 10 and 29
  EXPECT_EQ(Chars(8, 17, 6), " abcd ");
  EXPECT_EQ(Attr(8, 18), 0x4E);
  ui.ClearWindow();
  EXPECT_EQ(Chars(7, 11, 18), std::string(18, ' '));
  EXPECT_EQ(Ch(7, 10), 0xBA);  // the frame stays
  EXPECT_EQ(Attr(7, 12), 0x4E);
}

TEST_F(Windows, TitlePositions) {
  // A window at column 10, 20 wide, 6 high; the title "abc" (3 characters).
  struct Case {
    int position, row, col;
  } cases[] = {
      {1, 5, 12}, {2, 5, 19}, {3, 5, 25}, {4, 10, 12}, {5, 10, 19}, {6, 10, 25},
  };
  for (const auto& c : cases) {
    ui.ClearScreen();
    ui.OpenWindow(5, 10, 6, 20, 0x17, 1, 0);
    ui.WindowTitle(c.position, "abc", 0x1F);
    EXPECT_EQ(Chars(c.row, c.col, 3), "abc") << "position " << c.position;
    EXPECT_EQ(Attr(c.row, c.col), 0x1F);
    EXPECT_EQ(Attr(c.row, c.col + 3), 0x17);
    ui.CloseWindow();
  }
  // Position 3 ends two cells before the top-right corner.
  ui.OpenWindow(5, 10, 6, 20, 0x17, 1, 0);
  ui.WindowTitle(3, "abc", 0x1F);
  EXPECT_EQ(Ch(5, 27), 'c');
  EXPECT_EQ(Ch(5, 29), 0xBF);
  ui.CloseWindow();
}

TEST_F(Windows, MisuseWithoutAWindowIsSilent) {
  Pattern();
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  ui.WindowPrint(1, 1, "x");
  ui.WindowCentre(1, "x");
  ui.WindowTitle(2, "x", 0x1F);
  ui.ClearWindow();
  ui.SetWindowColour(0x11);
  ui.CloseWindow();
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  EXPECT_EQ(ui.WindowCount(), 0);
  // An unknown title position does nothing either.
  ui.OpenWindow(5, 10, 6, 20, 0x17, 1, 0);
  ScreenRectCopy open = ui.SaveRect(1, 1, 25, 80);
  ui.WindowTitle(0, "x", 0x1F);
  ui.WindowTitle(7, "x", 0x1F);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), open);
}

TEST_F(Windows, ButtonDrawsStyleNineKeepsAttributesAndAddsAZone) {
  ui.FillRect(10, 30, 3, 6, '.', 0x70);
  ui.ColourRect(11, 31, 1, 1, 0x4F);
  ui.DrawButton(10, 30, "Esc", " OK ", 'O', 0x18);
  EXPECT_EQ(Chars(10, 30, 6), Cp437("┌Esc─╖"));
  EXPECT_EQ(Chars(11, 30, 6), Cp437("│ OK ║"));
  EXPECT_EQ(Chars(12, 30, 6), Cp437("╘════╝"));
  EXPECT_EQ(Attr(10, 30), 0x70);
  EXPECT_EQ(Attr(11, 31), 0x4F);  // the attribute already on screen
  EXPECT_EQ(Attr(11, 32), 0x78);  // the hot letter bright
  EXPECT_EQ(Attr(11, 33), 0x70);
  ASSERT_EQ(ui.MouseZoneCount(), 1);
  const MouseZone& z = ui.zones()[0];
  EXPECT_EQ((std::vector<int>{z.row, z.col, z.height, z.width, z.ascii, z.scan}),
            (std::vector<int>{10, 30, 3, 6, 'O', 0x18}));
  // No label: the top edge is plain; a key that is not in the caption
  // brightens nothing.
  ui.DrawButton(15, 1, "", " Abbruch ", 27, 1);
  EXPECT_EQ(Chars(15, 1, 11), Cp437("┌─────────╖"));
  for (int c = 2; c <= 10; ++c) EXPECT_EQ(Attr(16, c), 0x07);
  EXPECT_EQ(ui.MouseZoneCount(), 2);
}

}  // namespace
}  // namespace stk::textui
