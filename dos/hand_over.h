#pragma once
// The programs of the package hand over to each other only beside the
// running executable, under their exact names, and only to a file nobody
// but its owner (the user or root) can have changed: a shared or class
// directory must not be able to plant a program that runs with the
// caller's rights.
#include <optional>
#include <string>

namespace stk::dos {

struct HandOverTarget {
  std::optional<std::string> path;  // the program to run
  bool missing = false;             // no such file there
  std::string refusal;              // why it is not run (UTF-8), when there but refused
};

// The sentence before a refusal (UTF-8).
inline std::string NotStartedLine(const std::string& name) { return name + " wird nicht gestartet:"; }

// name in dir (ending in "/"), exactly as spelt.
HandOverTarget FindHandOverProgram(const std::string& dir, const std::string& name);

}  // namespace stk::dos
