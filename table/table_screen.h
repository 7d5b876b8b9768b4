#pragma once
// The periodic table screen: painting the cells, the element cursor with its
// movement rules, the info line, the table's mouse zones and the F4 switch of
// the series rows.
#include <cstdint>
#include <string>

#include "table/table_state.h"
#include "textui/key_row.h"

namespace stk {

struct App;

// The info line under the table: the element under the cursor. It sits
// below the bottom line of period 7, which runs the whole width of the table.
inline constexpr int kInfoLineRow = 19;
inline constexpr int kInfoLineColumn = 40;
inline constexpr int kInfoLineWidth = 39;

void ResetTableColours(App& app, TableState& table);
void PaintByCode(App& app, TableState& table, char letter, std::uint8_t colour);
void MoveCursor(App& app, TableState& table, int element, int previous);
void ShowInfoLine(App& app, TableState& table, int element);
// Covers the info line with the shaded pattern (property menus, printout).
void HideInfoLine(App& app);
// Character/attribute pairs; each "^" switches between a and b and takes the
// next character literally.
std::string MarkupToCells(const std::string& text, std::uint8_t a, std::uint8_t b);
// The cells' zones (Enter, the click read where it fell).
void RegisterTableZones(App& app, int seriesShown);
// The table's row of keys, drawn, with its zones.
textui::KeyRow TableKeyRow(App& app);
// Runs the cursor until Enter, Esc, F1-F5 or F10 and returns the element
// (0-118); the ending key stays readable as the last key.
int NavigateTable(App& app, TableState& table);
// Where a movement key takes the cursor (other keys leave it).
int StepElement(int element, int keyCode, int seriesShown);
int StepDown(int n);
int StepUp(int n);
void ToggleSeriesRows(App& app, TableState& table);

}  // namespace stk
