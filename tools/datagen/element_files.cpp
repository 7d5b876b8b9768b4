#include "tools/datagen/element_files.h"

#include <stdexcept>

#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

// The symbols are painted by the program; the mask must leave their cells
// blank, or a one-letter symbol would show a stray character beside it.
void CheckCellsFree(const Page& table, const std::vector<ElementRow>& rows, const std::string& path) {
  for (int n = 1; n <= kCellCount; ++n) {
    CellPlace p = CellPlaceOf(rows[n]);
    for (int k = 0; k < 3; ++k) {
      if (At(table, p.row, p.column + k).ch != ' ') {
        throw SourceError(path, p.row, "the cell of element " + std::to_string(n) + " is not blank");
      }
    }
  }
}

}  // namespace

std::string CellRecordLine(const std::vector<ElementRow>& rows) {
  std::string line;
  for (int n = 1; n <= kCellCount; ++n) {
    const ElementRow& r = rows[n];
    CellPlace p = CellPlaceOf(r);
    line += FormatCellRecord({r.classLetter, r.stateLetter, r.marked, r.symbol, p.row, p.column});
  }
  return line;
}

std::string ShortInfoLine(const ElementRow& row) {
  ShortInfo info;
  for (int i = 1; i <= short_info_field::kCardValues; ++i) info.values[i - 1] = StrictCp437(row.fields[i]);
  info.infoText = StrictCp437(row.infoText);
  return FormatShortInfoLine(info);
}

Page CellMap(const std::vector<ElementRow>& rows) {
  Page map;
  for (auto& cell : map) cell = {kNoElement, 0x07};
  for (int n = 1; n <= kCellCount; ++n) {
    CellPlace p = CellPlaceOf(rows[n]);
    for (int k = 0; k < 3; ++k) {
      PageCell& cell = At(map, p.row, p.column + k);
      if (cell.ch != kNoElement) throw std::runtime_error("two elements share a cell");
      cell.ch = static_cast<std::uint8_t>(PositionByte(n));
    }
  }
  return map;
}

std::string ScreenImage(const Page& table, const Page& cellMap, const Page& energy, const Page& pressure) {
  return FormatScreenImage({PageBytes(table), PageBytes(cellMap), PageBytes(energy), PageBytes(pressure)});
}

void WriteElementFiles(const std::string& sourceDir, const std::string& outDir) {
  auto rows = ReadElementSource(sourceDir + "/elements.txt");
  std::string tablePath = sourceDir + "/page_table.txt";
  Page table = ReadPageSource(tablePath);
  CheckCellsFree(table, rows, tablePath);
  Page energy = ReadPageSource(sourceDir + "/page_energy.txt");
  Page pressure = ReadPageSource(sourceDir + "/page_pressure.txt");

  const std::string dir = outDir + "/";
  WriteBinaryFile(dir + kCellRecordFileName, CellRecordLine(rows) + "\r\n");
  std::string infos;
  for (int n = 1; n <= kCellCount; ++n) infos += ShortInfoLine(rows[n]) + "\r\n";
  WriteBinaryFile(dir + kShortInfoFileName, infos);
  WriteBinaryFile(dir + kScreenImageFileName, ScreenImage(table, CellMap(rows), energy, pressure));
}

}  // namespace stk::datagen
