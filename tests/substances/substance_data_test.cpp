// The shipped SECURITY.PSE against the rules real classification data obey:
// layout and widths, sorted unique names, the symbols and phrase numbers of
// the former EU system, symbols that agree with the phrases, a lexicon text
// for every phrase and symbol used, and a sound CAS number for each.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/cas_number.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/german_collation.h"

namespace stk {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Record {
  int line = 0;
  std::vector<std::string> fields;  // [1..10], as stored; [11] the CAS number
  std::string Name() const { return TrimRight(fields[2]); }
  std::set<std::string> Symbols() const {
    std::set<std::string> out;
    std::string s = TrimRight(fields[4]);
    if (s == "-") return out;
    std::stringstream ss(s);
    for (std::string t; std::getline(ss, t, ',');) out.insert(t);
    return out;
  }
};

// The phrase combinations of a field "R 11-36/37/38": {{11}, {36, 37, 38}}.
// Empty for "-"; `error` tells what is wrong with the syntax.
std::vector<std::vector<int>> Phrases(const std::string& field, char letter, std::string& error) {
  std::vector<std::vector<int>> out;
  error.clear();
  if (field == "-") return out;
  if (field.size() < 3 || field[0] != letter || field[1] != ' ') {
    error = "does not start with \"" + std::string(1, letter) + " \"";
    return out;
  }
  std::stringstream ss(field.substr(2));
  for (std::string combo; std::getline(ss, combo, '-');) {
    std::vector<int> numbers;
    std::stringstream cs(combo);
    for (std::string n; std::getline(cs, n, '/');) {
      if (n.empty() || n.size() > 2 || !std::all_of(n.begin(), n.end(), ::isdigit) || n[0] == '0') {
        error = "bad number \"" + n + "\"";
        return out;
      }
      numbers.push_back(std::stoi(n));
    }
    if (numbers.empty()) error = "empty phrase";
    out.push_back(numbers);
  }
  return out;
}

std::string PhraseName(char letter, const std::vector<int>& combo) {
  std::string s(1, letter);
  s += ' ';
  for (std::size_t i = 0; i < combo.size(); ++i) s += (i ? "/" : "") + std::to_string(combo[i]);
  return s;
}

class ShippedSubstances : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string bytes = ReadAll(fs::path(STK_TEST_PROGRAM_DIR) / "SECURITY.PSE");
    records_.clear();
    std::size_t pos = 0;
    int line = 0;
    while (pos < bytes.size()) {
      auto end = bytes.find("\r\n", pos);
      if (end == std::string::npos) end = bytes.size();
      Record r;
      r.line = ++line;
      std::string text = bytes.substr(pos, end - pos);
      r.fields.push_back("");
      std::size_t start = 0;
      for (auto hash = text.find('#'); hash != std::string::npos; hash = text.find('#', start)) {
        r.fields.push_back(text.substr(start, hash - start));
        start = hash + 1;
      }
      r.fields.push_back(text.substr(start));  // after the last "#": must be empty
      records_.push_back(r);
      pos = end + 2;
    }
  }
  static void TearDownTestSuite() { records_.clear(); }
  static const std::vector<Record>& records() { return records_; }

 private:
  static inline std::vector<Record> records_;
};

TEST_F(ShippedSubstances, Has239LinesOfTenFieldsWithTheStoredWidths) {
  ASSERT_EQ(records().size(), 239u);
  for (const auto& r : records()) {
    ASSERT_EQ(r.fields.size(), 13u) << "line " << r.line << ": ten fields and the CAS number, each closed by #";
    EXPECT_EQ(r.fields[12], "") << "line " << r.line;
    char number[8];
    std::snprintf(number, sizeof number, "%3d", r.line);
    EXPECT_EQ(r.fields[1], number);
    EXPECT_EQ(r.fields[2].size(), 31u) << "line " << r.line;
    EXPECT_EQ(r.fields[3].size(), 21u) << "line " << r.line;
    EXPECT_EQ(r.fields[4].size(), 6u) << "line " << r.line;
    EXPECT_NE(r.Name(), "") << "line " << r.line;
    EXPECT_NE(r.fields[2][0], ' ') << "line " << r.line;
    for (int f = 5; f <= 10; ++f) {
      EXPECT_FALSE(r.fields[f].empty()) << "line " << r.line << " field " << f << " (\"-\" for none)";
      EXPECT_LE(r.fields[f].size(), 32u) << "line " << r.line << " field " << f << " overruns the card";
      EXPECT_NE(r.fields[f].back(), ' ') << "line " << r.line << " field " << f;
    }
    for (const auto& f : r.fields)
      for (unsigned char c : f) EXPECT_TRUE(c >= 32 && c != 127) << "line " << r.line;
  }
}

TEST_F(ShippedSubstances, NamesAreUniqueAndInGermanAlphabeticalOrder) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < records().size(); ++i) {
    const auto& r = records()[i];
    EXPECT_TRUE(names.insert(r.Name()).second)
        << "line " << r.line << ": " << Utf8FromCp437(r.Name()) << " twice";
    if (i > 0) {
      EXPECT_TRUE(CollatesBefore(records()[i - 1].Name(), r.Name()))
          << Utf8FromCp437(records()[i - 1].Name()) << " before " << Utf8FromCp437(r.Name());
    }
  }
  EXPECT_TRUE(CollatesBefore(Cp437("Ätzkali"), "Benzol"));
  EXPECT_TRUE(CollatesBefore("1,2-Dichlorethan", "Dichlormethan"));
  EXPECT_TRUE(CollatesBefore("1-Propanol", "2-Propanol"));
  EXPECT_TRUE(CollatesBefore("Methanol", "Methyl-tert-butylether"));
}

TEST_F(ShippedSubstances, OnlyTheTenSymbolsAndPhraseNumbersOfTheFormerEuSystem) {
  const std::set<std::string> allowed = {"E", "O", "F+", "F", "T+", "T", "Xn", "Xi", "C", "N"};
  for (const auto& r : records()) {
    const std::string at = "line " + std::to_string(r.line) + " " + Utf8FromCp437(r.Name());
    std::string symbols = TrimRight(r.fields[4]);
    if (symbols != "-") {
      std::stringstream ss(symbols);
      int count = 0;
      for (std::string t; std::getline(ss, t, ',');) {
        EXPECT_TRUE(allowed.count(t)) << at << ": symbol \"" << t << "\"";
        ++count;
      }
      EXPECT_EQ(count, static_cast<int>(r.Symbols().size())) << at << ": a symbol twice";
    }
    std::string error;
    for (const auto& combo : Phrases(r.fields[5], 'R', error))
      for (int n : combo) EXPECT_TRUE(n >= 1 && n <= 68) << at << ": R " << n;
    EXPECT_EQ(error, "") << at << ": " << r.fields[5];
    for (const auto& combo : Phrases(r.fields[6], 'S', error))
      for (int n : combo) EXPECT_TRUE(n >= 1 && n <= 64) << at << ": S " << n;
    EXPECT_EQ(error, "") << at << ": " << r.fields[6];
    const std::string carc = r.fields[10];
    EXPECT_TRUE(carc == "-" || carc == "K1" || carc == "K2" || carc == "K3") << at << ": " << carc;
  }
}

// Symbols and phrases belong together. The symbol T or T+ makes C optional,
// and E makes F and O optional, as the labelling rules of the directive say.
TEST_F(ShippedSubstances, SymbolsAgreeWithThePhrases) {
  for (const auto& r : records()) {
    const std::string at = "line " + std::to_string(r.line) + " " + Utf8FromCp437(r.Name());
    std::string error;
    std::set<int> rs;
    for (const auto& combo : Phrases(r.fields[5], 'R', error)) rs.insert(combo.begin(), combo.end());
    auto sym = r.Symbols();
    auto has = [&](const char* s) { return sym.count(s) > 0; };
    auto any = [&](std::initializer_list<int> ns) {
      return std::any_of(ns.begin(), ns.end(), [&](int n) { return rs.count(n) > 0; });
    };
    bool toxic = has("T") || has("T+");
    if (any({45, 49})) {
      EXPECT_TRUE(toxic) << at << ": R 45/49 needs T";
    }
    if (any({26, 27, 28})) {
      EXPECT_TRUE(has("T+")) << at << ": R 26-28 needs T+";
    }
    if (any({11, 12})) {
      EXPECT_TRUE(has("F") || has("F+") || has("E")) << at << ": R 11/12 needs F";
    }
    if (rs.count(12)) {
      EXPECT_TRUE(has("F+")) << at << ": R 12 needs F+";
    }
    if (any({34, 35})) {
      EXPECT_TRUE(has("C") || toxic) << at << ": R 34/35 needs C";
    }
    if (any({50, 51})) {
      EXPECT_TRUE(has("N")) << at << ": R 50/51 needs N";
    }
    // And the other way round: no symbol without a phrase that calls for it.
    if (has("T+")) {
      EXPECT_TRUE(any({26, 27, 28})) << at;
    }
    if (has("F+")) {
      EXPECT_TRUE(rs.count(12)) << at;
    }
    if (has("F")) {
      EXPECT_TRUE(any({11, 15, 17})) << at;
    }
    if (has("C")) {
      EXPECT_TRUE(any({34, 35})) << at;
    }
    if (has("N")) {
      EXPECT_TRUE(any({50, 51, 59})) << at;
    }
    if (has("O")) {
      EXPECT_TRUE(any({7, 8, 9})) << at;
    }
    if (has("E")) {
      EXPECT_TRUE(any({2, 3})) << at;
    }
    // Harmful and irritant likewise: R 48 comes with 20-22, R 39 only with T.
    if (has("Xn")) {
      EXPECT_TRUE(any({20, 21, 22, 40, 42, 62, 63, 65, 68})) << at << ": Xn without an Xn phrase";
    }
    if (has("Xi")) {
      EXPECT_TRUE(any({36, 37, 38, 41, 43})) << at << ": Xi without an Xi phrase";
    }
    // Carcinogens of category 1 and 2 carry R 45 or R 49, category 3 R 40.
    const std::string carc = r.fields[10];
    EXPECT_EQ(carc == "K1" || carc == "K2", any({45, 49})) << at << ": " << carc;
    if (carc == "K3") {
      EXPECT_TRUE(rs.count(40)) << at;
    }
  }
}

// The same substance in two concentrations (or as gas and as solution)
// shares its number; no other two records do.
TEST_F(ShippedSubstances, EveryRecordHasItsOwnCasNumberWithAValidCheckDigit) {
  std::set<std::set<std::string>> sameSubstance;
  for (auto [a, b] : {std::pair{"Chlorwasserstoff", "Salzsäure (w ≥ 25 %)"},
                      {"Fluorwasserstoff", "Flusssäure (w ≥ 7 %)"},
                      {"Kaliumhydroxid", "Kalilauge (w ≥ 5 %)"},
                      {"Natriumhydroxid", "Natronlauge (w ≥ 5 %)"},
                      {"Salpetersäure (w > 70 %)", "Salpetersäure (w 20 bis 70 %)"},
                      {"Wasserstoffperoxid (w ≥ 70 %)", "Wasserstoffperoxid (w ≈ 30 %)"}})
    sameSubstance.insert({Cp437(a), Cp437(b)});
  std::map<std::string, std::set<std::string>> byNumber;
  for (const auto& r : records()) {
    EXPECT_TRUE(IsCasNumber(r.fields[11])) << "line " << r.line << ": \"" << r.fields[11] << "\"";
    byNumber[r.fields[11]].insert(r.Name());
  }
  std::set<std::set<std::string>> shared;
  for (const auto& [number, names] : byNumber)
    if (names.size() > 1) shared.insert(names);
  EXPECT_EQ(shared, sameSubstance);
  EXPECT_EQ(byNumber.size(), 239u - sameSubstance.size());
}

TEST_F(ShippedSubstances, EveryPhraseAndSymbolUsedHasALexiconTopic) {
  const fs::path dir = fs::path(STK_SOURCE_DIR) / "data" / "help" / "PSE_LEXI";
  if (!fs::exists(dir)) GTEST_SKIP() << "no lexicon sources yet";
  std::set<std::string> topics;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".txt") continue;
    std::istringstream in(ReadAll(entry.path()));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("=== ", 0) != 0) continue;
      std::string name = line.substr(4, line.find(" |") == std::string::npos ? std::string::npos
                                                                             : line.find(" |") - 4);
      topics.insert(TrimRight(name));
    }
  }
  std::set<std::string> missing;
  for (const auto& r : records()) {
    std::string error;
    for (char letter : {'R', 'S'})
      for (const auto& combo : Phrases(r.fields[letter == 'R' ? 5 : 6], letter, error))
        if (!topics.count(PhraseName(letter, combo))) missing.insert(PhraseName(letter, combo));
    for (const auto& s : r.Symbols())
      if (!topics.count(s)) missing.insert(s);
  }
  EXPECT_TRUE(topics.count("Sicherheit"));
  std::string list;
  for (const auto& m : missing) list += "\"" + m + "\" ";
  EXPECT_TRUE(missing.empty()) << "without a lexicon topic: " << list;
}

}  // namespace
}  // namespace stk
