// Builds SECURITY.PSE (CP437, CR LF) from the readable substance table
// data/substances/substances.txt: ten "|"-separated columns per substance.
// The records are sorted by German name, numbered, and fields 1-4 padded to
// their stored widths; the CAS number follows the tenth "#" as an eleventh
// field. Anything that would not fit the card or the list, and a CAS number
// that fails its check digit, stops the build with the line it came from.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/substance_table.h"
#include "core/cas_number.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/german_collation.h"

namespace {

constexpr int kCount = stk::kSubstanceCount;
constexpr std::size_t kColumns = 10;
constexpr std::size_t kNameWidth = 31, kSynonymWidth = 21, kSymbolWidth = 6, kCardWidth = 32;

struct Entry {
  int sourceLine = 0;
  std::vector<std::string> cols;  // CP437
};

std::string Pad(std::string s, std::size_t width) {
  s.resize(std::max(width, s.size()), ' ');
  return s;
}

std::string Phrases(const std::string& letter, const std::string& numbers) {
  return numbers == "-" ? numbers : letter + " " + numbers;
}

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
  std::cerr << source << ":" << line << ": " << what << "\n";
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_security_pse SOURCE OUTPUT\n";
    return 2;
  }
  std::string source = argv[1];
  std::ifstream in(source);
  if (!in) Fail(source, 0, "cannot read");
  std::vector<Entry> entries;
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    if (stk::TrimSpace(text).empty() || stk::TrimSpace(text)[0] == '#') continue;
    Entry e;
    e.sourceLine = lineNo;
    std::stringstream ss(text);
    std::string col;
    while (std::getline(ss, col, '|')) e.cols.push_back(stk::Cp437(stk::TrimSpace(col)));
    if (e.cols.size() != kColumns) Fail(source, lineNo, "expected 10 columns");
    for (const auto& c : e.cols) {
      if (c.empty()) Fail(source, lineNo, "empty column (write \"-\")");
      if (c.find('#') != std::string::npos) Fail(source, lineNo, "\"#\" in a column");
      if (c.find('?') != std::string::npos) Fail(source, lineNo, "character without a CP437 code");
    }
    if (!stk::IsCasNumber(e.cols[9])) Fail(source, lineNo, "\"" + e.cols[9] + "\" is no CAS number");
    entries.push_back(std::move(e));
  }
  if (static_cast<int>(entries.size()) != kCount)
    Fail(source, lineNo, "expected " + std::to_string(kCount) + " substances, found " +
                             std::to_string(entries.size()));
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return stk::CollatesBefore(a.cols[0], b.cols[0]);
  });
  std::string out;
  for (int i = 0; i < kCount; ++i) {
    const auto& e = entries[i];
    const auto& c = e.cols;
    if (i > 0 && stk::CollationKey(entries[i - 1].cols[0]) ==
                     stk::CollationKey(c[0]) &&
        entries[i - 1].cols[0] == c[0])
      Fail(source, e.sourceLine, "name given twice");
    if (c[0].size() > kNameWidth) Fail(source, e.sourceLine, "name longer than 31");
    if (c[1].size() > kSynonymWidth) Fail(source, e.sourceLine, "synonym longer than 21");
    if (c[2].size() > kSymbolWidth) Fail(source, e.sourceLine, "hazard symbols longer than 6");
    std::vector<std::string> card = {Phrases("R", c[3]), Phrases("S", c[4]), c[5], c[6], c[7], c[8]};
    for (const auto& v : card)
      if (v.size() > kCardWidth) Fail(source, e.sourceLine, "\"" + v + "\" longer than 32");
    char number[8];
    std::snprintf(number, sizeof number, "%3d", i + 1);
    std::string line = std::string(number) + "#" + Pad(c[0], kNameWidth) + "#" +
                       Pad(c[1], kSynonymWidth) + "#" + Pad(c[2], kSymbolWidth) + "#";
    for (const auto& v : card) line += v + "#";
    line += c[9] + "#";
    out += line + "\r\n";
  }
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out;
  if (!file.flush()) Fail(argv[2], 0, "cannot write");
  return 0;
}
