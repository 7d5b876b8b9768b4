// The three element files agree with each other and with the table screen:
// the zones, the cursor steps, the cell map and the info line.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "core/fields.h"
#include "table/table_screen.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

struct Zone {
  int row, col, height, width;
  bool Contains(int r, int c) const { return r >= row && r < row + height && c >= col && c < col + width; }
};

// The table areas that turn a click into Enter; 5 only with the series rows shown.
const Zone kTableZones[] = {{5, 7, 5, 7}, {5, 55, 5, 23}, {11, 7, 5, 71}, {17, 7, 1, 71}, {21, 19, 3, 60}};

const char* const kNames[] = {
    "Wasserstoff", "Helium", "Lithium", "Beryllium", "Bor", "Kohlenstoff", "Stickstoff", "Sauerstoff",
    "Fluor", "Neon", "Natrium", "Magnesium", "Aluminium", "Silicium", "Phosphor", "Schwefel", "Chlor",
    "Argon", "Kalium", "Calcium", "Scandium", "Titan", "Vanadium", "Chrom", "Mangan", "Eisen", "Cobalt",
    "Nickel", "Kupfer", "Zink", "Gallium", "Germanium", "Arsen", "Selen", "Brom", "Krypton", "Rubidium",
    "Strontium", "Yttrium", "Zirconium", "Niob", "Molybdän", "Technetium", "Ruthenium", "Rhodium",
    "Palladium", "Silber", "Cadmium", "Indium", "Zinn", "Antimon", "Tellur", "Iod", "Xenon", "Caesium",
    "Barium", "Lanthan", "Cer", "Praseodym", "Neodym", "Promethium", "Samarium", "Europium", "Gadolinium",
    "Terbium", "Dysprosium", "Holmium", "Erbium", "Thulium", "Ytterbium", "Lutetium", "Hafnium", "Tantal",
    "Wolfram", "Rhenium", "Osmium", "Iridium", "Platin", "Gold", "Quecksilber", "Thallium", "Blei",
    "Bismut", "Polonium", "Astat", "Radon", "Francium", "Radium", "Actinium", "Thorium", "Protactinium",
    "Uran", "Neptunium", "Plutonium", "Americium", "Curium", "Berkelium", "Californium", "Einsteinium",
    "Fermium", "Mendelevium", "Nobelium", "Lawrencium", "Rutherfordium", "Dubnium", "Seaborgium",
    "Bohrium", "Hassium", "Meitnerium", "Darmstadtium", "Roentgenium", "Copernicium", "Nihonium",
    "Flerovium", "Moscovium", "Livermorium", "Tenness", "Oganesson"};

// Screen cells of an info-line text, as the table screen lays it out.
int MarkupCells(const std::string& text) { return static_cast<int>(MarkupToCells(text, 0, 1).size() / 2); }

class ElementFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    auto lines = ShippedLines("PSEDATEN.PSE");
    ASSERT_EQ(lines.size(), 1u);
    records = lines[0];
    ASSERT_EQ(records.size(), 8u * kElements);
    places = CellPlaces(records);
    infos = ShippedLines("PSEINFOS.PSE");
    ASSERT_EQ(infos.size(), static_cast<std::size_t>(kElements));
    infos.insert(infos.begin(), std::string());
  }
  std::string Record(int n) const { return records.substr((n - 1) * 8, 8); }
  std::string Field(int n, int j) {
    std::string line = infos[n];
    return ExtractField(line, j);
  }

  std::string records;
  std::vector<CellPlace> places;
  std::vector<std::string> infos;  // 1-based
};

TEST_F(ElementFiles, CellRecordsHaveTheirCodesAndSymbolsAndNoLineBreakingBytes) {
  for (int n = 1; n <= kElements; ++n) {
    SCOPED_TRACE(n);
    std::string r = Record(n);
    // 109-118: class and state are not known, so no view paints them;
    // 104-108 have a class (their chemistry was seen) but no known state.
    EXPECT_NE(std::string(n <= 108 ? "MNH" : " ").find(r[0]), std::string::npos);
    EXPECT_NE(std::string(n <= 103 ? "GLS" : " ").find(r[1]), std::string::npos);
    bool radioactive = n == 43 || n == 61 || n >= 84;
    EXPECT_EQ(r[2], radioactive ? 'R' : ' ');
    EXPECT_EQ(r[3], ' ');
    for (unsigned char c : r) EXPECT_TRUE(c != 13 && c != 26 && c != 10);
  }
  // A few that users check first.
  EXPECT_EQ(Record(26).substr(0, 6), "MS  Fe");
  EXPECT_EQ(Record(35).substr(0, 6), "NL  Br");
  EXPECT_EQ(Record(80).substr(0, 6), "ML  Hg");
  EXPECT_EQ(Record(1).substr(0, 6), "NG  H ");
  EXPECT_EQ(Record(14).substr(0, 6), "HS  Si");
  EXPECT_EQ(Record(92).substr(0, 6), "MSR U ");
  EXPECT_EQ(Record(104).substr(0, 6), "M R Rf");
  EXPECT_EQ(Record(118).substr(0, 6), "  R Og");
  // Row 13 must be stored raised (as 123), never as the line end.
  EXPECT_EQ(static_cast<unsigned char>(Record(37)[6]), 123);
}

TEST_F(ElementFiles, CellsFollowTheTableGeometryAndLieInTheirZones) {
  for (int n = 1; n <= kElements; ++n) {
    SCOPED_TRACE(n);
    const CellPlace p = places[n];
    int zones = 0;
    for (const Zone& z : kTableZones) zones += z.Contains(p.row, p.column) && z.Contains(p.row, p.column + 2);
    EXPECT_EQ(zones, 1);
    if ((n >= 58 && n <= 71) || (n >= 90 && n <= 103)) {
      EXPECT_EQ(p.row, n <= 71 ? 21 : 23);
      EXPECT_EQ(p.column, 19 + 4 * (n - (n <= 71 ? 58 : 90)));
    } else {
      EXPECT_EQ((p.row - 5) % 2, 0);
      EXPECT_EQ((p.column - 7) % 4, 0);
    }
  }
  EXPECT_EQ(places[1].row, 5);
  EXPECT_EQ(places[1].column, 7);
  EXPECT_EQ(places[2].column, 7 + 4 * 17);
  EXPECT_EQ(places[57].row, 15);
  EXPECT_EQ(places[57].column, 15);
  EXPECT_EQ(places[89].row, 17);
  EXPECT_EQ(places[108].column, 7 + 4 * 7);
  // Period 7 runs the whole width, under period 6.
  for (int n = 109; n <= kElements; ++n) {
    EXPECT_EQ(places[n].row, 17) << n;
    EXPECT_EQ(places[n].column, places[n - 32].column) << n;
  }
}

TEST_F(ElementFiles, CellMapNamesEachElementAtItsThreePositionsOnly) {
  ScreenImage image;
  std::vector<int> count(kElements + 1);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      unsigned char b = image.At(1, r, c).ch;
      if (b == 177) continue;
      int n = PositionByteValue(b);
      ASSERT_TRUE(n >= 1 && n <= kElements) << r << "," << c;
      ++count[n];
      const CellPlace p = places[n];
      EXPECT_TRUE(r == p.row && c >= p.column && c <= p.column + 2) << n << " at " << r << "," << c;
    }
  }
  for (int n = 1; n <= kElements; ++n) EXPECT_EQ(count[n], 3) << n;
  EXPECT_EQ(image.At(1, 11, 35).ch, 136);  // Fe (26), raised like a position
  EXPECT_EQ(image.At(1, 9, 56).ch, 123);   // Al (13)
  // 109 and 110 stand plainly; 111-118 only raised by 110 read back as
  // themselves (a plain 111 would be hydrogen).
  const struct { int element, column, byte; } heavy[] = {
      {109, 39, 109}, {110, 43, 110}, {111, 47, 221}, {112, 51, 222}, {113, 55, 223},
      {114, 59, 224}, {115, 63, 225}, {116, 67, 226}, {117, 71, 227}, {118, 75, 228}};
  for (const auto& h : heavy)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(image.At(1, 17, h.column + k).ch, h.byte) << h.element;
  EXPECT_EQ(image.At(1, 17, 78).ch, 177);  // the grid line right of oganesson
}

TEST_F(ElementFiles, VerticalStepsLandOnTheCellDirectlyBelowOrAbove) {
  auto at = [&](int row, int col) {
    for (int n = 1; n <= kElements; ++n)
      if (places[n].row == row && places[n].column == col) return n;
    return 0;
  };
  for (int n = 1; n <= kElements; ++n) {
    SCOPED_TRACE(n);
    const CellPlace p = places[n];
    // Down: exactly the element drawn two rows lower in the same column.
    int below = at(p.row + 2, p.column);
    EXPECT_EQ(StepDown(n) == 0 ? 0 : n + StepDown(n), below);
    int above = at(p.row - 2, p.column);
    if (n >= 58 && n <= 71) {
      EXPECT_EQ(n - StepUp(n), 72);  // the series row goes up to hafnium
    } else {
      EXPECT_EQ(StepUp(n) == 0 ? 0 : n - StepUp(n), above);
    }
  }
}

TEST_F(ElementFiles, ShortInfoLinesAgreeWithTheRecordsAndFitTheCardAndInfoLine) {
  std::vector<std::size_t> widths(11);
  for (int n = 1; n <= kElements; ++n) {
    SCOPED_TRACE(n);
    std::string line = infos[n];
    for (int j = 1; j <= 11; ++j) {
      std::string f = ExtractField(line, j);
      if (j <= 10) {
        EXPECT_LE(f.size(), 15u);
        EXPECT_NE(TrimRight(f), "");
        if (n == 1) widths[j] = f.size();
        EXPECT_EQ(f.size(), widths[j]) << "field " << j;
      }
    }
    EXPECT_EQ(TrimRight(Field(n, 1)), Cp437(kNames[n - 1]));
    EXPECT_EQ(" " + TrimRight(Field(n, 2)), TrimRight(Record(n).substr(3, 3)));
    EXPECT_EQ(TrimRight(Field(n, 3)), std::to_string(n));
    std::string text = std::to_string(n) + " " + TrimRight(Field(n, 1)) + " " + TrimRight(Field(n, 11));
    EXPECT_LE(MarkupCells(text), 39) << text;
    EXPECT_EQ(text.find('^') == std::string::npos, false) << "the info text highlights a word";
  }
}

}  // namespace
}  // namespace stk::datatest
