#include "inventory/inventory_fault.h"

#include <sqlite3.h>

#include "core/cp437.h"
#include "inventory/sqlite_db.h"

namespace stk::inventory {

Fault FaultOfSqliteCode(int code) {
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Fault::Damaged;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Fault::NotWritable;
    case SQLITE_FULL:
      return Fault::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Fault::Busy;
    default:
      return Fault::Other;
  }
}

Fault FaultToShow(const SqliteError& e) {
  const Fault fault = FaultOfSqliteCode(e.code());
  if (fault == Fault::Damaged) throw InventoryFault(fault, e.what());
  return fault;
}

std::string FaultMessage(Fault fault) {
  switch (fault) {
    case Fault::Damaged:
      return Cp437("Die Inventardatei ist beschädigt und wird nicht verändert.");
    case Fault::Foreign:
      return Cp437("Die Inventardatei ist beschädigt: sie gehört zu einem anderen Programm.");
    case Fault::TooNew:
      return Cp437("Die Inventardatei stammt von einer neueren Programmversion.");
    case Fault::NotWritable:
      return Cp437("Die Inventardatei kann nicht geschrieben werden (schreibgeschützt?).");
    case Fault::DiskFull:
      return Cp437("Der Datenträger ist voll: die Änderung wurde nicht gespeichert.");
    case Fault::Busy:
      return Cp437("Die Inventardatei ist gerade von einem anderen Programm belegt.");
    case Fault::Other:
      break;
  }
  return Cp437("Fehler beim Zugriff auf die Inventardatei.");
}

}  // namespace stk::inventory
