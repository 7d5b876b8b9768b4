#include "tools/ghs_source/ghs_source.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "core/fields.h"
#include "safety/ghs_format.h"

namespace stk {
namespace {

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

// The shared limit grammar, with the line for the message.
ConcentrationLimit Limit(int line, const std::string& entry) {
  try {
    auto limit = safety::ParseLimit(entry);
    return {limit.hazardClass, limit.hazard, limit.lower, limit.upper};
  } catch (const std::invalid_argument& e) {
    Fail(line, e.what());
  }
}

int RecordNumber(int line, const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1)
    Fail(line, "\"" + text + "\" is no record number");
  return value;
}

}  // namespace

std::vector<GhsSourceRecord> ParseGhsSource(const std::string& utf8) {
  std::vector<GhsSourceRecord> records;
  for (auto& [line, c] : ReadLines(utf8, kGhsColumns)) {
    GhsSourceRecord r{};
    r.line = line;
    r.number = RecordNumber(line, c[0]);
    r.cas = c[1];
    r.name = c[2];
    r.classes = safety::SplitList(c[3], ";");
    r.hazards = safety::SplitList(c[4], " ");
    r.pictograms = safety::SplitList(c[5], " ");
    r.signal_word = c[6];
    r.precautions = safety::SplitList(c[7], " ");
    for (const auto& entry : safety::SplitList(c[8], ";")) r.limits.push_back(Limit(line, entry));
    r.storage_class = c[9];
    if (!r.storage_class.empty() && !safety::IsStorageClass(r.storage_class))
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
    if (!safety::IsStatementCode(c[0])) Fail(line, "\"" + c[0] + "\" is no H, EUH or P code");
    if (!statements.emplace(c[0], c[1]).second) Fail(line, c[0] + " given twice");
  }
  return statements;
}

std::vector<RisuSourceRule> ParseRisuSource(const std::string& utf8) {
  std::vector<RisuSourceRule> rules;
  for (auto& [line, c] : ReadLines(utf8, 3)) {
    if (!safety::RisuKindFromName(c[0])) Fail(line, "\"" + c[0] + "\" is no kind of rule");
    if (c[1].empty()) Fail(line, "rule without its text");
    RisuSourceRule rule{c[0], c[1], safety::SplitList(c[2], " "), line};
    if (rule.codes.empty()) Fail(line, "rule without H statements");
    for (const auto& code : rule.codes) {
      auto plain = code.back() == '*' ? code.substr(0, code.size() - 1) : code;
      if (plain.rfind("H", 0) != 0 || !safety::IsStatementCode(plain))
        Fail(line, "\"" + code + "\" is no H statement");
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace stk
