#pragma once
// What can go wrong with INVENTAR.DB, in the terms the user is told.
#include <stdexcept>
#include <string>

namespace stk::inventory {

enum class Fault {
  Damaged,      // not a database, or one whose pages do not check
  Foreign,      // a database of another program
  TooNew,       // our file, written by a newer version of the program
  NotWritable,  // read-only directory or file, no access
  DiskFull,
  Busy,         // another copy held the file longer than the busy timeout
  Other,
};

class InventoryFault : public std::runtime_error {
 public:
  InventoryFault(Fault fault, const std::string& detail) : std::runtime_error(detail), fault_(fault) {}
  Fault fault() const { return fault_; }

 private:
  Fault fault_;
};

// The fault of an SQLite result code.
Fault FaultOfSqliteCode(int code);

class SqliteError;
// The fault of a failed call that the user is told of before going on. A
// damaged file is thrown on as InventoryFault instead: it ends the program
// before anything more is written to it.
Fault FaultToShow(const SqliteError& e);

// The message for the user (CP437).
std::string FaultMessage(Fault fault);

}  // namespace stk::inventory
