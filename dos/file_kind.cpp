#include "dos/file_kind.h"

#include <sys/stat.h>

namespace stk::dos {

FileKind KindOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return FileKind::Missing;
  if (S_ISLNK(st.st_mode)) return FileKind::Link;
  return S_ISREG(st.st_mode) ? FileKind::Plain : FileKind::Other;
}

}  // namespace stk::dos
