#include "tools/ghs_files/ghs_files.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "app/substance_format.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "safety/ghs_format.h"
#include "safety/pictograms.h"
#include "tools/ghs_source/ghs_source.h"

namespace stk {
namespace {

constexpr const char* kHarmonised = "CLP Anhang VI (harmonisiert)";
constexpr const char* kSuppliers = "Einstufung der Hersteller (typisch, SDB prüfen)";

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
  // Line 0: a fault of the whole source, not of one line.
  throw std::runtime_error(source + (line > 0 ? " line " + std::to_string(line) : std::string()) +
                           ": " + what);
}

// Runs a parser of the sources, naming the source in its message.
template <typename Parse>
auto Parsed(const char* source, Parse parse) {
  try {
    return parse();
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string(source) + " " + e.what());
  }
}

// UTF-8 to CP437 for a shipped field: no "#", no character without its byte.
std::string Field(const char* source, int line, const std::string& utf8) {
  if (utf8.find('#') != std::string::npos) Fail(source, line, "\"#\" in \"" + utf8 + "\"");
  auto cp437 = Cp437(utf8);
  if (Utf8FromCp437(cp437) != utf8) Fail(source, line, "\"" + utf8 + "\" has a character without a CP437 code");
  return cp437;
}

std::vector<std::string> Fields(const char* source, int line, const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const auto& text : utf8) out.push_back(Field(source, line, text));
  return out;
}

struct SecurityRecord {
  std::string name, cas;  // CP437, trimmed
};

std::vector<SecurityRecord> SecurityRecords(const std::string& pse, int count) {
  std::vector<SecurityRecord> records(1);
  std::size_t start = 0;
  while (static_cast<int>(records.size()) <= count && start < pse.size()) {
    auto end = pse.find("\r\n", start);
    std::string line = pse.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? pse.size() : end + 2;
    if (std::count(line.begin(), line.end(), '#') < substance_field::kCas)
      throw std::runtime_error("SECURITY.PSE record " + std::to_string(records.size()) + " has no CAS field");
    const SubstanceRecord record = ParseSubstanceLine(line);
    records.push_back({record.name, Trim(record.cas)});
  }
  if (static_cast<int>(records.size()) <= count)
    throw std::runtime_error("SECURITY.PSE holds fewer than " + std::to_string(count) + " records");
  return records;
}

bool IsDate(const std::string& date) {
  if (date.size() != 7 || date[4] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6})
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  const int month = std::stoi(date.substr(5));
  return month >= 1 && month <= 12;
}

bool IsSource(const std::string& source) {
  if (source == kSuppliers || source == kHarmonised) return true;
  // "CLP Anhang VI (harmonisiert), 6. ATP"
  const std::string prefix = std::string(kHarmonised) + ", ";
  if (source.rfind(prefix, 0) != 0 || source.size() < prefix.size() + 6) return false;
  auto atp = source.substr(prefix.size());
  auto dot = atp.find(". ATP");
  return dot != std::string::npos && dot > 0 && dot + 5 == atp.size() &&
         std::all_of(atp.begin(), atp.begin() + dot, [](unsigned char c) { return std::isdigit(c); });
}

void CheckCodes(int line, const std::vector<std::string>& codes,
                const std::map<std::string, std::string>& statements) {
  for (const auto& code : codes)
    if (statements.find(code) == statements.end() || statements.at(code).empty())
      Fail("ghs.txt", line, code + " has no wording in ghs_statements.txt");
}

safety::GhsRecord ShippedRecord(const GhsSourceRecord& r, const SecurityRecord& pse,
                                const std::map<std::string, std::string>& statements) {
  const char* src = "ghs.txt";
  const int line = r.line;
  const std::string number = "record " + std::to_string(r.number);
  if (Field(src, line, r.cas) != pse.cas)
    Fail(src, line, "CAS " + r.cas + " is not that of " + number + " (" + Utf8FromCp437(pse.name) +
                        ", " + Utf8FromCp437(pse.cas) + ")");
  if (Field(src, line, r.name) != pse.name)
    Fail(src, line, "name \"" + r.name + "\" is not that of " + number + " (" + Utf8FromCp437(pse.name) + ")");
  CheckCodes(line, r.hazards, statements);
  CheckCodes(line, r.precautions, statements);
  for (const auto& p : r.pictograms)
    if (!safety::PictogramName(p)) Fail(src, line, "unknown pictogram \"" + p + "\"");
  if (!r.signal_word.empty() && r.signal_word != "Gefahr" && r.signal_word != "Achtung")
    Fail(src, line, "signal word \"" + r.signal_word + "\" is neither Gefahr nor Achtung");
  if (!IsSource(r.source)) Fail(src, line, "unknown source \"" + r.source + "\"");
  if (!IsDate(r.date)) Fail(src, line, "date \"" + r.date + "\" is not YYYY-MM");
  if (r.storage_class.empty()) Fail(src, line, "no storage class (write \"unbestimmt\")");

  safety::GhsRecord shipped;
  shipped.number = r.number;
  shipped.cas = pse.cas;
  shipped.classes = Fields(src, line, r.classes);
  shipped.hazards = Fields(src, line, r.hazards);
  shipped.pictograms = Fields(src, line, r.pictograms);
  shipped.signalWord = Field(src, line, r.signal_word);
  shipped.precautions = Fields(src, line, r.precautions);
  for (const auto& limit : r.limits) {
    CheckCodes(line, {limit.hazard}, statements);
    shipped.limits.push_back({Field(src, line, limit.hazard_class), limit.hazard, limit.lower, limit.upper});
  }
  shipped.storageClass = r.storage_class;
  shipped.source = Field(src, line, r.source);
  shipped.date = r.date;
  shipped.note = Field(src, line, r.note);
  return shipped;
}

}  // namespace

GhsFiles BuildGhsFiles(const GhsSources& sources, int count) {
  const auto security = SecurityRecords(sources.securityPse, count);
  const auto statements = Parsed("ghs_statements.txt", [&] { return ParseGhsStatements(sources.statements); });
  const auto records = Parsed("ghs.txt", [&] { return ParseGhsSource(sources.ghs); });
  const auto rules = Parsed("risu.txt", [&] { return ParseRisuSource(sources.risu); });

  GhsFiles files;
  for (const auto& [code, text] : statements) {
    if (text.empty()) Fail("ghs_statements.txt", 0, code + " has no wording");
    files.statements += safety::FormatStatementLine(code, Field("ghs_statements.txt", 0, text)) + "\r\n";
  }
  std::vector<safety::GhsRecord> shipped(count + 1);
  std::set<int> seen;
  for (const auto& r : records) {
    if (r.number > count) Fail("ghs.txt", r.line, "there is no record " + std::to_string(r.number));
    if (!seen.insert(r.number).second)
      Fail("ghs.txt", r.line, "record " + std::to_string(r.number) + " given twice");
    shipped[r.number] = ShippedRecord(r, security[r.number], statements);
  }
  for (int i = 1; i <= count; ++i) {
    // A record the data do not cover yet: its number and CAS only.
    if (shipped[i].number == 0) {
      shipped[i].number = i;
      shipped[i].cas = security[i].cas;
    }
    files.data += safety::FormatGhsLine(shipped[i]) + "\r\n";
  }
  for (const auto& rule : rules)
    files.risu += safety::FormatRisuLine({*safety::RisuKindFromName(rule.kind),
                                          Field("risu.txt", rule.line, rule.text), rule.codes}) +
                  "\r\n";
  return files;
}

}  // namespace stk
