#pragma once
// After unpacking: every file of the archive must be in the new directory
// with its full size. The files get their DOS names in capitals (lhasa turns
// the capitals of DOS archives into small letters) and the usual
// permissions, programs executable (archives from DOS carry no permissions).
#include <string>
#include <vector>

#include "install/archive_listing.h"

namespace stk::install {

// Empty when the installation is complete; otherwise what is wrong (German,
// UTF-8), for the first file that is missing or short.
std::string CompleteUnpackedFiles(const std::string& directory, const std::vector<ArchiveEntry>& entries);

}  // namespace stk::install
