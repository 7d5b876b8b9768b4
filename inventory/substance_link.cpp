#include "inventory/substance_link.h"

#include "core/cp437.h"

namespace stk::inventory {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Capitals(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(UpperCp437(static_cast<unsigned char>(c)));
  return out;
}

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
  if (end == std::string::npos) return j == 11 ? Trimmed(line.substr(start)) : std::string();
  return line.substr(start, end - start);
}

std::optional<std::string> RecordCas(const SubstanceData& data, int record) {
  std::string cas = Trimmed(RecordField(data, record, 11));
  if (cas.empty() || cas == "-") return std::nullopt;
  return cas;
}

std::string CarcinogenicCategory(const SubstanceData& data, std::optional<long long> record) {
  if (!record) return {};
  std::string k = Trimmed(RecordField(data, static_cast<int>(*record), 10));
  return k == "K1" || k == "K2" ? k : std::string();
}

std::optional<int> RecordNamed(const SubstanceData& data, const std::string& name) {
  const std::string wanted = Capitals(Trimmed(name));
  if (wanted.empty()) return std::nullopt;
  for (int i = 1; i < static_cast<int>(data.table.size()); ++i)
    if (Capitals(Trimmed(RecordField(data, i, 2))) == wanted) return i;
  return std::nullopt;
}

void LinkToRecord(const SubstanceData& data, Container& c) {
  if (auto record = RecordNamed(data, c.stoff)) {
    c.stoffNr = *record;
    c.gefahr = Trimmed(RecordField(data, *record, 4));
    c.cas = RecordCas(data, *record);
  } else if (c.stoffNr) {
    c.stoffNr.reset();
    c.gefahr.clear();
    c.cas.reset();
  }
}

}  // namespace stk::inventory
