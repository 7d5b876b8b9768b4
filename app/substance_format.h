#pragma once
// SECURITY.PSE: one line per substance record, CP437, ended by CR LF, every
// field followed by "#":
//
//   number#name#synonym#hazard symbols#R phrases#S phrases#protection#
//   MAK ppm#MAK mg/cbm#carcinogenicity#CAS number#
//
// The number is right-aligned in three places and the next three fields are
// blank-filled to their widths, so that the list shows them side by side;
// the card values may be up to a card line wide. The generator of the
// shipped file and the program both go by this description.
#include <array>
#include <cstddef>
#include <string>

namespace stk {

inline constexpr const char* kSubstanceFileName = "SECURITY.PSE";
inline constexpr int kSubstanceCount = 239;

// Field numbers of a record, as ExtractField counts them.
namespace substance_field {
inline constexpr int kNumber = 1, kName = 2, kSynonym = 3, kSymbols = 4;
inline constexpr int kFirstCardValue = 5;  // R phrases; carcinogenicity is field 10
inline constexpr int kCarcinogenicity = 10, kCas = 11;
// The list shows fields 1 to 4.
inline constexpr int kListed = 4;
}  // namespace substance_field

inline constexpr std::size_t kSubstanceNumberWidth = 3;
inline constexpr std::size_t kSubstanceNameWidth = 31;
inline constexpr std::size_t kSynonymWidth = 21;
inline constexpr std::size_t kHazardSymbolWidth = 6;
inline constexpr std::size_t kCardValueWidth = 32;
inline constexpr int kCardValueCount = 6;

struct SubstanceRecord {
  int number = 0;
  std::string name, synonym, symbols;  // CP437, without their filling blanks
  // R phrases ("R 11-36"), S phrases, protection, MAK ppm, MAK mg/cbm,
  // carcinogenicity; CP437.
  std::array<std::string, kCardValueCount> cardValues;
  std::string cas;
};

// Why a record cannot be stored, or "": a "#", a line end or a Ctrl-Z in a
// field, a field wider than its place, a number outside 1..999.
std::string SubstanceRecordFault(const SubstanceRecord& record);

// The line without its end; throws std::invalid_argument with the fault.
std::string FormatSubstanceLine(const SubstanceRecord& record);
// Fields cut and their trailing blanks removed; throws std::invalid_argument
// for a line with fewer than eleven fields.
SubstanceRecord ParseSubstanceLine(const std::string& line);

}  // namespace stk
