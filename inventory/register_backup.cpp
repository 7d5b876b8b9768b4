#include "inventory/register_backup.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "core/cp437.h"
#include "dos/file_kind.h"
#include "inventory/notice.h"
#include "inventory/register_view.h"

namespace stk::inventory {
namespace {

// A connection to the copy, closed whatever happens.
struct Target {
  sqlite3* db = nullptr;
  ~Target() { sqlite3_close(db); }
};

std::string FreshName(const std::string& dir, const std::string& name) {
  std::random_device random;
  for (int tries = 0; tries < 100; ++tries) {
    const std::string temp = dir + "." + name + "." + std::to_string(random()) + ".tmp";
    // Made here exclusively, never through a link; SQLite then fills it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return temp;
    }
  }
  throw std::runtime_error("no temporary file in " + dir);
}

}  // namespace

std::string BackupFileName(const dos::Date& today) { return "INVENTAR-" + IsoDate(today) + ".DB"; }

void WriteBackup(Database& db, const std::string& dir, const std::string& name) {
  const std::string final = dir + name;
  const auto kind = dos::KindOf(final);
  if (kind != dos::FileKind::Missing && kind != dos::FileKind::Plain)
    throw std::runtime_error(name + " is not a plain file");
  const std::string temp = FreshName(dir, name);
  int rc = SQLITE_OK;
  {
    Target target;
    rc = sqlite3_open_v2(temp.c_str(), &target.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", db.handle(), "main");
      if (!backup) {
        rc = sqlite3_errcode(target.db);
      } else {
        // All pages in one step: the copy is of one moment; a writer waits
        // for the busy timeout of the register's connection.
        rc = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (rc == SQLITE_DONE) rc = finished;
      }
    }
  }
  if (rc != SQLITE_OK || std::rename(temp.c_str(), final.c_str()) != 0) {
    std::remove(temp.c_str());
    throw SqliteError(rc == SQLITE_OK ? SQLITE_CANTOPEN : rc, "backup into " + final + " failed");
  }
}

void BackUpRegister(Register& reg) {
  const std::string name = BackupFileName(reg.app.host.today);
  try {
    WriteBackup(reg.db, reg.app.host.currentDirectory, name);
  } catch (const std::exception&) {
    ShowNotice(reg.app.ui, Cp437("Die Sicherung " + name + " konnte nicht geschrieben werden."));
    return;
  }
  ShowNotice(reg.app.ui, Cp437("Sicherung geschrieben: " + name));
}

}  // namespace stk::inventory
