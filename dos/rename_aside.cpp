#include "dos/rename_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

namespace stk::dos {
namespace {

// A rename that never replaces a file: RENAME_NOREPLACE where the C library
// has it (a file of that name that appears meanwhile stays), else a look
// first (the browser's file system, where only this program writes).
bool RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

std::optional<std::string> RenameAside(const std::string& dir, const std::string& name) {
  const std::string from = dir + name;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = name + ".alt" + (n == 1 ? "" : std::to_string(n));
    if (RenameNoReplace(from, dir + aside)) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace stk::dos
