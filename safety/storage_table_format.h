#pragma once
// LAGERTAB.PSE, the table of storing together as shipped: written by the
// generator from data/substances/zusammenlagerung.txt (the same lines in
// UTF-8, with comments) and read by the register. CP437, lines ended by
// CR LF (LF alone is read too):
//
//   Quelle: <source>
//   LGK  1    2A   2B   ...      the storage classes, in the table's order
//   1    1    -    -    ...      one row per class, in the same order
//   Bedingung 1: <wording>       one for each condition the cells name
//
// Blank lines and lines starting with "#" are comments. Cells are "+",
// "-" or a condition's number; the table covers the 24 storage classes and
// is symmetric.
#include <optional>
#include <string>
#include <string_view>

#include "safety/storage_table.h"

namespace stk::safety {

inline constexpr const char* kStorageTableFileName = "LAGERTAB.PSE";

// Throws std::invalid_argument "Zeile N: ..." (German) on a text that is
// not a whole, symmetric table.
StorageTable ParseStorageTable(std::string_view text);
std::string FormatStorageTable(const StorageTable& table);

struct StorageTableLoad {
  std::optional<StorageTable> table;
  std::string fault;  // CP437: why there is none
};

// The table from the program directory (ending in "/"); a missing or
// damaged file gives no table and says why.
StorageTableLoad LoadStorageTable(const std::string& programDirectory);

}  // namespace stk::safety
