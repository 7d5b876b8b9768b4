#include "tools/substance_file/security_pse.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/substance_format.h"
#include "core/cas_number.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/german_collation.h"

namespace stk {
namespace {

constexpr std::size_t kColumns = 10;
enum Column { kName, kSynonym, kSymbols, kRPhrases, kSPhrases, kProtection, kMakPpm, kMakMg, kCancer, kCas };

struct Entry {
  int sourceLine = 0;
  std::vector<std::string> cols;  // CP437
};

// The source writes phrase numbers only; the card shows "R 11-36".
std::string Phrases(const std::string& letter, const std::string& numbers) {
  return numbers == "-" ? numbers : letter + " " + numbers;
}

std::vector<Entry> ReadEntries(const std::string& text, const std::string& source, int& lineNo) {
  std::vector<Entry> entries;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string trimmed = TrimSpace(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    Entry e;
    e.sourceLine = lineNo;
    std::stringstream ss(line);
    std::string col;
    while (std::getline(ss, col, '|')) e.cols.push_back(Cp437(TrimSpace(col)));
    if (e.cols.size() != kColumns) throw SubstanceSourceError(source, lineNo, "expected 10 columns");
    for (const auto& c : e.cols) {
      if (c.empty()) throw SubstanceSourceError(source, lineNo, "empty column (write \"-\")");
      if (c.find('#') != std::string::npos) throw SubstanceSourceError(source, lineNo, "\"#\" in a column");
      if (c.find('?') != std::string::npos) throw SubstanceSourceError(source, lineNo, "character without a CP437 code");
    }
    if (!IsCasNumber(e.cols[kCas]))
      throw SubstanceSourceError(source, lineNo, "\"" + e.cols[kCas] + "\" is no CAS number");
    entries.push_back(std::move(e));
  }
  return entries;
}

SubstanceRecord RecordOf(const Entry& e, int number, const std::string& source) {
  const auto& c = e.cols;
  SubstanceRecord r;
  r.number = number;
  r.name = c[kName];
  r.synonym = c[kSynonym];
  r.symbols = c[kSymbols];
  r.cardValues = {Phrases("R", c[kRPhrases]), Phrases("S", c[kSPhrases]), c[kProtection],
                  c[kMakPpm],                 c[kMakMg],                   c[kCancer]};
  r.cas = c[kCas];
  if (auto fault = SubstanceRecordFault(r); !fault.empty()) throw SubstanceSourceError(source, e.sourceLine, fault);
  return r;
}

}  // namespace

std::string BuildSecurityPse(const std::string& sourceText, const std::string& source, int count) {
  int lineNo = 0;
  std::vector<Entry> entries = ReadEntries(sourceText, source, lineNo);
  if (static_cast<int>(entries.size()) != count)
    throw SubstanceSourceError(source, lineNo, "expected " + std::to_string(count) + " substances, found " +
                                                  std::to_string(entries.size()));
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return CollatesBefore(a.cols[kName], b.cols[kName]); });
  std::string out;
  for (int i = 0; i < count; ++i) {
    const auto& e = entries[i];
    if (i > 0 && entries[i - 1].cols[kName] == e.cols[kName])
      throw SubstanceSourceError(source, e.sourceLine, "name given twice");
    out += FormatSubstanceLine(RecordOf(e, i + 1, source)) + "\r\n";
  }
  return out;
}

}  // namespace stk
