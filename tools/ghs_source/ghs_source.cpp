#include "tools/ghs_source/ghs_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "core/fields.h"

namespace stk {
namespace {

constexpr std::array<const char*, 25> kStorageClasses = {
    "1",    "2A",   "2B",   "3",    "4.1A", "4.1B", "4.2",  "4.3",  "5.1A",
    "5.1B", "5.1C", "5.2",  "6.1A", "6.1B", "6.1C", "6.1D", "6.2",  "7",
    "8A",   "8B",   "10",   "11",   "12",   "13",   "unbestimmt"};

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

std::string Clean(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return Trim(std::move(text));
}

struct Line {
  int number;
  std::vector<std::string> columns;  // trimmed; "-" already made empty
};

// The record lines of a source: comments and blank lines skipped, columns
// split at "|" and trimmed.
std::vector<Line> ReadLines(const std::string& utf8, std::size_t columns) {
  std::vector<Line> lines;
  std::istringstream in(utf8);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    text = Clean(text);
    if (text.empty() || text[0] == '#') continue;
    Line line{number, {}};
    std::size_t start = 0;
    for (;;) {
      auto bar = text.find('|', start);
      auto column = Clean(text.substr(start, bar == std::string::npos ? bar : bar - start));
      line.columns.push_back(column == "-" ? std::string() : column);
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (line.columns.size() != columns)
      Fail(number, std::to_string(columns) + " columns expected, found " +
                       std::to_string(line.columns.size()));
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    auto part = Clean(text.substr(start, end - start));
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

bool IsStatementCode(const std::string& code) {
  // H225, H350i, H360FD, EUH066, P210, and combinations joined by "+".
  if (code.empty() || code.back() == '+' || code.find_first_of(" ") != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= code.size()) {
    auto end = std::min(code.find('+', start), code.size());
    auto part = code.substr(start, end - start);
    std::size_t prefix = part.rfind("EUH", 0) == 0                      ? 3
                         : part.rfind('H', 0) == 0 || part.rfind('P', 0) == 0 ? 1
                                                                               : 0;
    if (prefix == 0 || part.size() < prefix + 3) return false;
    for (std::size_t i = prefix; i < prefix + 3; ++i)
      if (!std::isdigit(static_cast<unsigned char>(part[i]))) return false;
    auto suffix = part.substr(prefix + 3);
    std::size_t letters = prefix == 1 && part[0] == 'H' ? 2 : 0;  // H350i, H360FD
    if (suffix.size() > letters || suffix.find_first_not_of("FfDdi") != std::string::npos)
      return false;
    start = end + 1;
  }
  return true;
}

// A percentage with point or German comma, 0..100.
double Percent(int line, std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > 100)
    Fail(line, "\"" + text + "\" is no percentage");
  return value;
}

// "<class and category> <H code> >=A [<B]"
ConcentrationLimit Limit(int line, const std::string& entry) {
  auto at = entry.find(">=");
  if (at == std::string::npos) Fail(line, "limit \"" + entry + "\" without \">=\"");
  auto head = Clean(entry.substr(0, at));
  auto blank = head.rfind(' ');
  ConcentrationLimit limit{};
  if (blank != std::string::npos) {
    limit.hazard_class = Clean(head.substr(0, blank));
    limit.hazard = head.substr(blank + 1);
  }
  if (limit.hazard_class.empty() || limit.hazard[0] == 'P' || !IsStatementCode(limit.hazard))
    Fail(line, "limit \"" + entry + "\" needs a class and an H code before its bounds");
  auto bounds = entry.substr(at + 2);
  auto below = bounds.find('<');
  limit.lower = Percent(line, Clean(bounds.substr(0, below)));
  if (below != std::string::npos) {
    limit.upper = Percent(line, Clean(bounds.substr(below + 1)));
    if (*limit.upper <= limit.lower) Fail(line, "limit \"" + entry + "\": upper bound not above lower");
  }
  return limit;
}

int RecordNumber(int line, const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1)
    Fail(line, "\"" + text + "\" is no record number");
  return value;
}

}  // namespace

bool IsStorageClass(const std::string& text) {
  return std::find(kStorageClasses.begin(), kStorageClasses.end(), text) != kStorageClasses.end();
}

std::vector<GhsSourceRecord> ParseGhsSource(const std::string& utf8) {
  std::vector<GhsSourceRecord> records;
  for (auto& [line, c] : ReadLines(utf8, kGhsColumns)) {
    GhsSourceRecord r{};
    r.line = line;
    r.number = RecordNumber(line, c[0]);
    r.cas = c[1];
    r.name = c[2];
    r.classes = SplitAt(c[3], ';');
    r.hazards = SplitAt(c[4], ' ');
    r.pictograms = SplitAt(c[5], ' ');
    r.signal_word = c[6];
    r.precautions = SplitAt(c[7], ' ');
    for (const auto& entry : SplitAt(c[8], ';')) r.limits.push_back(Limit(line, entry));
    r.storage_class = c[9];
    if (!r.storage_class.empty() && !IsStorageClass(r.storage_class))
      Fail(line, "unknown storage class \"" + r.storage_class + "\"");
    r.source = c[10];
    r.date = c[11];
    r.note = c[12];
    records.push_back(std::move(r));
  }
  return records;
}

std::map<std::string, std::string> ParseGhsStatements(const std::string& utf8) {
  std::map<std::string, std::string> statements;
  for (auto& [line, c] : ReadLines(utf8, 2)) {
    if (!IsStatementCode(c[0])) Fail(line, "\"" + c[0] + "\" is no H, EUH or P code");
    if (!statements.emplace(c[0], c[1]).second) Fail(line, c[0] + " given twice");
  }
  return statements;
}

}  // namespace stk
