#include "tools/datagen/element_source.h"

#include <cctype>
#include <stdexcept>

#include "core/fields.h"
#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

// Columns of a data line, in the order of the table's header.
enum Column {
  kNumber, kSymbol, kName, kPeriod, kGroup, kClass, kState, kMarked,
  kMass, kDensity, kMelting, kBoiling, kShare, kElectronegativity, kIonisation, kInfo,
  kColumnCount
};

int ParseInt(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) throw std::invalid_argument(what + " is not a number");
  return v;
}

char OneOf(const std::string& text, const std::string& letters, const std::string& what) {
  if (text.size() != 1 || letters.find(text[0]) == std::string::npos) {
    throw std::invalid_argument(what + " must be one of " + letters);
  }
  return text[0];
}

// "-" in the source: not known, a blank in the code field, so no view paints it.
char UnlessUnknown(char letter) { return letter == '-' ? ' ' : letter; }

ElementRow ParseRow(const std::vector<std::string>& c) {
  ElementRow r;
  r.number = ParseInt(c[kNumber], "number");
  r.symbol = c[kSymbol];
  if (r.symbol.empty() || r.symbol.size() > 2 || !std::isupper(static_cast<unsigned char>(r.symbol[0])) ||
      (r.symbol.size() == 2 && !std::islower(static_cast<unsigned char>(r.symbol[1])))) {
    throw std::invalid_argument("symbol must be one capital and at most one small letter");
  }
  r.period = ParseInt(c[kPeriod], "period");
  if (r.period < 1 || r.period > 7) throw std::invalid_argument("period must be 1..7");
  if (c[kGroup] == "f") {
    r.group = 0;
    bool series = (r.period == 6 && r.number >= 58 && r.number <= 71) ||
                  (r.period == 7 && r.number >= 90 && r.number <= 103);
    if (!series) throw std::invalid_argument("only 58-71 and 90-103 stand in the series rows");
  } else {
    r.group = ParseInt(c[kGroup], "group");
    if (r.group < 1 || r.group > 18) throw std::invalid_argument("group must be 1..18 or f");
  }
  r.classLetter = UnlessUnknown(OneOf(c[kClass], "MNH-", "class"));
  r.stateLetter = UnlessUnknown(OneOf(c[kState], "GLS-", "state"));
  r.marked = OneOf(c[kMarked], "R-", "mark") == 'R';
  r.fields[1] = c[kName];
  r.fields[2] = r.symbol;
  r.fields[3] = c[kNumber];
  r.fields[4] = c[kMass];
  r.fields[5] = c[kDensity];
  r.fields[6] = c[kMelting];
  r.fields[7] = c[kBoiling];
  r.fields[8] = c[kShare];
  r.fields[9] = c[kElectronegativity];
  r.fields[10] = c[kIonisation];
  for (int i = 1; i <= 10; ++i) {
    if (r.fields[i].empty()) throw std::invalid_argument("field " + std::to_string(i) + " is empty");
    if (r.fields[i].find('#') != std::string::npos) throw std::invalid_argument("\"#\" in a field");
    if (Utf8Length(r.fields[i]) > static_cast<std::size_t>(kCardFieldWidth)) {
      throw std::invalid_argument("field " + std::to_string(i) + " is wider than the card");
    }
    StrictCp437(r.fields[i]);
  }
  r.infoText = c[kInfo];
  if (r.infoText.find('#') != std::string::npos) throw std::invalid_argument("\"#\" in the info text");
  StrictCp437(r.infoText);
  return r;
}

}  // namespace

std::vector<ElementRow> ReadElementSource(const std::string& path) {
  std::vector<ElementRow> rows(1);
  for (const auto& line : ReadSourceLines(path)) {
    std::string t = TrimSpace(line.text);
    if (t.empty() || t[0] == '#') continue;
    auto cells = Split(line.text, '|');
    if (cells.size() != kColumnCount) {
      throw SourceError(path, line.number, "expected " + std::to_string(kColumnCount) + " columns");
    }
    for (auto& cell : cells) cell = TrimSpace(cell);
    try {
      ElementRow r = ParseRow(cells);
      if (r.number != static_cast<int>(rows.size())) throw std::invalid_argument("numbers must run 1, 2, 3, ...");
      rows.push_back(std::move(r));
    } catch (const std::invalid_argument& e) {
      throw SourceError(path, line.number, e.what());
    }
  }
  if (rows.size() != kCellCount + 1) {
    throw SourceError(path, 0, "expected " + std::to_string(kCellCount) + " elements");
  }
  return rows;
}

CellPlace CellPlaceOf(const ElementRow& row) {
  if (row.group == 0) {
    int first = row.period == 6 ? 58 : 90;
    return {row.period == 6 ? 21 : 23, 19 + 4 * (row.number - first)};
  }
  return {5 + 2 * (row.period - 1), 7 + 4 * (row.group - 1)};
}


}  // namespace stk::datagen
