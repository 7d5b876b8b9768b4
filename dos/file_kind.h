#pragma once
// What kind of thing a name in a directory is, without following a link.
#include <string>

namespace stk::dos {

enum class FileKind { Missing, Plain, Link, Other };

// The kind of path itself (a link is a link, wherever it points).
FileKind KindOf(const std::string& path);

}  // namespace stk::dos
