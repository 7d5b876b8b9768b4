#pragma once
// The two element files, CP437, lines ended by CR LF. The generator of the
// shipped files and the program both go by this description.
//
//   PSEDATEN.PSE  one line of 118 cell records of 8 characters each:
//                 class (M, N, H), state at 25 degrees (G, L, S), "R" for
//                 the radioactive (drawn in their own colour), a blank,
//                 the symbol in two characters, and the row and the column
//                 of the cell as position bytes. Class and state are blank
//                 where they are not known, so that no view paints them.
//   PSEINFOS.PSE  one line per element: the ten card values, each
//                 blank-filled to the card's width and followed by "#",
//                 then the info-line text and its "#".
#include <array>
#include <string>
#include <string_view>

namespace stk {

inline constexpr const char* kCellRecordFileName = "PSEDATEN.PSE";
inline constexpr const char* kShortInfoFileName = "PSEINFOS.PSE";
inline constexpr int kCellCount = 118;

inline constexpr int kCellRecordWidth = 8;
// Offsets in a cell record: the code field is its first four characters,
// the display symbol (blank and two letters) the three from kSymbolAt.
namespace cell_record {
inline constexpr int kClass = 0, kState = 1, kMark = 2, kCodeWidth = 4;
inline constexpr int kSymbolAt = 3, kSymbolWidth = 3;
inline constexpr int kRow = 6, kColumn = 7;
}  // namespace cell_record

struct CellRecord {
  char classLetter = ' ';  // M, N, H or blank
  char stateLetter = ' ';  // G, L, S or blank
  bool marked = false;     // radioactive
  std::string symbol;      // one or two letters
  int row = 0, column = 0;
};

// Byte for a screen position or an element number: 13 and 26 are raised by
// 110, as the line end and the end-of-file mark cannot stand in a text file;
// so is every value above 110, which reads back as itself only when raised.
// Throws std::invalid_argument for a value outside 1..145.
char PositionByte(int value);
// v = c when c <= 110, else c - 110.
int PositionByteValue(unsigned char c);

// Throws std::invalid_argument for a record the line cannot hold.
std::string FormatCellRecord(const CellRecord& record);
// The record at the start of text (at least kCellRecordWidth characters).
CellRecord ParseCellRecord(std::string_view text);

// Fields of a short-information line, as ExtractField counts them.
namespace short_info_field {
inline constexpr int kName = 1, kSymbol = 2, kNumber = 3, kMass = 4;
inline constexpr int kCardValues = 10;  // fields 1..10 are the card's
inline constexpr int kInfoText = 11;
}  // namespace short_info_field
inline constexpr int kCardFieldWidth = 15;  // card values run from column 41 to 55

struct ShortInfo {
  std::array<std::string, short_info_field::kCardValues> values;  // CP437, unfilled
  std::string infoText;                                           // CP437, markup of the info line
};

// Throws std::invalid_argument for a "#" or a line end in a text, or a value
// wider than the card.
std::string FormatShortInfoLine(const ShortInfo& info);
// Trailing blanks of the values removed; throws std::invalid_argument for a
// line with fewer than eleven fields.
ShortInfo ParseShortInfoLine(const std::string& line);

}  // namespace stk
