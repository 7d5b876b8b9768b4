#include "tools/datagen/element_files.h"

#include <stdexcept>

#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

constexpr int kPageBytes = 4096;
constexpr int kImageLength = 4 * kPageBytes;
constexpr std::uint8_t kNoElement = 177;

std::string PadTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

void AppendWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// The symbols are painted by the program; the mask must leave their cells
// blank, or a one-letter symbol would show a stray character beside it.
void CheckCellsFree(const Page& table, const std::vector<ElementRow>& rows, const std::string& path) {
  for (int n = 1; n <= kElementCount; ++n) {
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
  for (int n = 1; n <= kElementCount; ++n) {
    const ElementRow& r = rows[n];
    CellPlace p = CellPlaceOf(r);
    line += r.classLetter;
    line += r.stateLetter;
    line += r.marked ? 'R' : ' ';
    line += ' ' + PadTo(r.symbol, 2);
    line += PositionByte(p.row);
    line += PositionByte(p.column);
  }
  return line;
}

std::string ShortInfoLine(const ElementRow& row) {
  std::string line;
  for (int i = 1; i <= 10; ++i) line += PadTo(StrictCp437(row.fields[i]), kCardFieldWidth) + "#";
  line += StrictCp437(row.infoText) + "#";
  return line;
}

Page CellMap(const std::vector<ElementRow>& rows) {
  Page map;
  for (auto& cell : map) cell = {kNoElement, 0x07};
  for (int n = 1; n <= kElementCount; ++n) {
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
  std::string image;
  image += static_cast<char>(0xFD);
  AppendWord(image, 0xB800);  // where the image was taken: the colour text memory
  AppendWord(image, 0x0000);
  AppendWord(image, kImageLength);
  for (const Page* page : {&table, &cellMap, &energy, &pressure}) {
    std::string bytes = PageBytes(*page);
    bytes.resize(kPageBytes, '\0');
    image += bytes;
  }
  return image;
}

void WriteElementFiles(const std::string& sourceDir, const std::string& outDir) {
  auto rows = ReadElementSource(sourceDir + "/elements.txt");
  std::string tablePath = sourceDir + "/page_table.txt";
  Page table = ReadPageSource(tablePath);
  CheckCellsFree(table, rows, tablePath);
  Page energy = ReadPageSource(sourceDir + "/page_energy.txt");
  Page pressure = ReadPageSource(sourceDir + "/page_pressure.txt");

  WriteBinaryFile(outDir + "/PSEDATEN.PSE", CellRecordLine(rows) + "\r\n");
  std::string infos;
  for (int n = 1; n <= kElementCount; ++n) infos += ShortInfoLine(rows[n]) + "\r\n";
  WriteBinaryFile(outDir + "/PSEINFOS.PSE", infos);
  WriteBinaryFile(outDir + "/PSE_MASK.BLD", ScreenImage(table, CellMap(rows), energy, pressure));
}

}  // namespace stk::datagen
