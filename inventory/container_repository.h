#pragma once
// The containers in INVENTAR.DB. Every change is one transaction with bound
// values; an update or delete names the version it was based on, so a row
// that another copy of the program changed meanwhile is never overwritten
// unseen.
#include <optional>
#include <vector>

#include "inventory/container.h"
#include "inventory/sqlite_db.h"

namespace stk::inventory {

enum class SaveResult { Saved, Conflict, Gone };

class ContainerRepository {
 public:
  explicit ContainerRepository(Database& db);

  std::vector<Container> All();  // in id order
  // The same with the texts as the file holds them (UTF-8, whole): for files
  // that other programs read.
  std::vector<Container> AllAsStored();
  // The same with only what the list, its summary and its printout show
  // (name, link, symbols, amount, unit, count, room, cabinet, check date,
  // version); the other texts stay empty.
  std::vector<Container> ListAll();
  std::optional<Container> Find(long long id);
  // Stores a new container; sets its id, version and time of change.
  void Insert(Container& c);
  // Writes only the values c changed against the row of c.version, so that
  // what the program could not show of the others stays as it was.
  // Saved: c carries its new version and time. Conflict: the row was changed
  // since c.version (nothing written). Gone: the row was deleted meanwhile.
  SaveResult Update(Container& c);
  SaveResult Remove(const Container& c);

 private:
  SaveResult Outcome(long long id);
  void ReadBack(Container& c);
  Database& db_;
};

}  // namespace stk::inventory
