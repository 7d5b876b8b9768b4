#pragma once
// The readable source of GLOB_VAR.PSE (data/settings/glob_var.txt): one line
// per position, "position value comment", the value as "70h" or decimal.
#include <string>

namespace stk::datagen {

inline constexpr int kSettingsLength = 23;

// The 23 bytes of the settings record. Throws SourceError when a position is
// missing, repeated or out of order, or a value is 13 or 26 (which a text line
// cannot hold), or the help scheme lies outside 1..5.
std::string ReadSettingsSource(const std::string& path);

}  // namespace stk::datagen
