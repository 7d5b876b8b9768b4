#pragma once
// The containers in INVENTAR.DB. Every change is one transaction with bound
// values; an update names the version it was based on, so a row that another
// copy of the program changed meanwhile is never overwritten unseen. Every
// change adds its entry to the change log in the same transaction. A
// container is never deleted: one that left the stock stays as past.
#include <optional>
#include <string>
#include <vector>

#include "inventory/change_log.h"
#include "inventory/container.h"
#include "inventory/login_name.h"
#include "inventory/sqlite_db.h"

namespace stk::inventory {

enum class SaveResult { Saved, Conflict, Gone };

class ContainerRepository {
 public:
  // user: the login name the change log records.
  explicit ContainerRepository(Database& db, std::string user = LoginName());

  std::vector<Container> All();  // in id order, past ones too
  // The same with the texts as the file holds them (UTF-8, whole): for files
  // that other programs read.
  std::vector<Container> AllAsStored();
  // The containers in stock, or all with the past ones.
  std::vector<Container> ListAll(bool withPast = false);
  std::vector<Container> ListAllAsStored(bool withPast);
  std::optional<Container> Find(long long id);
  // Stores a new container; sets its id, version and time of change.
  void Insert(Container& c);
  // Writes only the values c changed against the row of c.version, so that
  // what the program could not show of the others stays as it was.
  // Saved: c carries its new version and time. Conflict: the row was changed
  // since c.version (nothing written). Gone: the row was deleted meanwhile.
  // An update that changes nothing is Saved without a new version or entry.
  SaveResult Update(Container& c);
  // The container leaves the stock (departure one of kDepartures) on the
  // date and stays as past; c carries the change when Saved.
  SaveResult Retire(Container& c, const std::string& departure, const std::string& isoDate);
  // The log entries of one container, oldest first.
  std::vector<LogEntry> History(long long id);

  // The register's settings (table einstellung), texts in CP437.
  std::optional<std::string> Setting(const std::string& name);
  void SetSetting(const std::string& name, const std::string& value);

 private:
  std::vector<Container> Read(const std::string& where, bool asStored);
  SaveResult Outcome(long long id);
  void ReadBack(Container& c);
  void Log(const Container& c, const std::string& change);
  Database& db_;
  std::string user_;
};

}  // namespace stk::inventory
