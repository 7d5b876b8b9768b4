#include "inventory/container_repository.h"

#include <functional>

#include "inventory/stored_text.h"

namespace stk::inventory {
namespace {

constexpr const char* kColumns =
    "id, stoff, stoff_nr, cas, gefahr, menge, einheit, anzahl, raum, schrank, lieferant, "
    "beschafft, pruefen, sdb_datum, bemerkung, geaendert, version";

constexpr const char* kNow = "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')";

std::optional<std::string> Shown(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return ShownText(*s);
}
std::optional<std::string> Stored(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return StoredText(*s);
}

// The row with texts as shown (CP437), or as stored (UTF-8) for a file
// that other programs read.
enum class Texts { Shown, Stored };
Container ReadRow(const Statement& s, Texts texts = Texts::Shown) {
  auto text = [&](int col) { return texts == Texts::Shown ? ShownText(s.Text(col)) : s.Text(col); };
  auto optText = [&](int col) { return texts == Texts::Shown ? Shown(s.OptText(col)) : s.OptText(col); };
  Container c;
  c.id = s.Int(0);
  c.stoff = text(1);
  c.stoffNr = s.OptInt(2);
  c.cas = optText(3);
  c.gefahr = text(4);
  c.menge = s.OptReal(5);
  c.einheit = text(6);
  c.anzahl = s.Int(7);
  c.raum = text(8);
  c.schrank = text(9);
  c.lieferant = text(10);
  c.beschafft = optText(11);
  c.pruefen = optText(12);
  c.sdbDatum = optText(13);
  c.bemerkung = text(14);
  c.geaendert = s.Text(15);
  c.version = s.Int(16);
  return c;
}

std::vector<Container> ReadAll(Database& db, Texts texts) {
  std::vector<Container> all;
  Statement s = db.Prepare(std::string("SELECT ") + kColumns + " FROM gebinde ORDER BY id");
  while (s.Step()) all.push_back(ReadRow(s, texts));
  return all;
}

// Parameters 1..14 in the order of the columns after id.
void BindValues(Statement& s, const Container& c) {
  s.Bind(1, StoredText(c.stoff))
      .Bind(2, c.stoffNr)
      .Bind(3, Stored(c.cas))
      .Bind(4, StoredText(c.gefahr))
      .Bind(5, c.menge)
      .Bind(6, StoredText(c.einheit))
      .Bind(7, c.anzahl)
      .Bind(8, StoredText(c.raum))
      .Bind(9, StoredText(c.schrank))
      .Bind(10, StoredText(c.lieferant))
      .Bind(11, Stored(c.beschafft))
      .Bind(12, Stored(c.pruefen))
      .Bind(13, Stored(c.sdbDatum))
      .Bind(14, StoredText(c.bemerkung));
}

}  // namespace

ContainerRepository::ContainerRepository(Database& db) : db_(db) {}

std::vector<Container> ContainerRepository::All() { return ReadAll(db_, Texts::Shown); }

std::vector<Container> ContainerRepository::AllAsStored() { return ReadAll(db_, Texts::Stored); }

std::vector<Container> ContainerRepository::ListAll() {
  std::vector<Container> all;
  all.reserve(static_cast<std::size_t>(db_.QueryInt("SELECT count(*) FROM gebinde")));
  Statement s = db_.Prepare(
      "SELECT id, stoff, stoff_nr, gefahr, menge, einheit, anzahl, raum, schrank, pruefen, version "
      "FROM gebinde ORDER BY id");
  while (s.Step()) {
    Container& c = all.emplace_back();
    c.id = s.Int(0);
    c.stoff = ShownText(s.Text(1));
    c.stoffNr = s.OptInt(2);
    c.gefahr = ShownText(s.Text(3));
    c.menge = s.OptReal(4);
    c.einheit = ShownText(s.Text(5));
    c.anzahl = s.Int(6);
    c.raum = ShownText(s.Text(7));
    c.schrank = ShownText(s.Text(8));
    c.pruefen = Shown(s.OptText(9));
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
  Statement now = db_.Prepare(std::string("SELECT ") + kColumns + " FROM gebinde WHERE id = ?1");
  now.Bind(1, c.id);
  if (!now.Step()) return SaveResult::Gone;
  const Container before = ReadRow(now);
  if (before.version != c.version) return SaveResult::Conflict;
  // Only the columns that changed are written; a changed text keeps what
  // the file held beyond what the program could show of it.
  std::string sets;
  std::vector<std::function<void(Statement&, int)>> binds;
  auto set = [&](const char* column, std::function<void(Statement&, int)> bind) {
    sets += std::string(column) + " = ?" + std::to_string(binds.size() + 1) + ", ";
    binds.push_back(std::move(bind));
  };
  auto text = [&](const char* column, int col, std::string Container::*field) {
    if (before.*field == c.*field) return;
    std::string value = EditedStoredText(now.Text(col), before.*field, c.*field);
    set(column, [value](Statement& s, int i) { s.Bind(i, value); });
  };
  auto optText = [&](const char* column, int col, std::optional<std::string> Container::*field) {
    if (before.*field == c.*field) return;
    std::optional<std::string> value;
    if (c.*field) value = before.*field ? EditedStoredText(now.Text(col), *(before.*field), *(c.*field)) : StoredText(*(c.*field));
    set(column, [value](Statement& s, int i) { s.Bind(i, value); });
  };
  text("stoff", 1, &Container::stoff);
  if (before.stoffNr != c.stoffNr) set("stoff_nr", [v = c.stoffNr](Statement& s, int i) { s.Bind(i, v); });
  optText("cas", 3, &Container::cas);
  text("gefahr", 4, &Container::gefahr);
  if (before.menge != c.menge) set("menge", [v = c.menge](Statement& s, int i) { s.Bind(i, v); });
  text("einheit", 6, &Container::einheit);
  if (before.anzahl != c.anzahl) set("anzahl", [v = c.anzahl](Statement& s, int i) { s.Bind(i, v); });
  text("raum", 8, &Container::raum);
  text("schrank", 9, &Container::schrank);
  text("lieferant", 10, &Container::lieferant);
  optText("beschafft", 11, &Container::beschafft);
  optText("pruefen", 12, &Container::pruefen);
  optText("sdb_datum", 13, &Container::sdbDatum);
  text("bemerkung", 14, &Container::bemerkung);
  if (binds.empty()) return SaveResult::Saved;  // nothing changed, nothing written
  const int id = static_cast<int>(binds.size()) + 1;
  Statement s = db_.Prepare("UPDATE gebinde SET " + sets + "geaendert = " + kNow +
                            ", version = version + 1 WHERE id = ?" + std::to_string(id) +
                            " AND version = ?" + std::to_string(id + 1));
  for (std::size_t i = 0; i < binds.size(); ++i) binds[i](s, static_cast<int>(i) + 1);
  s.Bind(id, c.id).Bind(id + 1, c.version);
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
