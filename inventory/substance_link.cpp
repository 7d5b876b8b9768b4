#include "inventory/substance_link.h"

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::inventory {

std::string RecordField(const SubstanceData& data, int record, int j) {
  if (record < 1 || record >= static_cast<int>(data.table.size())) return {};
  const std::string& line = data.table[static_cast<std::size_t>(record)];
  std::size_t start = 0;
  for (int k = 1; k < j; ++k) {
    auto hash = line.find('#', start);
    if (hash == std::string::npos) return {};
    start = hash + 1;
  }
  auto end = line.find('#', start);
  if (end == std::string::npos) return j == substance_field::kCas ? Trim(line.substr(start)) : std::string();
  return line.substr(start, end - start);
}

std::optional<std::string> RecordCas(const SubstanceData& data, int record) {
  std::string cas = Trim(RecordField(data, record, substance_field::kCas));
  if (cas.empty() || cas == "-") return std::nullopt;
  return cas;
}

std::string CarcinogenicCategory(const SubstanceData& data, std::optional<long long> record) {
  if (!record) return {};
  std::string k = Trim(RecordField(data, static_cast<int>(*record), substance_field::kCarcinogenicity));
  return k == "K1" || k == "K2" ? k : std::string();
}

std::optional<int> RecordNamed(const SubstanceData& data, const std::string& name) {
  const std::string wanted = UpperCp437(Trim(name));
  if (wanted.empty()) return std::nullopt;
  for (int i = 1; i < static_cast<int>(data.table.size()); ++i)
    if (UpperCp437(Trim(RecordField(data, i, substance_field::kName))) == wanted) return i;
  return std::nullopt;
}

void LinkToRecord(const SubstanceData& data, Container& c) {
  if (auto record = RecordNamed(data, c.stoff)) {
    c.stoffNr = *record;
    c.gefahr = Trim(RecordField(data, *record, substance_field::kSymbols));
    c.cas = RecordCas(data, *record);
  } else if (c.stoffNr) {
    c.stoffNr.reset();
    c.gefahr.clear();
    c.cas.reset();
  }
}

}  // namespace stk::inventory
