#include "app/element_format.h"

#include <algorithm>
#include <stdexcept>

#include "core/fields.h"

namespace stk {
namespace {

constexpr int kRaise = 110;

void CheckStorable(const std::string& text, const char* what) {
  if (text.find_first_of("#\r\n\x1A") != std::string::npos)
    throw std::invalid_argument(std::string(what) + " holds \"#\", a line end or Ctrl-Z");
}

}  // namespace

char PositionByte(int value) {
  if (value < 1 || value > 255 - kRaise) throw std::invalid_argument("no position byte for " + std::to_string(value));
  return static_cast<char>(value == 13 || value == 26 || value > kRaise ? value + kRaise : value);
}

int PositionByteValue(unsigned char c) { return c <= kRaise ? c : c - kRaise; }

std::string FormatCellRecord(const CellRecord& r) {
  if (r.symbol.empty() || r.symbol.size() > 2) throw std::invalid_argument("a symbol has one or two letters");
  std::string record;
  record += r.classLetter;
  record += r.stateLetter;
  record += r.marked ? 'R' : ' ';
  record += ' ';
  record += r.symbol;
  if (r.symbol.size() == 1) record += ' ';
  record += PositionByte(r.row);
  record += PositionByte(r.column);
  // Only CR ends a line of these files; a LF byte may stand in a record.
  if (record.find_first_of("\r\x1A") != std::string::npos)
    throw std::invalid_argument("a cell record cannot hold CR or Ctrl-Z");
  return record;
}

CellRecord ParseCellRecord(std::string_view text) {
  if (text.size() < kCellRecordWidth) throw std::invalid_argument("a cell record has 8 characters");
  using namespace cell_record;
  CellRecord r;
  r.classLetter = text[kClass];
  r.stateLetter = text[kState];
  r.marked = text[kMark] == 'R';
  r.symbol = TrimSpace(text.substr(kSymbolAt, kSymbolWidth));
  r.row = PositionByteValue(static_cast<unsigned char>(text[kRow]));
  r.column = PositionByteValue(static_cast<unsigned char>(text[kColumn]));
  return r;
}

std::string FormatShortInfoLine(const ShortInfo& info) {
  std::string line;
  for (const auto& value : info.values) {
    CheckStorable(value, "a card value");
    if (value.size() > static_cast<std::size_t>(kCardFieldWidth))
      throw std::invalid_argument("\"" + value + "\" is wider than the card");
    line += value + std::string(kCardFieldWidth - value.size(), ' ') + "#";
  }
  CheckStorable(info.infoText, "the info text");
  return line + info.infoText + "#";
}

ShortInfo ParseShortInfoLine(const std::string& line) {
  if (std::count(line.begin(), line.end(), '#') < short_info_field::kInfoText)
    throw std::invalid_argument("a short-information line has eleven fields");
  std::string rest = line;
  ShortInfo info;
  for (int j = 1; j <= short_info_field::kCardValues; ++j) info.values[j - 1] = TrimRight(ExtractField(rest, j));
  info.infoText = ExtractField(rest, short_info_field::kInfoText);
  return info;
}

}  // namespace stk
