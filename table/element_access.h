#pragma once
// Reading the element table the way it is stored: every access cuts the
// wanted characters or field out of the loaded text again.
#include <string>

#include "app/element_format.h"
#include "dos/host.h"
#include "table/element_table.h"
#include "textui/ui.h"

namespace stk {

std::string CellRecordOf(const ElementTable& t, int n);   // 8 characters
std::string CodeFieldOf(const ElementTable& t, int n);    // the first 4
std::string DisplaySymbolOf(const ElementTable& t, int n);  // characters 4-6
// Row 1-25 and column 1-80 of the cell; outside, ProgramError 104.
int CellRowOf(const ElementTable& t, int n);
int CellColumnOf(const ElementTable& t, int n);

// The element under a screen position, through the cell map on page 1; 0 for
// none; a number beyond the 118 elements is ProgramError 104.
int ElementAt(const textui::Ui& ui, int row, int col);

// Reads PSEDATEN.PSE (one line) and PSEINFOS.PSE (118 lines) from the
// program directory.
ElementTable LoadElementTable(const dos::Host& host);
// The ten card labels, each right-aligned to 16 characters.
void BuildElementLabels(ElementTable& table);

}  // namespace stk
