// Fuzz target: the register's text fields through INVENTAR.DB. The input is
// a text as another tool may have stored it (any bytes), 0x1F, and the text
// the user made of what the form showed (CP437). Saving that edit of one
// field must leave every other field's bytes as they were, keep the edited
// field's bytes when the edit changed nothing, and read back as typed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/cp437.h"
#include "inventory/container_repository.h"
#include "inventory/inventory_file.h"
#include "inventory/stored_text.h"

namespace {

using namespace stk::inventory;

// One file for the whole run, in a directory of its own that goes with the
// run (the file is closed first: members end in reverse order).
std::string MakeRunDirectory() {
  char dir[] = "/tmp/stk-fuzz-register-XXXXXX";
  if (!::mkdtemp(dir)) std::abort();
  return dir;
}
struct RunDirectory {
  std::string path = MakeRunDirectory();
  ~RunDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
struct RunFile {
  RunDirectory dir;
  Database db = OpenInventoryFile(dir.path + "/INVENTAR.DB");
};

Database& File() {
  static RunFile file;
  return file.db;
}

bool IsValidUtf8(const std::string& s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t at = pos;
    const char32_t ch = stk::DecodeUtf8(s, pos);
    std::string again;
    stk::AppendUtf8(again, ch);
    if (ch == 0xFFFD || s.compare(at, pos - at, again) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\x1f');
  const std::string stored = input.substr(0, cut);
  std::string edited = cut == std::string::npos ? ShownText(stored) : input.substr(cut + 1);
  // Nobody can type a NUL into the form (CP437 shows it as a blank).
  for (char& ch : edited)
    if (ch == '\0') ch = ' ';
  Database& db = File();
  db.Exec("DELETE FROM gebinde");
  Statement insert = db.Prepare(
      "INSERT INTO gebinde (stoff, raum, schrank, bemerkung, geaendert) VALUES ('Stoff', ?1, ?1, ?1, 'gestern')");
  insert.Bind(1, stored);
  insert.Run();
  const long long id = db.LastInsertId();
  ContainerRepository repo(db);
  auto c = repo.Find(id);
  if (!c || c->raum != ShownText(stored) || c->bemerkung != c->raum) std::abort();
  c->schrank = edited;
  if (repo.Update(*c) != SaveResult::Saved) std::abort();
  auto column = [&](const char* name) {
    Statement s = db.Prepare(std::string("SELECT ") + name + " FROM gebinde WHERE id = ?1");
    s.Bind(1, id);
    if (!s.Step()) std::abort();
    return s.Text(0);
  };
  if (column("raum") != stored || column("bemerkung") != stored) std::abort();
  const std::string schrank = column("schrank");
  if (edited == ShownText(stored) && schrank != stored) std::abort();
  if (IsValidUtf8(stored) && ShownText(schrank) != edited) std::abort();
  return 0;
}
