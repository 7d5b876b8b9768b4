#pragma once
// The readable source of GLOB_VAR.PSE (data/settings/glob_var.txt): one line
// per position, "position value comment", the value as "70h" or decimal.
#include <string>

namespace stk::datagen {

// The bytes of the settings record. Throws SourceError when a position is
// missing, repeated or out of order, or a value cannot stand at its position
// (13 and 26, which a text line cannot hold, or outside the setting's range).
std::string ReadSettingsSource(const std::string& path);

}  // namespace stk::datagen
