#pragma once
// Putting a file aside instead of deleting it: it keeps its contents under
// a new name beside the old one, so the user can take it back.
#include <optional>
#include <string>

namespace stk::dos {

// Renames dir + name to the first free name of name + ".alt", ".alt2",
// ".alt3" ... in the same directory (never replacing a file). Gives the new
// name, or nullopt when the rename failed.
std::optional<std::string> RenameAside(const std::string& dir, const std::string& name);

}  // namespace stk::dos
