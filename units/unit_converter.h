#pragma once
// The unit converter for six energy and six pressure units. Its two pages
// are text pages 2 (energy) and 3 (pressure) of the screen image; it only
// switches the visible page, writes the cell marks and the result line, and
// reads the unit labels back from the page.
#include <optional>
#include <string>

#include "units/conversion_table.h"

namespace stk {

struct App;

// The factor texts of both tables from the program's 36 built-in text pairs.
ConversionTable BuildConversionTable();

// Opened from the main menu; returns with text page 0 visible again.
void RunUnitConverter(App& app, const ConversionTable& factors);

// The state of one run: the table shown (0 energy, 1 pressure), the selected
// cell (given unit row, target unit column, 1..6) and the cell marked before.
struct ConverterState {
  int table = 0;
  int row = 1, column = 1;
  int previousRow = 1, previousColumn = 1;
  std::string givenLabel, targetLabel;  // as read back by ShowUnitFactor
};

// Screen position of a grid cell.
inline int CellScreenRow(int row) { return 8 + 2 * (row - 1); }
inline int CellScreenColumn(int column) { return 36 + 6 * (column - 1); }

void DefineConverterZones(App& app);
void MoveCellCursor(App& app, const ConverterState& s);
void ShowUnitFactor(App& app, const ConversionTable& factors, ConverterState& s);
void SelectCellByMouse(App& app, ConverterState& s);
void SwitchConversionTable(App& app, ConverterState& s);
void ConvertEnteredValue(App& app, const ConversionTable& factors, const ConverterState& s);

// Why the value typed (text, read as value) cannot be converted with the
// factor: "Kein Zahlenwert!" for a text that is not one number, "Zu großer
// Wert!" or "Zu kleiner Wert!" when the value or the result leaves the
// single-precision range the line shows (CP437); nothing when it can.
std::optional<std::string> RefusedValue(const std::string& text, double value, double factor);

}  // namespace stk
