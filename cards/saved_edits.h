#pragma once
// Card edits saved in an earlier run ("Kurzinfo.dat", "Security.dat") used
// again: a valid save file overrides the ten card values of the shipped
// records, in memory only; the shipped data files are never written.
#include <optional>
#include <string>
#include <vector>

namespace stk {

// Reads the save file at path (the DOS name lookup applies). A missing file
// changes nothing and gives nullopt. A valid one - exactly `count` lines,
// each with the ten "#" of the card values - replaces fields 1..10 of
// lines[1..count] (the rest of each shipped line stays) and gives nullopt.
// Anything else (too few or too many lines, a line without its fields, a
// link, no plain file) changes nothing and gives the German message, in
// CP437, that tells the user why it was passed over (kShippedValuesApply
// says what follows).
std::optional<std::string> ApplySavedEdits(const std::string& dir, const std::string& name,
                                           std::vector<std::string>& lines, int count);

inline constexpr const char* kShippedValuesApply = "Es gelten die mitgelieferten Werte.";

// Field i (1..10) of line differs from the same field of the shipped line.
bool FieldChanged(std::string line, std::string shipped, int field);

}  // namespace stk
