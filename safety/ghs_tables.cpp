#include "safety/ghs_tables.h"

#include <stdexcept>

#include "core/program_error.h"
#include "dos/files.h"
#include "dos/text_file.h"

namespace stk::safety {
namespace {

[[noreturn]] void Damaged(const std::string& file, int line, const std::string& what) {
  throw ProgramError(err::InputPastEnd, file + " Zeile " + std::to_string(line) + ": " + what);
}

// Every line of a file; a last line without its end counts too.
std::vector<std::string> AllLines(const std::string& path) {
  dos::TextReader reader(path);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine());
  return lines;
}

}  // namespace

const GhsRecord* GhsTables::Record(int number) const {
  if (number < 1 || number >= static_cast<int>(records.size())) return nullptr;
  const auto& record = records[number];
  return record.HasData() ? &record : nullptr;
}

std::string GhsTables::Statement(const std::string& code) const {
  if (auto it = statements.find(code); it != statements.end()) return it->second;
  if (code.find('+') == std::string::npos) return {};
  std::string text;
  std::size_t start = 0;
  while (start <= code.size()) {
    auto end = std::min(code.find('+', start), code.size());
    auto part = Statement(code.substr(start, end - start));
    if (part.empty()) return {};
    text += (text.empty() ? "" : " ") + part;
    start = end + 1;
  }
  return text;
}

CmrMarks GhsTables::Cmr(int number) const {
  const auto* record = Record(number);
  return record ? CmrOf(record->classes) : CmrMarks{};
}

RisuRestriction GhsTables::Restriction(int number) const {
  const auto* record = Record(number);
  return record ? RestrictionOf(risu, record->hazards) : RisuRestriction{};
}

std::vector<int> GhsTables::WithHazard(const std::string& code) const {
  std::vector<int> found;
  for (int i = 1; i < static_cast<int>(records.size()); ++i)
    for (const auto& hazard : records[i].hazards)
      if (RuleNames(code + "*", hazard)) {
        found.push_back(i);
        break;
      }
  return found;
}

GhsTables LoadGhsTables(const std::string& programDirectory, int count) {
  GhsTables tables;
  const auto dataPath = dos::ResolvePath(programDirectory, kGhsDataFileName);
  auto lines = dos::ReadLines(dataPath, count);
  tables.records.resize(1);
  for (int i = 1; i <= count; ++i) {
    try {
      tables.records.push_back(ParseGhsLine(lines[i - 1]));
    } catch (const std::invalid_argument& e) {
      Damaged(kGhsDataFileName, i, e.what());
    }
    if (tables.records.back().number != i) Damaged(kGhsDataFileName, i, "not record " + std::to_string(i));
  }
  int n = 0;
  for (const auto& line : AllLines(dos::ResolvePath(programDirectory, kGhsStatementFileName))) {
    ++n;
    try {
      tables.statements.insert(ParseStatementLine(line));
    } catch (const std::invalid_argument& e) {
      Damaged(kGhsStatementFileName, n, e.what());
    }
  }
  n = 0;
  for (const auto& line : AllLines(dos::ResolvePath(programDirectory, kRisuFileName))) {
    ++n;
    try {
      tables.risu.push_back(ParseRisuLine(line));
    } catch (const std::invalid_argument& e) {
      Damaged(kRisuFileName, n, e.what());
    }
  }
  return tables;
}

}  // namespace stk::safety
