#pragma once
// GLOB_VAR.PSE: a first line of 23 character codes, one per setting. This
// table is the one description of the record: the loader, the setup program
// and the generator of the shipped file all read it.
#include <cstdint>
#include <string>

#include "app/settings.h"

namespace stk {

inline constexpr const char* kSettingsFileName = "GLOB_VAR.PSE";
inline constexpr int kSettingCount = 23;

enum class SettingKind { Colour, Char, Frame, Shadow, Scheme };

struct SettingPosition {
  SettingKind kind;
  const char* heading;  // UTF-8; the heading above the first setting of a group
  const char* name;     // UTF-8
  void (*store)(Settings& settings, std::uint8_t code);
};

// Position 1..23 in file order.
const SettingPosition& SettingAt(int position);

// The range of values a kind may be chosen from: colours and characters
// 0..255, frame style 0..9, shadow 0..2, help scheme 1..5.
struct ValueRange {
  int low, high;
};
ValueRange RangeOf(SettingKind kind);

// Codes that a line of the file cannot hold (CR ends it, Ctrl-Z ends the file).
constexpr bool Storable(int code) { return code != 13 && code != 26; }

// Why a code cannot stand at a position in a shipped or saved file, or ""
// when it can. (STOFFKIT itself reads any code: one outside its range
// counts as the nearest end.)
std::string SettingValueFault(int position, int code);

// The settings of a first line: blank-filled or cut to 23 characters.
Settings SettingsFromLine(const std::string& line);

}  // namespace stk
