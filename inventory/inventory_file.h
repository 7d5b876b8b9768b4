#pragma once
// INVENTAR.DB: opening it, telling a damaged or foreign file from ours, and
// bringing its schema forward. The schema's version is PRAGMA user_version;
// every step of the migration table runs once, in order, in one transaction,
// and nothing is ever dropped.
#include <string>

#include "inventory/inventory_fault.h"
#include "inventory/sqlite_db.h"

namespace stk::inventory {

inline constexpr const char* kInventoryFileName = "INVENTAR.DB";
// PRAGMA application_id of our files: "STKI".
inline constexpr long long kApplicationId = 0x53544B49;
// The newest schema this program knows.
int SchemaVersion();

// Opens (or creates) the file at path. A file that is not ours, damaged or of
// a newer schema is InventoryFault before anything is written to it; a file
// that cannot be written is InventoryFault too. Then WAL mode, the busy
// timeout and the migration.
Database OpenInventoryFile(const std::string& path);

}  // namespace stk::inventory
