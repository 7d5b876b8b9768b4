#pragma once
// Running the archiver: `lha x ARCHIVE` in the new directory, started with an
// argument vector (never through a shell, the directory name may hold shell
// characters).
#include <string>

namespace stk::install {

// The archiver beside the installer first, then along PATH (lha, then
// lhasa); empty if none.
std::string FindArchiver(const std::string& installerDirectory);
// Prints "Programm extrahiert Archiv!", unpacks, and makes the program
// executable. False when the archive or archiver is missing or it fails.
bool UnpackArchive(const std::string& archiver, const std::string& archive, const std::string& directory);

}  // namespace stk::install
