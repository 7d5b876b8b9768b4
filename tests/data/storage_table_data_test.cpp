// The shipped table of storing together (LAGERTAB.PSE) against the TRGS:
// cases the TRGS names, its symmetry, and both public transcriptions typed
// in here, every cell where they differ listed in data/README.md with the
// value taken.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "safety/storage_table_format.h"
#include "tests/data/shipped_files.h"

namespace stk {
namespace {

using safety::StorageTable;

// Transcription A, 24 x 24 (rows and columns in the order of the TRGS).
const char* const kTranscriptionA[] = {
    "1    1 - - - - - - - - - - - - - - - - - - - - - - -",
    "2A   - 3 2 - - - - - - - 1 - - - - - - - 2 + - 2 + +",
    "2B   - 2 + + - - - - - - 1 - + + + + - - + + + + + +",
    "3    - - + + - - - - - 4 - - + - + 6 - - + + + 5 + +",
    "4.1A - - - - 1 1 - - - - - 1 - - - - - - 1 1 1 1 1 1",
    "4.1B - - - - 1 + 6 6 - 4 - 1 4 - + 6 - - + + + + + +",
    "4.2  - - - - - 6 + 6 - - - - - - 6 6 - - 6 6 6 6 + +",
    "4.3  - - - - - 6 6 + - - - - - - 6 6 - - 6 6 6 6 6 +",
    "5.1A - - - - - - - - + + - - - - - - - - - - - - + +",
    "5.1B - - - 4 - 4 - - + + 1 - 4 4 6 6 - - 7 + 7 7 + +",
    "5.1C - 1 1 - - - - - - 1 1 - - - - - - - 1 1 1 1 1 1",
    "5.2  - - - - 1 1 - - - - - + - - - - - - - - 1 1 + +",
    "6.1A - - + + - 4 - - - 4 - - + + + + - - + + + 5 + +",
    "6.1B - - + - - - - - - 4 - - + + + + - - + + + 5 + +",
    "6.1C - - + + - + 6 6 - 6 - - + + + + - - + + + + + +",
    "6.1D - - + 6 - 6 6 6 - 6 - - + + + + - - + + + + + +",
    "6.2  - - - - - - - - - - - - - - - - + - - - - - - -",
    "7    - - - - - - - - - - - - - - - - - 1 - - - - - -",
    "8A   - 2 + + 1 + 6 6 - 7 1 - + + + + - - 8 8 + + + +",
    "8B   - + + + 1 + 6 6 - + 1 - + + + + - - 8 8 + + + +",
    "10   - - + + 1 + 6 6 - 7 1 1 + + + + - - + + + + + +",
    "11   - 2 + 5 1 + 6 6 - 7 1 1 5 5 + + - - + + + + + +",
    "12   - + + + 1 + + 6 + + 1 + + + + + - - + + + + + +",
    "13   - + + + 1 + + + + + 1 + + + + + - - + + + + + +",
};

// Transcription B, 21 x 21: one row and column "10-13" for LGK 10 to 13.
const char* const kTranscriptionB[] = {
    "1     1 - - - - - - - - - - - - - - - - - - - -",
    "2A    - 3 2 - - - - - - - 1 - - - - - - - 2 + 2",
    "2B    - 2 + + - - - - - - 1 - + + + + - - + + +",
    "3     - - + + - - - - - 4 - - + - + 6 - - + + 5",
    "4.1A  - - - - 1 1 - - - - - 1 - - - - - - 1 1 1",
    "4.1B  - - - - 1 + 6 6 - 4 - 1 8 - + 6 - - + + +",
    "4.2   - - - - - 6 + 6 - - - - - - 6 6 - - 6 6 6",
    "4.3   - - - - - 6 6 + - - - - - - 6 6 - - 6 6 6",
    "5.1A  - - - - - - - - + + - - - - - - - - - - -",
    "5.1B  - - - 4 - 4 - - + + 1 - 4 4 6 6 - - 7 + 7",
    "5.1C  - 1 1 - - - - - - 1 1 - - - - - - - 1 1 1",
    "5.2   - - - - 1 1 - - - - - + - - - - - - - - 1",
    "6.1A  - - + + - 8 - - - 4 - - + + + + - - + + 5",
    "6.1B  - - + - - - - - - 4 - - + + + + - - + + 5",
    "6.1C  - - + + - + 6 6 - 6 - - + + + + - - + + +",
    "6.1D  - - + 6 - 6 6 6 - 6 - - + + + + - - + + +",
    "6.2   - - - - - - - - - - - - - - - - + - - - -",
    "7     - - - - - - - - - - - - - - - - - 1 - - -",
    "8A    - 2 + + 1 + 6 6 - 7 1 - + + + + - - + + +",
    "8B    - + + + 1 + 6 6 - + 1 - + + + + - - + + +",
    "10-13 - 2 + 5 1 + 6 6 - 7 1 1 5 5 + + - - + + +",
};

struct Grid {
  std::vector<std::string> classes;
  std::map<std::string, std::vector<std::string>> rows;
  std::string At(const std::string& a, const std::string& b) const {
    const auto it = std::find(classes.begin(), classes.end(), b);
    return rows.at(a).at(static_cast<std::size_t>(it - classes.begin()));
  }
  bool Has(const std::string& c) const { return rows.count(c) > 0; }
};

template <std::size_t N>
Grid GridOf(const char* const (&lines)[N]) {
  Grid g;
  for (const char* line : lines) {
    std::istringstream in(line);
    std::string head;
    in >> head;
    g.classes.push_back(head);
    for (std::string cell; in >> cell;) g.rows[head].push_back(cell);
  }
  for (const auto& c : g.classes) EXPECT_EQ(g.rows[c].size(), N) << "row " << c;
  return g;
}

const StorageTable& Shipped() {
  static const StorageTable table = safety::ParseStorageTable(datatest::ReadShipped(safety::kStorageTableFileName));
  return table;
}

std::string ShippedCell(const std::string& a, const std::string& b) {
  return std::string(1, Shipped().Cell(*Shipped().IndexOf(a), *Shipped().IndexOf(b)));
}

// The rows of the table in data/README.md under the given header line:
// "a / b" -> the other cells.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> ReadmeTable(const std::string& header) {
  std::ifstream in(std::string(STK_SOURCE_DIR) + "data/README.md");
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line) && line != header) {
  }
  EXPECT_EQ(line, header) << "data/README.md has no table " << header;
  std::getline(in, line);  // |---|
  while (std::getline(in, line) && line.rfind("|", 0) == 0) {
    std::vector<std::string> cells;
    std::istringstream parts(line.substr(1));
    for (std::string cell; std::getline(parts, cell, '|');) {
      const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    const auto slash = cells.at(0).find(" / ");
    rows[{cells[0].substr(0, slash), cells[0].substr(slash + 3)}] = {cells.begin() + 1, cells.end()};
  }
  return rows;
}

TEST(StorageTableData, CasesOfTheTrgs) {
  using safety::Together;
  const struct {
    const char *a, *b;
    Together kind;
    int condition;
  } cases[] = {
      {"1", "1", Together::Restricted, 1},      {"1", "13", Together::Separate, 0},
      {"1", "2A", Together::Separate, 0},       {"6.2", "6.2", Together::Allowed, 0},
      {"7", "7", Together::Restricted, 1},      {"3", "5.1A", Together::Separate, 0},
      {"3", "5.1B", Together::Restricted, 4},   {"4.1B", "6.1A", Together::Restricted, 8},
      {"5.1B", "8A", Together::Restricted, 7},  {"2A", "8B", Together::Allowed, 0},
      {"8A", "8B", Together::Allowed, 0},       {"12", "5.1A", Together::Allowed, 0},
      {"3", "3", Together::Allowed, 0},         {"2A", "2A", Together::Restricted, 3},
      {"5.2", "5.2", Together::Allowed, 0},     {"4.2", "6.1C", Together::Restricted, 6},
  };
  for (const auto& c : cases) {
    const auto rule = Shipped().Rule(c.a, c.b);
    ASSERT_TRUE(rule) << c.a << "/" << c.b;
    EXPECT_EQ(*rule, (safety::TogetherRule{c.kind, c.condition})) << c.a << "/" << c.b;
  }
  // 1, 6.2 and 7 only with their own class.
  for (const char* alone : {"1", "6.2", "7"})
    for (const auto& other : Shipped().classes)
      if (other != alone) {
        EXPECT_EQ(Shipped().Rule(alone, other)->kind, Together::Separate) << alone << "/" << other;
      }
  EXPECT_FALSE(Shipped().Rule("3", "unbestimmt"));
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Shipped().conditions.at(n).empty()) << n;
  EXPECT_NE(Shipped().source.find("TRGS 510"), std::string::npos);
}

TEST(StorageTableData, TheWholeTableIsSymmetric) {
  const auto& t = Shipped();
  ASSERT_EQ(t.classes.size(), static_cast<std::size_t>(safety::kStorageTableClasses));
  for (const auto& a : t.classes)
    for (const auto& b : t.classes) EXPECT_EQ(ShippedCell(a, b), ShippedCell(b, a)) << a << "/" << b;
}

// Every cell is A's, or where A and B differ the value listed in the
// README; a listed cell where they agree is an error too. B's "10-13" is
// compared with LGK 11, whose row it equals.
TEST(StorageTableData, BothTranscriptionsAgreeButWhereTheReadmeSays) {
  const Grid a = GridOf(kTranscriptionA), b = GridOf(kTranscriptionB);
  ASSERT_EQ(a.classes, Shipped().classes);
  auto listed = ReadmeTable("| Zelle | Abschrift A | Abschrift B | genommen | Grund |");
  ASSERT_FALSE(listed.empty());
  auto inB = [&](const std::string& c) { return c == "11" ? std::string("10-13") : c; };
  for (const auto& x : a.classes)
    for (const auto& y : a.classes) {
      const std::string where = x + "/" + y, ours = ShippedCell(x, y), fromA = a.At(x, y);
      auto it = listed.find({x, y});
      if (it == listed.end()) it = listed.find({y, x});
      if (it == listed.end()) {
        EXPECT_EQ(ours, fromA) << where;
        if (b.Has(inB(x)) && b.Has(inB(y))) {
          EXPECT_EQ(fromA, b.At(inB(x), inB(y))) << where << " differs, not listed";
        }
        continue;
      }
      const auto& row = it->second;  // A, B, taken, reason
      ASSERT_TRUE(b.Has(inB(x)) && b.Has(inB(y))) << where << ": listed, but not in B";
      EXPECT_EQ(row.at(0), fromA) << where;
      EXPECT_EQ(row.at(1), b.At(inB(x), inB(y))) << where;
      EXPECT_NE(fromA, b.At(inB(x), inB(y))) << where << ": listed, but A and B agree";
      EXPECT_EQ(ours, row.at(2)) << where;
    }
}

// The README lists every cell where LGK 10, 12 or 13 differ from LGK 11
// (B's joint "10-13"), and no other.
TEST(StorageTableData, TheReadmeListsWhereTheClassesTenToThirteenDiffer) {
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> found;
  for (const char* own : {"10", "12", "13"})
    for (const auto& other : Shipped().classes) {
      if (other == "10" || other == "11" || other == "12" || other == "13") continue;
      if (ShippedCell(own, other) != ShippedCell("11", other))
        found[{own, other}] = {ShippedCell(own, other), ShippedCell("11", other)};
    }
  EXPECT_EQ(ReadmeTable("| Zelle | Tabelle | LGK 11 |"), found);
}

}  // namespace
}  // namespace stk
