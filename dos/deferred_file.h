#pragma once
// A data file the host brings in only when it is first read: the page loads
// the large lexicon when it is opened, not with the program. On the
// terminal every file is there already and this does nothing.
#include <string>

namespace stk::dos {

// Makes sure the file at path holds its contents before it is opened.
void FetchDeferredFile(const std::string& path);

}  // namespace stk::dos
