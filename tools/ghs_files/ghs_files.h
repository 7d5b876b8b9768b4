#pragma once
// Builds the shipped GHS files from data/substances/ghs.txt,
// ghs_statements.txt and risu.txt, checked against SECURITY.PSE: a record's
// CAS number and name must be those of its number there, every code must
// have its wording, every pictogram, signal word, source and date must be
// one the program knows. Records the data do not cover yet get a line
// without data.
#include <stdexcept>
#include <string>

namespace stk {

struct GhsSources {
  std::string ghs, statements, risu;  // UTF-8 texts
  std::string securityPse;            // CP437, as built
};

struct GhsFiles {
  std::string data, statements, risu;  // CP437, lines ended by CR LF
};

// Throws std::runtime_error "ghs.txt line N: ..." (or the other source's
// name) on the first fault.
GhsFiles BuildGhsFiles(const GhsSources& sources, int count);

}  // namespace stk
