#include "dos/rename_aside.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

#include <cerrno>

namespace stk::dos {

std::optional<std::string> RenameAside(const std::string& dir, const std::string& name) {
  const std::string from = dir + name;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = name + ".alt" + (n == 1 ? "" : std::to_string(n));
    // RENAME_NOREPLACE: a file of that name that appeared meanwhile stays.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, (dir + aside).c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace stk::dos
