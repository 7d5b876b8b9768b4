#pragma once
// The readable GHS sources under data/substances/: ghs.txt, one line of
// thirteen "|"-separated columns per substance record, and
// ghs_statements.txt, "code | German wording". UTF-8, "#" starts a comment
// line, "-" is an empty column. Texts stay UTF-8 here; the generator turns
// them into CP437.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stk {

// A specific concentration limit of the harmonised entry, in percent by
// mass: lower <= c (< upper).
struct ConcentrationLimit {
  std::string hazard_class, hazard;  // "Skin Corr. 1B", "H314"
  double lower;
  std::optional<double> upper;
};

struct GhsSourceRecord {
  int number;                          // record number in SECURITY.PSE
  std::string cas, name;
  std::vector<std::string> classes;    // "Flam. Liq. 2", "Acute Tox. 3 (oral)"
  std::vector<std::string> hazards;    // "H225", "EUH066"
  std::vector<std::string> pictograms; // "GHS02"
  std::string signal_word;             // "Gefahr", "Achtung" or empty
  std::vector<std::string> precautions;  // "P210", "P305+P351+P338"
  std::vector<ConcentrationLimit> limits;
  std::string storage_class, source, date, note;
  int line;                            // line in the source, for messages
};

inline constexpr int kGhsColumns = 13;

// Every record line of ghs.txt in file order. A malformed line throws
// std::runtime_error "line N: ...": wrong column count, a record number that
// is no positive whole number, bounds that are not ">=A" or ">=A <B" with
// A < B in 0..100, an unknown storage class.
std::vector<GhsSourceRecord> ParseGhsSource(const std::string& utf8);

// code -> wording of ghs_statements.txt. Throws "line N: ..." on a line that
// is not two columns, a code given twice or a code that is no H, EUH or P
// code.
std::map<std::string, std::string> ParseGhsStatements(const std::string& utf8);

// data/substances/risu.txt: "kind | short text | H statements", kinds as
// GHSRISU.PSE names them, "H360*" for every form of H360.
struct RisuSourceRule {
  std::string kind, text;
  std::vector<std::string> codes;
  int line;
};
std::vector<RisuSourceRule> ParseRisuSource(const std::string& utf8);

}  // namespace stk
