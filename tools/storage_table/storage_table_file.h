#pragma once
// LAGERTAB.PSE from the readable table data/substances/zusammenlagerung.txt
// (UTF-8): checked whole and symmetric, written as
// safety/storage_table_format.h describes.
#include <string>

namespace stk {

// The file's bytes (CP437, CR LF). A character without a CP437 code and
// every fault the format refuses throw std::invalid_argument "Zeile N: ...".
std::string BuildStorageTableFile(const std::string& utf8Source);

}  // namespace stk
