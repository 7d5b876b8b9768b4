#include "app/substance_format.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/fields.h"

namespace stk {
namespace {

std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// A field's text must neither end the field nor the line nor the file.
bool Storable(const std::string& text) { return text.find_first_of("#\r\n\x1A") == std::string::npos; }

std::string WidthFault(const std::string& what, const std::string& text, std::size_t width) {
  if (!Storable(text)) return what + " holds \"#\", a line end or Ctrl-Z";
  if (text.size() > width) return what + " longer than " + std::to_string(width);
  return {};
}

}  // namespace

std::string SubstanceRecordFault(const SubstanceRecord& r) {
  if (r.number < 1 || r.number > 999) return "record number " + std::to_string(r.number) + " outside 1..999";
  for (auto fault : {WidthFault("name", r.name, kSubstanceNameWidth), WidthFault("synonym", r.synonym, kSynonymWidth),
                     WidthFault("hazard symbols", r.symbols, kHazardSymbolWidth)})
    if (!fault.empty()) return fault;
  for (const auto& value : r.cardValues)
    if (auto fault = WidthFault("\"" + value + "\"", value, kCardValueWidth); !fault.empty()) return fault;
  if (!Storable(r.cas)) return "the CAS number holds \"#\", a line end or Ctrl-Z";
  return {};
}

std::string FormatSubstanceLine(const SubstanceRecord& r) {
  if (auto fault = SubstanceRecordFault(r); !fault.empty()) throw std::invalid_argument(fault);
  char number[8];
  std::snprintf(number, sizeof number, "%3d", r.number);
  std::string line = std::string(number) + "#" + Padded(r.name, kSubstanceNameWidth) + "#" +
                     Padded(r.synonym, kSynonymWidth) + "#" + Padded(r.symbols, kHazardSymbolWidth) + "#";
  for (const auto& value : r.cardValues) line += value + "#";
  return line + r.cas + "#";
}

SubstanceRecord ParseSubstanceLine(const std::string& line) {
  if (std::count(line.begin(), line.end(), '#') < substance_field::kCas)
    throw std::invalid_argument("a substance record has eleven fields");
  std::string rest = line;
  auto field = [&](int j) { return TrimRight(ExtractField(rest, j)); };
  SubstanceRecord r;
  const std::string number = Trim(field(substance_field::kNumber));
  if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos && number.size() <= 3)
    r.number = std::stoi(number);
  r.name = field(substance_field::kName);
  r.synonym = field(substance_field::kSynonym);
  r.symbols = field(substance_field::kSymbols);
  for (int i = 0; i < kCardValueCount; ++i) r.cardValues[i] = field(substance_field::kFirstCardValue + i);
  r.cas = field(substance_field::kCas);
  return r;
}

}  // namespace stk
