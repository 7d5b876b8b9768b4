// The screen image: its header, the table mask around the cells and the
// places the table screen and the unit converter rely on.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

unsigned char Ch(const char* utf8) { return static_cast<unsigned char>(Cp437(utf8)[0]); }

TEST(ScreenImage, HeaderAndLengthHoldFourCompletePages) {
  ScreenImage image;
  const std::string& b = image.bytes();
  ASSERT_GE(b.size(), 7u);
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xFD);
  std::size_t length = static_cast<unsigned char>(b[5]) | static_cast<unsigned char>(b[6]) << 8;
  EXPECT_GE(length, 16288u);
  EXPECT_EQ(b.size(), 7 + length);
}

TEST(ScreenImage, TableMaskLeavesTheCellsBlankOnTheCyanGrid) {
  ScreenImage image;
  auto places = CellPlaces(ShippedLines("PSEDATEN.PSE").at(0));
  for (int n = 1; n <= kElements; ++n) {
    for (int k = 0; k < 3; ++k) {
      MaskCell c = image.At(0, places[n].row, places[n].column + k);
      EXPECT_EQ(c.ch, ' ') << n;
      EXPECT_EQ(c.attr, 0x30) << n;
    }
    // A grid line on either side and above and below the cell.
    EXPECT_EQ(image.At(0, places[n].row, places[n].column - 1).ch, Ch("│")) << n;
    EXPECT_EQ(image.At(0, places[n].row, places[n].column + 3).ch, Ch("│")) << n;
    EXPECT_EQ(image.At(0, places[n].row - 1, places[n].column + 1).ch, Ch("─")) << n;
    EXPECT_EQ(image.At(0, places[n].row + 1, places[n].column + 1).ch, Ch("─")) << n;
  }
}

TEST(ScreenImage, GridTakesTheCharactersOfTheSeriesSwitch) {
  ScreenImage image;
  // Hidden rows: "┼" at 16/18 and "┴" at 18/18 join lines from the left,
  // the right and above (and below for 16/18).
  for (int row : {16, 18}) {
    EXPECT_EQ(image.At(0, row, 17).ch, Ch("─")) << row;
    EXPECT_EQ(image.At(0, row, 19).ch, Ch("─")) << row;
    EXPECT_EQ(image.At(0, row - 1, 18).ch, Ch("│")) << row;
    EXPECT_EQ(image.At(0, row, 18).attr, 0x30) << row;
  }
  EXPECT_EQ(image.At(0, 16, 18).ch, Ch("┼"));
  // Shown rows: column 18 goes on down to the frame of the series block.
  EXPECT_EQ(image.At(0, 19, 18).ch, Ch("│"));
  EXPECT_EQ(image.At(0, 20, 18).ch, Ch("├"));
  EXPECT_EQ(image.At(0, 24, 18).ch, Ch("└"));
  EXPECT_EQ(image.At(0, 24, 74).ch, Ch("┘"));
  // Period 7 is closed along the whole table, from "└" to "┘"; the info line
  // below it is free.
  EXPECT_EQ(image.At(0, 18, 6).ch, Ch("└"));
  EXPECT_EQ(image.At(0, 18, 78).ch, Ch("┘"));
  for (int c = 7; c <= 77; ++c)
    EXPECT_EQ(image.At(0, 18, c).ch, Ch(c == 18 ? "┼" : (c - 6) % 4 == 0 ? "┴" : "─")) << c;
  for (int c = 40; c <= 78; ++c) {
    EXPECT_EQ(image.At(0, 19, c).ch, ' ') << c;
    EXPECT_EQ(image.At(0, 19, c).attr, 0x00) << c;
  }
  EXPECT_EQ(image.Text(0, 21, 5, 11), "Lanthanoide");
  EXPECT_EQ(image.Text(0, 23, 7, 9), "Actinoide");
  EXPECT_NE(image.Text(0, 25, 1, 80).find("STOFFKIT"), std::string::npos);
}

struct ConverterPage {
  int page;
  const char* labels[6];
};

const ConverterPage kPages[] = {{2, {"J", "kWh", "MeV", "kpm", "cal", "erg"}},
                                {3, {"Pa", "bar", "atm", "mmWS", "Torr", "mbar"}}};

std::string Label(const ScreenImage& image, int page, int row, int col) {
  std::string s = image.Text(page, row, col, 4);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(ScreenImage, ConverterPagesHoldTheirFixedPlaces) {
  ScreenImage image;
  for (const auto& p : kPages) {
    SCOPED_TRACE(p.page);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(Label(image, p.page, 6, 35 + 6 * (i - 1)), p.labels[i - 1]);
      EXPECT_EQ(Label(image, p.page, 8 + 2 * (i - 1), 10), p.labels[i - 1]);
    }
    // The grid zone holds the 36 dots and nothing else.
    for (int r = 8; r <= 18; ++r) {
      for (int c = 34; c <= 68; ++c) {
        bool dot = r % 2 == 0 && c >= 36 && (c - 36) % 6 == 0;
        MaskCell cell = image.At(p.page, r, c);
        if (dot) {
          EXPECT_EQ(cell.ch, 249) << r << "," << c;
          EXPECT_EQ(cell.attr, 0x38) << r << "," << c;
        } else {
          EXPECT_EQ(cell.ch, ' ') << r << "," << c;
          EXPECT_EQ(cell.attr >> 4, 3) << r << "," << c;  // cyan, under the yellow-on-cyan cursor
        }
      }
    }
    EXPECT_EQ(image.Text(p.page, 4, 9, 3), Cp437("[≡]"));
    EXPECT_EQ(image.Text(p.page, 4, 13, 16), "[Wert umrechnen]");
    EXPECT_EQ(image.Text(p.page, 4, 30, 3), "[+]");
    EXPECT_EQ(image.Text(p.page, 20, 10, 58), std::string(58, ' '));
    EXPECT_EQ(image.At(p.page, 20, 10).attr, 0x71);
    EXPECT_EQ(image.Text(p.page, 23, 8, 20), std::string(20, '\xB1'));
    EXPECT_NE(image.Text(p.page, 25, 58, 11).find("F1"), std::string::npos);
    EXPECT_NE(image.Text(p.page, 25, 70, 11).find("Esc"), std::string::npos);
    // The result line and the key prompt are written keeping these colours:
    // they must stay readable.
    EXPECT_NE(image.At(p.page, 23, 8).attr & 0x0F, image.At(p.page, 23, 8).attr >> 4);
  }
}

}  // namespace
}  // namespace stk::datatest
