// Today's classification of the substance records (data/substances/ghs.txt)
// checked twice: against the rules of CLP (each class has its statement, the
// pictograms follow Art. 26, the signal word follows the classes), and
// against a second derivation of the H statements from the former R phrases
// through the translation table of CLP Annex VII. Where the two disagree the
// record is listed in data/README.md with the reason; the list must stay
// true in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "core/fields.h"
#include "tests/data/shipped_files.h"
#include "tools/ghs_source/ghs_source.h"

namespace stk {
namespace {

using Codes = std::set<std::string>;

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(STK_SOURCE_DIR) + path, std::ios::binary);
  EXPECT_TRUE(in) << path << " is missing";
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(by, start);
    parts.push_back(TrimSpace(text.substr(start, at - start)));
    if (at == std::string::npos) return parts;
    start = at + by.size();
  }
}

std::string Join(const Codes& codes) {
  std::string s;
  for (const auto& c : codes) s += (s.empty() ? "" : " ") + c;
  return s.empty() ? "-" : s;
}

// The data lines of a "|" table: comments and blank lines skipped.
std::vector<std::pair<int, std::vector<std::string>>> TableLines(const std::string& text) {
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    auto t = TrimSpace(line);
    if (t.empty() || t[0] == '#') continue;
    rows.emplace_back(n, Split(t, "|"));
  }
  return rows;
}

// One substance record of SECURITY.PSE, as far as the derivation needs it.
struct ShippedRecord {
  std::string name, risks, cas;  // risks without the leading "R "
};

std::vector<ShippedRecord> ShippedRecords() {
  std::vector<ShippedRecord> records;
  for (const auto& line : datatest::ShippedLines("SECURITY.PSE")) {
    auto f = Split(line, "#");
    if (f.size() < 11) {
      ADD_FAILURE() << "SECURITY.PSE: short record " << line;
      continue;
    }
    std::string risks = f[4].rfind("R ", 0) == 0 ? f[4].substr(2) : f[4];
    records.push_back({Utf8FromCp437(f[1]), risks, f[10]});
  }
  return records;
}

const std::vector<GhsSourceRecord>& Authored() {
  static const auto records = ParseGhsSource(ReadSource("data/substances/ghs.txt"));
  return records;
}

const std::map<std::string, std::string>& Wording() {
  static const auto wording = ParseGhsStatements(ReadSource("data/substances/ghs_statements.txt"));
  return wording;
}

bool IsExtra(const std::string& code) { return code.rfind("EUH", 0) == 0; }

// What CLP Annex I gives each class and category: its statements ("H360*"
// for every form), its pictograms and its signal word.
enum class Signal { kNone, kWarning, kDanger };

struct ClassRule {
  std::string name;
  std::vector<std::string> hazards, pictograms;
  Signal signal;
};

const std::vector<ClassRule>& ClassRules() {
  using S = Signal;
  static const std::vector<ClassRule> rules = {
      {"Expl. 1.1", {"H201"}, {"GHS01"}, S::kDanger},
      {"Flam. Gas 1", {"H220"}, {"GHS02"}, S::kDanger},
      {"Flam. Gas 2", {"H221"}, {}, S::kWarning},
      {"Chem. Unst. Gas A", {"H230"}, {}, S::kNone},
      {"Press. Gas", {"H280"}, {"GHS04"}, S::kWarning},
      {"Flam. Liq. 1", {"H224"}, {"GHS02"}, S::kDanger},
      {"Flam. Liq. 2", {"H225"}, {"GHS02"}, S::kDanger},
      {"Flam. Liq. 3", {"H226"}, {"GHS02"}, S::kWarning},
      {"Flam. Sol. 1", {"H228"}, {"GHS02"}, S::kDanger},
      {"Flam. Sol. 2", {"H228"}, {"GHS02"}, S::kWarning},
      {"Org. Perox. B", {"H241"}, {"GHS01", "GHS02"}, S::kDanger},
      {"Self-heat. 1", {"H251"}, {"GHS02"}, S::kDanger},
      {"Water-react. 1", {"H260"}, {"GHS02"}, S::kDanger},
      {"Water-react. 2", {"H261"}, {"GHS02"}, S::kDanger},
      {"Ox. Gas 1", {"H270"}, {"GHS03"}, S::kDanger},
      {"Ox. Liq. 1", {"H271"}, {"GHS03"}, S::kDanger},
      {"Ox. Liq. 2", {"H272"}, {"GHS03"}, S::kDanger},
      {"Ox. Liq. 3", {"H272"}, {"GHS03"}, S::kWarning},
      {"Ox. Sol. 1", {"H271"}, {"GHS03"}, S::kDanger},
      {"Ox. Sol. 2", {"H272"}, {"GHS03"}, S::kDanger},
      {"Ox. Sol. 3", {"H272"}, {"GHS03"}, S::kWarning},
      {"Met. Corr. 1", {"H290"}, {"GHS05"}, S::kWarning},
      {"Acute Tox. 1 (oral)", {"H300"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 2 (oral)", {"H300"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 3 (oral)", {"H301"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 4 (oral)", {"H302"}, {"GHS07"}, S::kWarning},
      {"Acute Tox. 1 (dermal)", {"H310"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 2 (dermal)", {"H310"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 3 (dermal)", {"H311"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 4 (dermal)", {"H312"}, {"GHS07"}, S::kWarning},
      {"Acute Tox. 1 (Einatmen)", {"H330"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 2 (Einatmen)", {"H330"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 3 (Einatmen)", {"H331"}, {"GHS06"}, S::kDanger},
      {"Acute Tox. 4 (Einatmen)", {"H332"}, {"GHS07"}, S::kWarning},
      {"Skin Corr. 1", {"H314"}, {"GHS05"}, S::kDanger},
      {"Skin Corr. 1A", {"H314"}, {"GHS05"}, S::kDanger},
      {"Skin Corr. 1B", {"H314"}, {"GHS05"}, S::kDanger},
      {"Skin Corr. 1C", {"H314"}, {"GHS05"}, S::kDanger},
      {"Skin Irrit. 2", {"H315"}, {"GHS07"}, S::kWarning},
      {"Eye Dam. 1", {"H318"}, {"GHS05"}, S::kDanger},
      {"Eye Irrit. 2", {"H319"}, {"GHS07"}, S::kWarning},
      {"Resp. Sens. 1", {"H334"}, {"GHS08"}, S::kDanger},
      {"Skin Sens. 1", {"H317"}, {"GHS07"}, S::kWarning},
      {"Muta. 1A", {"H340"}, {"GHS08"}, S::kDanger},
      {"Muta. 1B", {"H340"}, {"GHS08"}, S::kDanger},
      {"Muta. 2", {"H341"}, {"GHS08"}, S::kWarning},
      {"Carc. 1A", {"H350", "H350i"}, {"GHS08"}, S::kDanger},
      {"Carc. 1B", {"H350", "H350i"}, {"GHS08"}, S::kDanger},
      {"Carc. 2", {"H351"}, {"GHS08"}, S::kWarning},
      {"Repr. 1A", {"H360*"}, {"GHS08"}, S::kDanger},
      {"Repr. 1B", {"H360*"}, {"GHS08"}, S::kDanger},
      {"Repr. 2", {"H361*"}, {"GHS08"}, S::kWarning},
      {"Lact.", {"H362"}, {}, S::kNone},
      {"STOT SE 1", {"H370"}, {"GHS08"}, S::kDanger},
      {"STOT SE 2", {"H371"}, {"GHS08"}, S::kWarning},
      {"STOT SE 3", {"H335", "H336"}, {"GHS07"}, S::kWarning},
      {"STOT RE 1", {"H372"}, {"GHS08"}, S::kDanger},
      {"STOT RE 2", {"H373"}, {"GHS08"}, S::kWarning},
      {"Asp. Tox. 1", {"H304"}, {"GHS08"}, S::kDanger},
      {"Aquatic Acute 1", {"H400"}, {"GHS09"}, S::kWarning},
      {"Aquatic Chronic 1", {"H410"}, {"GHS09"}, S::kWarning},
      {"Aquatic Chronic 2", {"H411"}, {"GHS09"}, S::kNone},
      {"Aquatic Chronic 3", {"H412"}, {}, S::kNone},
      {"Aquatic Chronic 4", {"H413"}, {}, S::kNone},
      {"Ozone 1", {"H420"}, {"GHS07"}, S::kWarning},
  };
  return rules;
}

// The rule of a class as written in ghs.txt; a bracket other than the route
// of acute toxicity ("Press. Gas (verflüssigt)") only describes the class.
const ClassRule* RuleOf(const std::string& written) {
  for (const auto& r : ClassRules())
    if (r.name == written) return &r;
  auto bracket = written.find(" (");
  if (bracket == std::string::npos || written.rfind("Acute Tox.", 0) == 0) return nullptr;
  return RuleOf(written.substr(0, bracket));
}

bool Matches(const std::string& code, const std::string& pattern) {
  if (pattern.back() == '*') return code.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  return code == pattern;
}

// Pictograms after CLP Art. 26 (1): GHS06 leaves out GHS07; GHS05 leaves it
// out for skin and eye irritation; GHS08 for respiratory sensitisation
// leaves it out for skin sensitisation and irritation. With GHS01, GHS02 and
// GHS03 of other classes are optional, so "optional" receives them.
Codes Article26Pictograms(const std::vector<const ClassRule*>& rules, Codes* optional) {
  Codes all;
  bool respiratory = false;
  for (const auto* r : rules) {
    all.insert(r->pictograms.begin(), r->pictograms.end());
    respiratory |= r->name == "Resp. Sens. 1";
  }
  Codes shown;
  for (const auto* r : rules) {
    for (const auto& p : r->pictograms) {
      const bool irritation = r->name == "Skin Irrit. 2" || r->name == "Eye Irrit. 2";
      if (p == "GHS07" && (all.count("GHS06") || (all.count("GHS05") && irritation) ||
                           (respiratory && (irritation || r->name == "Skin Sens. 1"))))
        continue;
      const bool ownExplosive = std::count(r->pictograms.begin(), r->pictograms.end(), "GHS01") > 0;
      if (all.count("GHS01") && !ownExplosive && (p == "GHS02" || p == "GHS03")) {
        optional->insert(p);
        continue;
      }
      shown.insert(p);
    }
  }
  return shown;
}

std::string SignalWord(const std::vector<const ClassRule*>& rules) {
  Signal s = Signal::kNone;
  for (const auto* r : rules) s = std::max(s, r->signal);
  return s == Signal::kDanger ? "Gefahr" : s == Signal::kWarning ? "Achtung" : "";
}

// The translation table of Annex VII as typed into tests/data/clp_annex7.txt.
enum class State { kGas, kLiquid, kSolid };

struct TranslationRow {
  std::string phrase, state;   // "48/23", "60-61"; "-", "gasförmig", "Dampf" ...
  std::vector<std::string> hazards;  // the choices where not direct
  bool direct;
  int line;
};

std::vector<TranslationRow> ReadTranslationTable(const std::string& text) {
  std::vector<TranslationRow> rows;
  for (const auto& [line, f] : TableLines(text)) {
    EXPECT_EQ(f.size(), 5u) << "clp_annex7.txt line " << line;
    if (f.size() != 5) continue;
    EXPECT_EQ(f[0].rfind("R ", 0), 0u) << "clp_annex7.txt line " << line;
    TranslationRow row{f[0].substr(2), f[1], {}, f[4] == "direkt", line};
    EXPECT_TRUE(row.direct || f[4] == "keine direkte Umwandlung möglich" ||
                f[4] == "keine Umwandlung möglich")
        << "clp_annex7.txt line " << line << ": " << f[4];
    if (f[3] != "-")
      for (const auto& part : Split(f[3], row.direct ? " " : " oder ")) row.hazards.push_back(part);
    rows.push_back(row);
  }
  return rows;
}

const std::vector<TranslationRow>& TranslationTable() {
  static const auto rows = ReadTranslationTable(ReadSource("tests/data/clp_annex7.txt"));
  return rows;
}

// The H and EUH codes the table can give at all: only these can disagree.
const Codes& Derivable() {
  static const Codes codes = [] {
    Codes c;
    for (const auto& row : TranslationTable()) c.insert(row.hazards.begin(), row.hazards.end());
    return c;
  }();
  return codes;
}

bool StateFits(const std::string& rowState, State state, bool inhalation) {
  if (rowState == "-") return true;
  switch (state) {
    case State::kGas: return rowState == "gasförmig";
    case State::kLiquid: return rowState == (inhalation ? "Dampf" : "flüssig");
    case State::kSolid: return rowState == (inhalation ? "Stäube/Nebel" : "fest");
  }
  return false;
}

// "12-36/37-40" as the single phrases the table knows: "36/37" is two
// phrases, "48/23/24" is 48/23 and 48/24, "50/53" stays one.
std::vector<std::string> SinglePhrases(const std::string& risks) {
  std::vector<std::string> singles;
  if (risks == "-" || risks.empty()) return singles;
  for (const auto& phrase : Split(risks, "-")) {
    auto parts = Split(phrase, "/");
    const bool withRoute = parts.size() > 1 && (parts[0] == "39" || parts[0] == "48" || parts[0] == "68");
    const bool whole = std::any_of(TranslationTable().begin(), TranslationTable().end(),
                                   [&](const TranslationRow& r) { return r.phrase == phrase; });
    if (withRoute) {
      for (std::size_t i = 1; i < parts.size(); ++i) singles.push_back(parts[0] + "/" + parts[i]);
    } else if (whole) {
      singles.push_back(phrase);
    } else {
      singles.insert(singles.end(), parts.begin(), parts.end());
    }
  }
  return singles;
}

struct Derivation {
  Codes hazards;                                // direct translations
  std::vector<std::vector<std::string>> choices;  // one of each must be chosen
};

Derivation Derive(const std::string& risks, State state) {
  auto singles = SinglePhrases(risks);
  std::set<std::string> left(singles.begin(), singles.end());
  Derivation d;
  auto apply = [&](const TranslationRow& row) {
    if (row.direct)
      d.hazards.insert(row.hazards.begin(), row.hazards.end());
    else if (!row.hazards.empty())
      d.choices.push_back(row.hazards);
  };
  // Combinations such as R 60-61 take the place of their single phrases.
  for (const auto& row : TranslationTable()) {
    if (row.phrase.find('-') == std::string::npos) continue;
    auto parts = Split(row.phrase, "-");
    if (std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return left.count(p); })) {
      apply(row);
      for (const auto& p : parts) left.erase(p);
    }
  }
  for (const auto& phrase : left) {
    const bool inhalation = phrase == "20" || phrase == "23" || phrase == "26";
    for (const auto& row : TranslationTable())
      if (row.phrase == phrase && StateFits(row.state, state, inhalation)) apply(row);
  }
  return d;
}

// Where a derivation and the authored statements part: what the table gives
// that today's entry lacks (a choice none of which was taken as
// "H224 oder H225"), and what today's entry has that the table could give
// but did not.
struct Difference {
  std::string derived, today;
  bool empty() const { return derived == "-" && today == "-"; }
};

Difference Compare(const Derivation& d, const std::vector<std::string>& authored) {
  Codes have;
  for (const auto& code : authored)
    for (const auto& part : Split(code, "+")) have.insert(part);
  Codes missing, extra, chosen;
  for (const auto& code : d.hazards)
    if (!have.count(code)) missing.insert(code);
  for (const auto& options : d.choices) {
    bool taken = false;
    for (const auto& o : options)
      if (have.count(o)) taken = true, chosen.insert(o);
    if (!taken) {
      std::string any;
      for (const auto& o : options) any += (any.empty() ? "" : " oder ") + o;
      missing.insert(any);
    }
  }
  for (const auto& code : have)
    if (Derivable().count(code) && !d.hazards.count(code) && !chosen.count(code)) extra.insert(code);
  return {Join(missing), Join(extra)};
}

std::map<int, State> RecordStates() {
  std::map<int, State> states;
  const auto records = ShippedRecords();
  for (const auto& [line, f] : TableLines(ReadSource("tests/data/substance_states.txt"))) {
    if (f.size() != 3) {
      ADD_FAILURE() << "substance_states.txt line " << line;
      continue;
    }
    int nr = std::stoi(f[0]);
    if (nr >= 1 && nr <= static_cast<int>(records.size())) {
      EXPECT_EQ(f[1], TrimRight(records[nr - 1].name)) << "substance_states.txt line " << line;
    }
    static const std::map<std::string, State> kStates = {
        {"gasförmig", State::kGas}, {"flüssig", State::kLiquid}, {"fest", State::kSolid}};
    auto known = kStates.find(f[2]);
    if (known == kStates.end()) {
      ADD_FAILURE() << "substance_states.txt line " << line << ": " << f[2];
      continue;
    }
    states[nr] = known->second;
  }
  return states;
}

// The table of data/README.md that lists every record whose authored
// statements part from the derivation, with the reason.
constexpr const char* kDisagreementHeading =
    "### Where the translated R phrases and today's classification differ";

struct ListedDifference {
  std::string name, risks, derived, today, reason;
};

std::map<int, ListedDifference> ListedDifferences() {
  std::istringstream in(ReadSource("data/README.md"));
  std::string line;
  while (std::getline(in, line) && line != kDisagreementHeading) {}
  EXPECT_FALSE(in.eof()) << "data/README.md has no heading \"" << kDisagreementHeading << "\"";
  std::map<int, ListedDifference> listed;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) break;
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    auto f = Split(line.substr(1, line.size() - 2), "|");
    if (f.size() != 6) {
      ADD_FAILURE() << "README row of " << f.size() << " columns: " << line;
      continue;
    }
    if (f[0] == "Nr" || f[0].find("---") != std::string::npos) continue;
    int nr = std::stoi(f[0]);
    EXPECT_FALSE(listed.count(nr)) << "record " << nr << " listed twice";
    listed[nr] = {f[1], f[2], f[3], f[4], f[5]};
  }
  return listed;
}

TEST(GhsData, EveryRecordOnceWithTheCasAndNameOfItsRecord) {
  const auto shipped = ShippedRecords();
  ASSERT_EQ(shipped.size(), 239u);
  ASSERT_EQ(Authored().size(), 239u);
  std::set<int> seen;
  for (const auto& r : Authored()) {
    ASSERT_TRUE(r.number >= 1 && r.number <= 239) << "line " << r.line;
    EXPECT_TRUE(seen.insert(r.number).second) << "record " << r.number << " twice, line " << r.line;
    const auto& s = shipped[r.number - 1];
    EXPECT_EQ(r.cas, s.cas) << "line " << r.line << ": CAS of record " << r.number;
    EXPECT_EQ(r.name, TrimRight(s.name)) << "line " << r.line;
  }
  EXPECT_EQ(seen.size(), 239u);
}

TEST(GhsData, EveryCodeHasItsGermanWording) {
  for (const auto& r : Authored()) {
    for (const auto& code : r.hazards) EXPECT_TRUE(Wording().count(code)) << r.number << ": " << code;
    for (const auto& code : r.precautions) EXPECT_TRUE(Wording().count(code)) << r.number << ": " << code;
    for (const auto& limit : r.limits) EXPECT_TRUE(Wording().count(limit.hazard)) << r.number;
  }
  // The derivation speaks of the same statements.
  for (const auto& code : Derivable()) EXPECT_TRUE(Wording().count(code)) << "clp_annex7.txt: " << code;
  // The statements the issue names, with the wording of the current text.
  EXPECT_EQ(Wording().at("H229"), "Behälter steht unter Druck: Kann bei Erwärmung bersten.");
  EXPECT_EQ(Wording().at("H281"),
            "Enthält tiefgekühltes Gas; kann Kälteverbrennungen oder -verletzungen verursachen.");
  for (const char* code : {"H221", "EUH208", "EUH210", "H300+H310+H330", "H301+H311+H331", "H302+H312+H332"})
    EXPECT_TRUE(Wording().count(code)) << code;
}

TEST(GhsData, EachClassHasItsStatementAndEachStatementItsClass) {
  for (const auto& r : Authored()) {
    std::vector<const ClassRule*> rules;
    for (const auto& c : r.classes) {
      const auto* rule = RuleOf(c);
      EXPECT_TRUE(rule) << r.number << " " << r.name << ": unknown class \"" << c << "\"";
      if (!rule) continue;
      rules.push_back(rule);
      const bool stated = std::any_of(r.hazards.begin(), r.hazards.end(), [&](const std::string& h) {
        return std::any_of(rule->hazards.begin(), rule->hazards.end(),
                           [&](const std::string& p) { return Matches(h, p); });
      });
      EXPECT_TRUE(stated) << r.number << " " << r.name << ": " << c << " without its statement";
    }
    for (const auto& h : r.hazards) {
      if (IsExtra(h)) continue;
      const bool classed = std::any_of(rules.begin(), rules.end(), [&](const ClassRule* rule) {
        return std::any_of(rule->hazards.begin(), rule->hazards.end(),
                           [&](const std::string& p) { return Matches(h, p); });
      });
      EXPECT_TRUE(classed) << r.number << " " << r.name << ": " << h << " without its class";
    }
    EXPECT_EQ(Codes(r.hazards.begin(), r.hazards.end()).size(), r.hazards.size()) << r.number;
    // A concentration limit names a class and that class's statement.
    for (const auto& limit : r.limits) {
      const auto* rule = RuleOf(limit.hazard_class);
      EXPECT_TRUE(rule && std::any_of(rule->hazards.begin(), rule->hazards.end(),
                                      [&](const std::string& p) { return Matches(limit.hazard, p); }))
          << r.number << " " << r.name << ": limit " << limit.hazard_class << " " << limit.hazard;
    }
  }
}

TEST(GhsData, PictogramsFollowArticle26AndTheSignalWordTheClasses) {
  for (const auto& r : Authored()) {
    std::vector<const ClassRule*> rules;
    for (const auto& c : r.classes)
      if (const auto* rule = RuleOf(c)) rules.push_back(rule);
    Codes optional;
    const Codes expected = Article26Pictograms(rules, &optional);
    Codes shown(r.pictograms.begin(), r.pictograms.end());
    for (const auto& p : optional) shown.erase(p);
    EXPECT_EQ(Join(shown), Join(expected)) << r.number << " " << r.name;
    EXPECT_EQ(r.signal_word, SignalWord(rules)) << r.number << " " << r.name;
  }
}

// The article-26 rules on their own, a case each.
TEST(GhsData, Article26LeavesOutTheExclamationMarkOnlyWhereItSays) {
  struct Case {
    std::vector<std::string> classes;
    std::string pictograms;
  };
  const std::vector<Case> cases = {
      {{"Acute Tox. 3 (oral)", "Skin Sens. 1"}, "GHS06"},
      {{"Skin Corr. 1B", "Eye Irrit. 2"}, "GHS05"},
      {{"Skin Corr. 1B", "STOT SE 3"}, "GHS05 GHS07"},
      {{"Resp. Sens. 1", "Skin Sens. 1", "Skin Irrit. 2"}, "GHS08"},
      {{"Carc. 2", "Skin Sens. 1"}, "GHS07 GHS08"},  // nickel
      {{"Resp. Sens. 1", "Acute Tox. 4 (oral)"}, "GHS07 GHS08"},
      {{"Org. Perox. B"}, "GHS01 GHS02"},
      {{"Expl. 1.1", "Flam. Sol. 1"}, "GHS01"},
  };
  for (const auto& c : cases) {
    std::vector<const ClassRule*> rules;
    for (const auto& name : c.classes) rules.push_back(RuleOf(name));
    Codes optional;
    EXPECT_EQ(Join(Article26Pictograms(rules, &optional)), c.pictograms) << c.classes[0];
  }
}

TEST(GhsData, SourceDateAndStorageClassSayWhereTheyStand) {
  const std::regex harmonised("CLP Anhang VI \\(harmonisiert\\)(, [0-9]+\\. ATP)?");
  const std::regex month("20[0-9][0-9]-(0[1-9]|1[0-2])");
  for (const auto& r : Authored()) {
    EXPECT_TRUE(std::regex_match(r.source, harmonised) ||
                r.source == "Einstufung der Hersteller (typisch, SDB prüfen)")
        << r.number << ": " << r.source;
    EXPECT_TRUE(std::regex_match(r.date, month)) << r.number << ": " << r.date;
    EXPECT_FALSE(r.storage_class.empty()) << r.number;
  }
}

// The README's list of the substances that are CMR 1A or 1B today follows
// the classes, so that the list pupils' teachers read stays true.
TEST(GhsData, ReadmeListsEveryCmrRecordWithItsMarks) {
  std::string expected;
  for (const auto& r : Authored()) {
    std::string marks;
    for (const auto& c : r.classes) {
      std::smatch m;
      static const std::regex cmr("(Carc|Muta|Repr)\\. (1A|1B)");
      if (!std::regex_match(c, m, cmr)) continue;
      marks += std::string(marks.empty() ? "" : ", ") + (m[1] == "Carc" ? "C" : m[1] == "Muta" ? "M" : "R") +
               " " + m[2].str();
    }
    if (!marks.empty()) expected += "- " + r.name + " (" + std::to_string(r.number) + "): " + marks + "\n";
  }
  const std::string readme = ReadSource("data/README.md");
  const std::string intro = "the substances pupils may not work with:\n\n";
  auto at = readme.find(intro);
  ASSERT_NE(at, std::string::npos) << "data/README.md lost its CMR list";
  at += intro.size();
  auto end = readme.find("\n\n", at);
  EXPECT_EQ(readme.substr(at, end + 1 - at), expected);
}

// The derivation itself on the real table, before it judges the data.
TEST(GhsDerivation, TranslatesPhrasesAsTheTableSays) {
  struct Case {
    std::string risks;
    State state;
    std::string hazards, choices;
  };
  const std::vector<Case> cases = {
      {"23", State::kGas, "H331", ""},
      {"23", State::kLiquid, "H330", ""},  // vapour: Acute Tox. 2
      {"23/25", State::kSolid, "H301 H331", ""},
      {"26/27/28-32", State::kSolid, "EUH032 H300 H310 H330", ""},
      {"14/15-34", State::kSolid, "EUH014 H314", ""},  // R 15: no translation
      {"39/23/24/25-11", State::kLiquid, "H370", "H224 oder H225"},
      {"48/20/22-36/37/38", State::kLiquid, "H315 H319 H335 H373", ""},
      {"61-62-20/22", State::kSolid, "H302 H332 H360Df", ""},
      {"60-61-10", State::kLiquid, "H360FD", "H224 oder H225 oder H226"},
      {"12", State::kGas, "", "H220 oder H221"},
      {"12", State::kLiquid, "H224", ""},
      {"8", State::kGas, "H270", ""},
      {"5-8-35", State::kLiquid, "H314", ""},  // R 8 for a liquid: no direct translation
      {"50/53-52/53-53", State::kSolid, "H400 H410 H412 H413", ""},
      {"45-68", State::kSolid, "H341 H350", ""},
      {"68/20", State::kLiquid, "H371", ""},
      {"-", State::kSolid, "", ""},
  };
  for (const auto& c : cases) {
    auto d = Derive(c.risks, c.state);
    EXPECT_EQ(Join(d.hazards), c.hazards.empty() ? "-" : c.hazards) << "R " << c.risks;
    std::string choices;
    for (const auto& options : d.choices)
      for (std::size_t i = 0; i < options.size(); ++i) choices += (i ? " oder " : choices.empty() ? "" : "; ") + options[i];
    EXPECT_EQ(choices, c.choices) << "R " << c.risks;
  }
}

TEST(GhsDerivation, ComparesOnlyWhatTheTableCanSay) {
  auto d = Derive("11-23/25", State::kLiquid);
  // A choice taken and a statement the table never gives (H280) agree.
  EXPECT_TRUE(Compare(d, {"H225", "H330", "H301", "H280"}).empty());
  // Combined statements count as their parts.
  EXPECT_TRUE(Compare(d, {"H225", "H301+H330"}).empty());
  auto diff = Compare(d, {"H331", "H301", "H351"});
  EXPECT_EQ(diff.derived, "H224 oder H225 H330");
  EXPECT_EQ(diff.today, "H331 H351");
}

TEST(GhsDerivation, EveryDisagreementIsListedWithItsReason) {
  const auto shipped = ShippedRecords();
  ASSERT_EQ(shipped.size(), 239u);
  const auto states = RecordStates();
  auto listed = ListedDifferences();
  std::string unlisted;
  for (const auto& r : Authored()) {
    if (r.number < 1 || r.number > 239 || !states.count(r.number)) {
      ADD_FAILURE() << "record " << r.number << " without state";
      continue;
    }
    const auto& s = shipped[r.number - 1];
    auto diff = Compare(Derive(s.risks, states.at(r.number)), r.hazards);
    auto it = listed.find(r.number);
    if (diff.empty()) {
      EXPECT_TRUE(it == listed.end()) << "record " << r.number << " " << r.name
                                      << " is listed in data/README.md but agrees now";
    } else if (it == listed.end()) {
      unlisted += "| " + std::to_string(r.number) + " | " + r.name + " | " + s.risks + " | " +
                  diff.derived + " | " + diff.today + " | ... |\n";
    } else {
      EXPECT_EQ(it->second.name, r.name) << "README row " << r.number;
      EXPECT_EQ(it->second.risks, s.risks) << "README row " << r.number;
      EXPECT_EQ(it->second.derived, diff.derived) << "README row " << r.number << " " << r.name;
      EXPECT_EQ(it->second.today, diff.today) << "README row " << r.number << " " << r.name;
      EXPECT_FALSE(it->second.reason.empty() || it->second.reason == "...") << "README row " << r.number;
    }
    if (it != listed.end()) listed.erase(it);
  }
  EXPECT_EQ(unlisted, "") << "disagreements not listed in data/README.md:\n" << unlisted;
  for (const auto& [nr, row] : listed) ADD_FAILURE() << "README row " << nr << " names no record";
}

}  // namespace
}  // namespace stk
