#include "table/element_access.h"

#include "app/screen_image_format.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/program_error.h"
#include "dos/files.h"
#include "dos/text_file.h"

namespace stk {

std::string CellRecordOf(const ElementTable& t, int n) {
  std::size_t start = static_cast<std::size_t>(n - 1) * kCellRecordWidth;
  if (n < 1 || start + kCellRecordWidth > t.cellRecords.size())
    throw ProgramError(err::BadRecord, "no cell record " + std::to_string(n),
                       "PSEDATEN.PSE: der Zellsatz von Element " + std::to_string(n) + " fehlt (Zeile 1 zu kurz).");
  return t.cellRecords.substr(start, kCellRecordWidth);
}

std::string CodeFieldOf(const ElementTable& t, int n) { return CellRecordOf(t, n).substr(0, cell_record::kCodeWidth); }
std::string DisplaySymbolOf(const ElementTable& t, int n) {
  return CellRecordOf(t, n).substr(cell_record::kSymbolAt, cell_record::kSymbolWidth);
}
// A position byte that lies off the screen is a damaged record.
static int PositionOf(const ElementTable& t, int n, int at, int last) {
  int v = PositionByteValue(static_cast<unsigned char>(CellRecordOf(t, n)[at]));
  if (v < 1 || v > last)
    throw ProgramError(err::BadRecord, "cell record " + std::to_string(n) + " off the screen",
                       "PSEDATEN.PSE: der Zellsatz von Element " + std::to_string(n) +
                           " liegt außerhalb des Bildschirms.");
  return v;
}
int CellRowOf(const ElementTable& t, int n) { return PositionOf(t, n, cell_record::kRow, textui::kRows); }
int CellColumnOf(const ElementTable& t, int n) { return PositionOf(t, n, cell_record::kColumn, textui::kCols); }

int ElementAt(const textui::Ui& ui, int row, int col) {
  unsigned char b = ui.CellAt(kCellMapPage, row, col).ch;
  if (b == kNoElement) return 0;
  int n = PositionByteValue(b);
  // The number indexes the element lines: beyond them the map is damaged.
  if (n > kCellCount)
    throw ProgramError(err::BadRecord, "cell map names element " + std::to_string(n),
                       "PSE_MASK.BLD: die Zellkarte nennt Element " + std::to_string(n) + ", das es nicht gibt.");
  return n;
}

ElementTable LoadElementTable(const dos::Host& host) {
  const std::string& dir = host.programDirectory;
  ElementTable t;
  t.cellRecords = dos::ReadLines(dos::ResolvePath(dir, kCellRecordFileName), 1)[0];
  auto lines = dos::ReadLines(dos::ResolvePath(dir, kShortInfoFileName), kCellCount);
  t.shortInfoLines.assign(1, std::string());
  t.shortInfoLines.insert(t.shortInfoLines.end(), lines.begin(), lines.end());
  return t;
}

void BuildElementLabels(ElementTable& table) {
  static const char* const kLabels[] = {
      "Elementname:",    "Elementsymbol:", "Ordnungszahl:",   "Atommasse (u):", "Dichte (g/ccm):",
      "Schmelzt. (°C):", "Siedetemp. (°C):", "Anteil (%):", "EN (Pauling):", "1. Ion.En. (eV):"};
  table.elementLabels.assign(1, std::string());
  for (const char* label : kLabels) {
    std::string text = Cp437(label);
    table.elementLabels.push_back(PadLeft(text, ' ', 16));
  }
}

}  // namespace stk
