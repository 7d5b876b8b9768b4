#pragma once
// The shipped GHS files, as the generator writes them and the program reads
// them. CP437, lines ended by CR LF, every field followed by "#".
//
//   GHSDATEN.PSE  one line per substance record, line N = record N:
//                 number#CAS#classes#H#pictograms#signal word#P#limits#
//                 storage class#source#date#note#
//                 lists are joined by "; " (classes, limits) or a blank;
//                 a record without data has empty fields from the third on.
//   GHSSAETZ.PSE  code#wording#, one line per H, EUH or P statement.
//   GHSRISU.PSE   kind#short text#codes#, the pupils' rules; a code ending
//                 in "*" stands for every form of it (H360* for H360FD).
//
// A limit is written "<class> <H code> >=A" or "... >=A <B", percent by
// mass with a German comma.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stk::safety {

inline constexpr const char* kGhsDataFileName = "GHSDATEN.PSE";
inline constexpr const char* kGhsStatementFileName = "GHSSAETZ.PSE";
inline constexpr const char* kRisuFileName = "GHSRISU.PSE";
inline constexpr int kGhsDataFields = 12;

struct GhsLimit {
  std::string hazardClass, hazard;  // "Skin Corr. 1B", "H314"
  double lower = 0;
  std::optional<double> upper;
};

struct GhsRecord {
  int number = 0;
  std::string cas;
  std::vector<std::string> classes;      // "Carc. 1B", "Acute Tox. 3 (oral)"
  std::vector<std::string> hazards;      // "H350", "EUH071"
  std::vector<std::string> pictograms;   // "GHS08"
  std::string signalWord;                // "Gefahr", "Achtung" or empty
  std::vector<std::string> precautions;  // "P201", "P305+P351+P338"
  std::vector<GhsLimit> limits;
  std::string storageClass, source, date, note;

  bool HasData() const { return !source.empty(); }
};

enum class RisuKind { PupilBan, FromYear10, Pregnant, Breastfeeding };

struct RisuRule {
  RisuKind kind;
  std::string text;                // "Schülerverbot" (CP437)
  std::vector<std::string> codes;  // "H350", "H360*"
};

// The words of the kinds in the rule file.
std::string_view RisuKindName(RisuKind kind);
std::optional<RisuKind> RisuKindFromName(std::string_view name);

// The parts of a list, blanks around them trimmed, empty ones left out.
std::vector<std::string> SplitList(const std::string& text, std::string_view separator);

// H225, H350i, H360FD, EUH066, P210 and combinations joined by "+".
bool IsStatementCode(std::string_view code);
// The storage classes of a record (1 ... 13) and "unbestimmt".
bool IsStorageClass(std::string_view text);

// One limit from its text; std::invalid_argument says what is wrong.
GhsLimit ParseLimit(std::string_view text);
std::string FormatLimit(const GhsLimit& limit);
// 25 -> "25", 0.5 -> "0,5".
std::string FormatPercent(double value);

// A line without its end. Parse throws std::invalid_argument on a line that
// is not of the format.
std::string FormatGhsLine(const GhsRecord& record);
GhsRecord ParseGhsLine(const std::string& line);
std::string FormatStatementLine(const std::string& code, const std::string& text);
std::pair<std::string, std::string> ParseStatementLine(const std::string& line);
std::string FormatRisuLine(const RisuRule& rule);
RisuRule ParseRisuLine(const std::string& line);

}  // namespace stk::safety
