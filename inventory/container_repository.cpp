#include "inventory/container_repository.h"

#include <algorithm>

#include "core/cp437.h"

namespace stk::inventory {
namespace {

constexpr const char* kColumns =
    "id, stoff, stoff_nr, cas, gefahr, menge, einheit, anzahl, raum, schrank, lieferant, "
    "beschafft, pruefen, sdb_datum, bemerkung, geaendert, version";

constexpr const char* kNow = "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')";

bool Ascii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
// The file holds UTF-8; the program CP437. Plain ASCII is both.
std::string ToFile(const std::string& cp437) { return Ascii(cp437) ? cp437 : Utf8FromCp437(cp437); }
std::string FromFile(const std::string& utf8) { return Ascii(utf8) ? utf8 : Cp437(utf8); }
std::optional<std::string> ToFile(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return ToFile(*s);
}
std::optional<std::string> FromFile(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return FromFile(*s);
}

Container ReadRow(const Statement& s) {
  Container c;
  c.id = s.Int(0);
  c.stoff = FromFile(s.Text(1));
  c.stoffNr = s.OptInt(2);
  c.cas = FromFile(s.OptText(3));
  c.gefahr = FromFile(s.Text(4));
  c.menge = s.OptReal(5);
  c.einheit = FromFile(s.Text(6));
  c.anzahl = s.Int(7);
  c.raum = FromFile(s.Text(8));
  c.schrank = FromFile(s.Text(9));
  c.lieferant = FromFile(s.Text(10));
  c.beschafft = s.OptText(11);
  c.pruefen = s.OptText(12);
  c.sdbDatum = s.OptText(13);
  c.bemerkung = FromFile(s.Text(14));
  c.geaendert = s.Text(15);
  c.version = s.Int(16);
  return c;
}

// Parameters 1..14 in the order of the columns after id.
void BindValues(Statement& s, const Container& c) {
  s.Bind(1, ToFile(c.stoff))
      .Bind(2, c.stoffNr)
      .Bind(3, ToFile(c.cas))
      .Bind(4, ToFile(c.gefahr))
      .Bind(5, c.menge)
      .Bind(6, ToFile(c.einheit))
      .Bind(7, c.anzahl)
      .Bind(8, ToFile(c.raum))
      .Bind(9, ToFile(c.schrank))
      .Bind(10, ToFile(c.lieferant))
      .Bind(11, c.beschafft)
      .Bind(12, c.pruefen)
      .Bind(13, c.sdbDatum)
      .Bind(14, ToFile(c.bemerkung));
}

}  // namespace

ContainerRepository::ContainerRepository(Database& db) : db_(db) {}

std::vector<Container> ContainerRepository::All() {
  std::vector<Container> all;
  Statement s = db_.Prepare(std::string("SELECT ") + kColumns + " FROM gebinde ORDER BY id");
  while (s.Step()) all.push_back(ReadRow(s));
  return all;
}

std::vector<Container> ContainerRepository::ListAll() {
  std::vector<Container> all;
  all.reserve(static_cast<std::size_t>(db_.QueryInt("SELECT count(*) FROM gebinde")));
  Statement s = db_.Prepare(
      "SELECT id, stoff, stoff_nr, gefahr, menge, einheit, anzahl, raum, schrank, pruefen, version "
      "FROM gebinde ORDER BY id");
  while (s.Step()) {
    Container& c = all.emplace_back();
    c.id = s.Int(0);
    c.stoff = FromFile(s.Text(1));
    c.stoffNr = s.OptInt(2);
    c.gefahr = FromFile(s.Text(3));
    c.menge = s.OptReal(4);
    c.einheit = FromFile(s.Text(5));
    c.anzahl = s.Int(6);
    c.raum = FromFile(s.Text(7));
    c.schrank = FromFile(s.Text(8));
    c.pruefen = s.OptText(9);
    c.version = s.Int(10);
  }
  return all;
}

std::optional<Container> ContainerRepository::Find(long long id) {
  Statement s = db_.Prepare(std::string("SELECT ") + kColumns + " FROM gebinde WHERE id = ?1");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return ReadRow(s);
}

void ContainerRepository::ReadBack(Container& c) {
  Statement s = db_.Prepare("SELECT geaendert, version FROM gebinde WHERE id = ?1");
  s.Bind(1, c.id);
  if (s.Step()) {
    c.geaendert = s.Text(0);
    c.version = s.Int(1);
  }
}

void ContainerRepository::Insert(Container& c) {
  Transaction t(db_);
  Statement s = db_.Prepare(std::string(
      "INSERT INTO gebinde (stoff, stoff_nr, cas, gefahr, menge, einheit, anzahl, raum, schrank, "
      "lieferant, beschafft, pruefen, sdb_datum, bemerkung, geaendert, version) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ") + kNow + ", 1)");
  BindValues(s, c);
  s.Run();
  c.id = db_.LastInsertId();
  ReadBack(c);
  t.Commit();
}

SaveResult ContainerRepository::Outcome(long long id) {
  Statement s = db_.Prepare("SELECT 1 FROM gebinde WHERE id = ?1");
  s.Bind(1, id);
  return s.Step() ? SaveResult::Conflict : SaveResult::Gone;
}

SaveResult ContainerRepository::Update(Container& c) {
  Transaction t(db_);
  Statement s = db_.Prepare(std::string(
      "UPDATE gebinde SET stoff = ?1, stoff_nr = ?2, cas = ?3, gefahr = ?4, menge = ?5, "
      "einheit = ?6, anzahl = ?7, raum = ?8, schrank = ?9, lieferant = ?10, beschafft = ?11, "
      "pruefen = ?12, sdb_datum = ?13, bemerkung = ?14, geaendert = ") + kNow +
      ", version = version + 1 WHERE id = ?15 AND version = ?16");
  BindValues(s, c);
  s.Bind(15, c.id).Bind(16, c.version);
  s.Run();
  if (db_.Changes() != 1) return Outcome(c.id);
  ReadBack(c);
  t.Commit();
  return SaveResult::Saved;
}

SaveResult ContainerRepository::Remove(const Container& c) {
  Transaction t(db_);
  Statement s = db_.Prepare("DELETE FROM gebinde WHERE id = ?1 AND version = ?2");
  s.Bind(1, c.id).Bind(2, c.version);
  s.Run();
  if (db_.Changes() != 1) return Outcome(c.id);
  t.Commit();
  return SaveResult::Saved;
}

}  // namespace stk::inventory
