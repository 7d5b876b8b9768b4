#pragma once
// The readable element table (data/elements/elements.txt): one line per
// element with its place in the table, its classification and the ten card
// values, from which PSEDATEN.PSE, PSEINFOS.PSE and the cell map are made.
#include <array>
#include <string>
#include <vector>

#include "app/element_format.h"

namespace stk::datagen {

struct ElementRow {
  int number = 0;
  std::string symbol;         // one or two letters
  int period = 0;             // 1..7
  int group = 0;              // 1..18; 0 for the f-block series rows
  char classLetter = 'M';     // M, N or H; a blank where it is not known
  char stateLetter = 'S';     // G, L or S at 25 degrees; a blank where not known
  bool marked = false;        // radioactive: drawn in MarkedElementColour
  // Card fields 1..10 (index 0 unused) and the info-line text, UTF-8.
  std::array<std::string, 11> fields;
  std::string infoText;
};

// Screen place of an element's cell: the row and the column of its first
// character (the cell is a blank and the two symbol characters).
struct CellPlace {
  int row = 0;
  int column = 0;
};

// The element rows, index 1..kCellCount (0 unused). Throws SourceError on any fault.
std::vector<ElementRow> ReadElementSource(const std::string& path);

// The drawing rule of the table: periods on rows 5, 7, ..., 17, group g from
// column 7 + 4 (g - 1); the lanthanides 58-71 on row 21 and the actinides
// 90-103 on row 23, from column 19.
CellPlace CellPlaceOf(const ElementRow& row);

}  // namespace stk::datagen
