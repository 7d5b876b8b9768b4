#include "inventory/container_repository.h"

#include <functional>

#include "core/cp437.h"
#include "inventory/stored_text.h"

namespace stk::inventory {
namespace {

constexpr const char* kColumns =
    "id, stoff, stoff_nr, cas, gefahr, menge, einheit, anzahl, raum, schrank, lieferant, "
    "beschafft, pruefen, sdb_datum, bemerkung, konzentration, sdb_version, geprueft, einstufung_hand, "
    "lagerklasse, verbleib, verbleib_datum, geaendert, version";

constexpr const char* kNow = "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')";

std::optional<std::string> Stored(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return StoredText(*s);
}

// The row with texts as shown (CP437), or as stored (UTF-8) for a file
// that other programs read; filled in place, each text copied once.
enum class Texts { Shown, Stored };
void ReadRowInto(const Statement& s, Texts texts, Container& c) {
  auto text = [&](int col) { return texts == Texts::Shown ? ShownText(s.TextView(col)) : std::string(s.TextView(col)); };
  auto optText = [&](int col) { return s.IsNull(col) ? std::nullopt : std::optional<std::string>(text(col)); };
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
  c.konzentration = text(15);
  c.sdbVersion = text(16);
  c.geprueft = optText(17);
  c.einstufungHand = text(18);
  c.lagerklasse = text(19);
  c.verbleib = s.Text(20);
  c.verbleibDatum = s.OptText(21);
  c.geaendert = s.Text(22);
  c.version = s.Int(23);
}

Container ReadRow(const Statement& s) {
  Container c;
  ReadRowInto(s, Texts::Shown, c);
  return c;
}

// Parameters 1..21 in the order of the columns after id.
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
      .Bind(14, StoredText(c.bemerkung))
      .Bind(15, StoredText(c.konzentration))
      .Bind(16, StoredText(c.sdbVersion))
      .Bind(17, Stored(c.geprueft))
      .Bind(18, StoredText(c.einstufungHand))
      .Bind(19, StoredText(c.lagerklasse))
      .Bind(20, c.verbleib)
      .Bind(21, c.verbleibDatum);
}

}  // namespace

ContainerRepository::ContainerRepository(Database& db, std::string user) : db_(db), user_(std::move(user)) {}

std::vector<Container> ContainerRepository::Read(const std::string& where, bool asStored) {
  std::vector<Container> all;
  all.reserve(static_cast<std::size_t>(db_.QueryInt("SELECT count(*) FROM gebinde" + where)));
  Statement s = db_.Prepare(std::string("SELECT ") + kColumns + " FROM gebinde" + where + " ORDER BY id");
  while (s.Step()) ReadRowInto(s, asStored ? Texts::Stored : Texts::Shown, all.emplace_back());
  return all;
}

std::vector<Container> ContainerRepository::All() { return Read("", false); }

std::vector<Container> ContainerRepository::AllAsStored() { return Read("", true); }

std::vector<Container> ContainerRepository::ListAll(bool withPast) {
  return Read(withPast ? "" : " WHERE verbleib = ''", false);
}

std::vector<Container> ContainerRepository::ListAllAsStored(bool withPast) {
  return Read(withPast ? "" : " WHERE verbleib = ''", true);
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
      "lieferant, beschafft, pruefen, sdb_datum, bemerkung, konzentration, sdb_version, geprueft, "
      "einstufung_hand, lagerklasse, verbleib, verbleib_datum, geaendert, version) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, "
      "?20, ?21, ") + kNow + ", 1)");
  BindValues(s, c);
  s.Run();
  c.id = db_.LastInsertId();
  ReadBack(c);
  Log(c, DescribeNew(c));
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
  text("konzentration", 15, &Container::konzentration);
  text("sdb_version", 16, &Container::sdbVersion);
  optText("geprueft", 17, &Container::geprueft);
  text("einstufung_hand", 18, &Container::einstufungHand);
  text("lagerklasse", 19, &Container::lagerklasse);
  if (before.verbleib != c.verbleib) set("verbleib", [v = c.verbleib](Statement& s, int i) { s.Bind(i, v); });
  if (before.verbleibDatum != c.verbleibDatum)
    set("verbleib_datum", [v = c.verbleibDatum](Statement& s, int i) { s.Bind(i, v); });
  if (binds.empty()) return SaveResult::Saved;  // nothing changed, nothing written or logged
  const int id = static_cast<int>(binds.size()) + 1;
  Statement s = db_.Prepare("UPDATE gebinde SET " + sets + "geaendert = " + kNow +
                            ", version = version + 1 WHERE id = ?" + std::to_string(id) +
                            " AND version = ?" + std::to_string(id + 1));
  for (std::size_t i = 0; i < binds.size(); ++i) binds[i](s, static_cast<int>(i) + 1);
  s.Bind(id, c.id).Bind(id + 1, c.version);
  s.Run();
  if (db_.Changes() != 1) return Outcome(c.id);
  ReadBack(c);
  // The log names what this change made of the row.
  std::string change = DescribeChange(before, c);
  if (change.empty()) change = Cp437("Verknüpfung mit der Stoffliste");
  Log(c, change);
  t.Commit();
  return SaveResult::Saved;
}

void ContainerRepository::Log(const Container& c, const std::string& change) {
  Statement s = db_.Prepare(std::string("INSERT INTO protokoll (zeit, benutzer, gebinde, stoff, aenderung) VALUES (") +
                            kNow + ", ?1, ?2, ?3, ?4)");
  s.Bind(1, user_).Bind(2, c.id).Bind(3, StoredText(c.stoff)).Bind(4, StoredText(change));
  s.Run();
}

SaveResult ContainerRepository::Retire(Container& c, const std::string& departure, const std::string& isoDate) {
  Container past = c;
  past.verbleib = departure;
  past.verbleibDatum = isoDate;
  const SaveResult result = Update(past);
  if (result == SaveResult::Saved) c = past;
  return result;
}

std::vector<LogEntry> ContainerRepository::History(long long id) {
  std::vector<LogEntry> entries;
  Statement s = db_.Prepare("SELECT zeit, benutzer, gebinde, aenderung FROM protokoll WHERE gebinde = ?1 ORDER BY id");
  s.Bind(1, id);
  while (s.Step()) entries.push_back({s.Text(0), ShownText(s.Text(1)), s.Int(2), ShownText(s.Text(3))});
  return entries;
}

std::optional<std::string> ContainerRepository::Setting(const std::string& name) {
  Statement s = db_.Prepare("SELECT wert FROM einstellung WHERE name = ?1");
  s.Bind(1, name);
  if (!s.Step()) return std::nullopt;
  return ShownText(s.Text(0));
}

void ContainerRepository::SetSetting(const std::string& name, const std::string& value) {
  Transaction t(db_);
  Statement s = db_.Prepare("INSERT INTO einstellung (name, wert) VALUES (?1, ?2) "
                            "ON CONFLICT (name) DO UPDATE SET wert = excluded.wert");
  s.Bind(1, name).Bind(2, StoredText(value));
  s.Run();
  t.Commit();
}

}  // namespace stk::inventory
