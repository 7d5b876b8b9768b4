#pragma once
// "Sicherung": a consistent copy of the open register, made through SQLite's
// backup API (a plain file copy taken while someone writes may be torn).
#include <string>

#include "dos/date.h"
#include "inventory/register.h"
#include "inventory/sqlite_db.h"

namespace stk::inventory {

// INVENTAR-JJJJ-MM-TT.DB: one copy a day; a later one that day replaces it.
std::string BackupFileName(const dos::Date& today);

// Copies the database into dir + name: first into a new file of its own
// beside it, then renamed into place, so that a failed copy leaves an
// earlier one whole. A link or other non-file of that name is not replaced.
// SqliteError or std::runtime_error on failure.
void WriteBackup(Database& db, const std::string& dir, const std::string& name);

// The list's key F6: today's copy in the current directory, and a notice
// that names it or says that it failed.
void BackUpRegister(Register& reg);

}  // namespace stk::inventory
