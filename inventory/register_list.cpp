#include "inventory/register_list.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/container_form.h"
#include "inventory/field_text.h"
#include "inventory/legal_table.h"
#include "inventory/inventory_fault.h"
#include "inventory/notice.h"
#include "inventory/quantity_range.h"
#include "inventory/register_backup.h"
#include "inventory/register_check.h"
#include "inventory/register_output.h"
#include "inventory/register_review.h"
#include "substances/substance_card.h"
#include "textui/key_row.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"
#include "textui/scroll_bar.h"
#include "textui/search_line.h"

namespace stk::inventory {
namespace {

namespace key = textui::key;

std::vector<textui::KeyField> ListKeys() {
  return {
      {"^F1^Hilfe", 0, key::F1},   {"^F2^Suchen", 0, key::F2},      {"^F3^Neu", 0, key::F3},
      {"^F4^Karte", 0, key::F4},   {"^F5^Sort", 0, key::F5},        {"^F7^CSV", 0, key::F7},
      {"^F8^Druck", 0, key::F8},   {"^F9^Summe", 0, key::F9},
      {Cp437("^Entf^Löschen"), 0, key::Del}, {"^Esc^Exit", key::Esc, 0},
  };
}

// The title row and the list window, which goes with the returned scope.
textui::ScreenScope DrawListFrame(Register& reg) {
  auto& ui = reg.app.ui;
  companion::DrawTitleRow(ui, "STOFFKIT", Cp437("Inventar - Gefahrstoffverzeichnis"), reg.Colours());
  textui::ScreenScope window(ui, {2, 1, 23, 80, kListColour, 2, 0});
  ui.ColourRect(3, 2, 21, 78, kListTextColour);
  ui.WindowPrint(2, 2, std::string(76, '\xC4'));
  return window;
}

void DrawHeader(Register& reg) {
  std::string header = ListHeader(reg.view);
  header.resize(kLineWidth, ' ');
  reg.app.ui.WriteAt(3, kListCol, header, kListTextColour);
}

void DrawOrder(Register& reg) {
  auto& ui = reg.app.ui;
  ui.DrawFrame(24, 1, 1, 80, 2, kListColour);  // nothing else stands in the bottom frame
  ui.WriteAt(24, 1, "\xC8", kListColour);
  ui.WriteAt(24, 80, "\xBC", kListColour);
  const std::string text = " Sortiert nach " + OrderName(reg.order) + " ";
  ui.WriteAt(24, 78 - static_cast<int>(text.size()), text, kListTextColour);
  // The letter keys, which the key row has no room for.
  std::string letters = Cp437(" V Verlauf A Alte P Prüfen R Revision F Filter ");
  if (reg.filter.Active()) letters = Cp437(" Gefiltert: F ändert ");
  ui.WriteAt(24, 2, letters, kListTextColour);
}

// A container is never deleted: it leaves the stock with its reason and the
// date, and stays in the register as past.
void Retire(Register& reg) {
  if (reg.containers.empty()) return;
  Container c = reg.containers[static_cast<std::size_t>(reg.cursor)];
  auto& ui = reg.app.ui;
  if (!IsCurrent(c)) {
    ShowNotice(ui, Cp437("Dieses Gebinde ist schon ") + c.verbleib + ".");
    return;
  }
  reg.db.RunWriteCheck();
  const std::vector<std::string> choices(std::begin(kDepartures), std::end(kDepartures));
  const auto choice = AskChoice(ui, Cp437("Das Gebinde verlässt den Bestand: warum?"), choices);
  if (!choice) return;
  const SaveResult result = reg.repo.Retire(c, choices[*choice], IsoDate(reg.app.host.today));
  if (result == SaveResult::Conflict) {
    ShowNotice(ui, Cp437("Inzwischen anderswo geändert: nicht ausgetragen."));
    reg.Reload(c.id);
  } else if (result == SaveResult::Gone || !reg.withPast) {
    reg.Drop(c.id);
  } else {
    reg.Put(c);
  }
}

void ShowHistory(Register& reg) {
  if (reg.containers.empty()) return;
  const Container& c = reg.containers[static_cast<std::size_t>(reg.cursor)];
  std::vector<std::string> lines;
  for (const LogEntry& e : reg.repo.History(c.id)) {
    lines.push_back(GermanDateTimeOf(e.zeit) + "  " + e.benutzer);
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = e.aenderung.find('\n', start);
      lines.push_back("  " + e.aenderung.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  ShowLines(reg.app.ui, " Verlauf: " + c.stoff.substr(0, 50) + " ", lines,
            Cp437("Keine Einträge im Änderungsprotokoll."), 76);
}

void TogglePast(Register& reg) {
  reg.withPast = !reg.withPast;
  reg.Reload(reg.CurrentId());
}

// Every field of the current container whole, long ones wrapped.
void ShowDetail(Register& reg) {
  if (reg.containers.empty()) return;
  const auto stored = reg.repo.Find(reg.CurrentId());
  if (!stored) return;
  const RowFacts facts = reg.Facts(*stored);
  std::vector<std::string> lines;
  auto add = [&](const std::string& label, const std::string& text) {
    if (text.empty()) return;
    // The window shows 72 characters; continued lines are indented by 4.
    const auto wrapped = WrapText(label + ": " + text, 68);
    for (std::size_t i = 0; i < wrapped.size(); ++i) lines.push_back((i == 0 ? "" : "    ") + wrapped[i]);
  };
  for (const auto& f : ContainerFieldTexts(*stored)) add(Cp437(f.label), f.text);
  add("Einstufung", facts.einstufung);
  add("Konzentrationsregel", facts.regel);
  add("Mengenbereich", QuantityRange(*stored));
  add("Lagerklasse", facts.lagerklasse);
  if (!facts.mark.empty()) add("Kennzeichen", facts.mark);
  ShowLines(reg.app.ui, " " + stored->stoff.substr(0, 60) + " ", lines, "", 76);
}

void CheckCompleteness(Register& reg) {
  const auto all = reg.repo.ListAll(false);
  const auto report = CheckRegister(all, IsoDate(reg.app.host.today), reg.SdsYears(),
                                    [&](const Container& c) { return reg.LinkedClassified(c); });
  ShowLines(reg.app.ui, Cp437(" Vollständigkeit des Verzeichnisses "), CheckLines(report), "", 76);
}

void ChooseFilter(Register& reg) {
  auto& ui = reg.app.ui;
  const auto choice = AskChoice(ui, Cp437("Liste eingrenzen auf:"),
                                {"Raum", Cp437("überfällige Prüfung"), "CMR/Schülerverbot", "alle Gebinde"});
  if (!choice) return;
  switch (*choice) {
    case 0: {
      const std::string start = reg.containers.empty() ? "" : reg.containers[static_cast<std::size_t>(reg.cursor)].raum;
      const auto room = AskText(ui, Cp437("Nur Gebinde im Raum:"), start, 20);
      if (!room) return;
      reg.filter.room = UpperCp437(*room);
      break;
    }
    case 1: reg.filter.overdue = true; break;
    case 2: reg.filter.restricted = true; break;
    default: reg.filter = {}; break;
  }
  reg.Reload(reg.CurrentId());
}

void EditSettings(Register& reg) {
  auto& ui = reg.app.ui;
  reg.db.RunWriteCheck();
  const auto school = AskText(ui, Cp437("Name der Schule (Kopf des Verzeichnisses):"), reg.SchoolName(), 40);
  if (!school) return;
  const auto years = AskText(ui, Cp437("Sicherheitsdatenblätter gelten wie viele Jahre?"),
                             std::to_string(reg.SdsYears()), 3);
  if (!years) return;
  const auto n = CountOf(*years);
  if (!n || *n > 50) {
    ShowNotice(ui, Cp437("Bitte eine ganze Zahl von 1 bis 50 Jahren."));
    return;
  }
  std::string rooms;
  for (const auto& r : reg.StoreRooms()) rooms += (rooms.empty() ? "" : ", ") + r;
  const auto store = AskText(ui, Cp437("Lagerräume, Sicherheitsschränke als Raum/Schrank (mit Komma):"), rooms, 60);
  if (!store) return;
  reg.repo.SetSetting(kSchoolSetting, *school);
  reg.repo.SetSetting(kSdsYearsSetting, std::to_string(*n));
  reg.repo.SetSetting(kStoreRoomsSetting, *store);
}

void ShowCard(Register& reg) {
  if (reg.containers.empty()) return;
  const auto& c = reg.containers[static_cast<std::size_t>(reg.cursor)];
  auto& ui = reg.app.ui;
  if (!c.stoffNr || *c.stoffNr < 1 || *c.stoffNr >= static_cast<long long>(reg.substances.table.size())) {
    ShowNotice(ui, Cp437("Dieser Stoff steht nicht in der Stoffliste."));
    return;
  }
  textui::ScreenScope card(ui);
  card.Keep(1, 1, 25, 80);
  SubstanceCard(reg.app, reg.substances, static_cast<int>(*c.stoffNr));
}

}  // namespace

void DrawRegisterPage(Register& reg) {
  auto& ui = reg.app.ui;
  const int n = static_cast<int>(reg.containers.size());
  const std::string today = IsoDate(reg.app.host.today);
  ui.FillRect(kListFirstRow, kListCol, kListRows, kLineWidth, ' ', kListColour);
  if (n == 0) {
    ui.WriteAt(kListFirstRow, kListCol, Cp437("Noch keine Gebinde erfasst: F3 legt eines an."), kListColour);
    return;
  }
  for (int r = 0; r < kListRows && reg.top + r < n; ++r) {
    const int index = reg.top + r;
    const Container& c = reg.containers[static_cast<std::size_t>(index)];
    const bool overdue = Overdue(c, today), bar = index == reg.cursor;
    std::uint8_t attr = bar ? (overdue ? kOverdueBarColour : kBarColour) : (overdue ? kOverdueColour : kListColour);
    if (!IsCurrent(c)) attr = bar ? kBarColour : kPastColour;
    const RowFacts facts = reg.Facts(c);
    ui.WriteAt(kListFirstRow + r, kListCol, ListLine(c, facts, reg.view), attr);
    if (!facts.mark.empty() && !bar) ui.ColourRect(kListFirstRow + r, kListCol, 1, 3, kMarkColour);
  }
}

void SearchRegister(Register& reg) {
  int found = -1;
  textui::SearchLine(reg.app.ui, 24, 3, kListTextColour, [&](const std::string& pattern) {
    found = FindContainer(reg.containers, pattern);
    return found >= 0;
  });
  // The container found stands on the first row, as far as the list reaches.
  reg.SetPage(textui::ShowFound(reg.Page(), found, kRegisterListHabits));
}

namespace {

void ActOnLetter(Register& reg, int capital) {
  switch (capital) {
    case 'V': ShowHistory(reg); break;
    case 'A': TogglePast(reg); break;
    case 'P': CheckCompleteness(reg); break;
    case 'R': ReviewRoom(reg); break;
    case 'F': ChooseFilter(reg); break;
    case 'E': EditSettings(reg); break;
    case 'D': ShowDetail(reg); break;
    default: reg.app.ui.Beep(); break;
  }
}

void EditCurrent(Register& reg) {
  if (reg.containers.empty()) return;
  // Edit what the file holds now, not what the list read earlier.
  auto stored = reg.repo.Find(reg.CurrentId());
  if (!stored) {
    ShowNotice(reg.app.ui, Cp437("Der Eintrag wurde inzwischen gelöscht."));
    reg.Reload(0);
  } else if (auto saved = EditContainer(reg, *stored)) {
    reg.Put(*saved);
  }
}

// The keys besides the letters and the list keys; false for Esc.
bool ActOnKey(Register& reg, int pressed) {
  switch (pressed) {
    case key::Esc: return false;
    case key::Space: ShowDetail(reg); break;
    case key::Left: reg.view = (reg.view + kListViews - 1) % kListViews; break;
    case key::Right: reg.view = (reg.view + 1) % kListViews; break;
    case key::F1: reg.app.ui.HideMouse(), ShowHelp(reg.app, "SIM_HELP.BCT", "Inventar"); break;
    case key::F2: SearchRegister(reg); break;
    case key::F3: {
      Container fresh;
      if (auto saved = EditContainer(reg, fresh)) reg.Put(*saved);
      break;
    }
    case key::Enter: EditCurrent(reg); break;
    case key::F4: ShowCard(reg); break;
    case key::F5:
      reg.order = NextOrder(reg.order);
      reg.Resort();
      break;
    case key::F6: BackUpRegister(reg); break;  // the key row is full: the help names it
    case key::F7: ExportCsv(reg); break;
    case key::F8: PrintRegister(reg); break;
    case key::F9: ShowSummary(reg); break;
    case key::Del: Retire(reg); break;
    default: reg.app.ui.Beep(); break;
  }
  return true;
}

}  // namespace

void RunRegisterList(Register& reg) {
  auto& ui = reg.app.ui;
  const textui::ScreenScope window = DrawListFrame(reg);
  textui::KeyRow keys(ui, ListKeys(), reg.Colours(), textui::KeyRowStyle::Dense);
  const textui::ScrollBar bar = textui::CreateScrollBar(ui, kListFirstRow, 78, kListRows);
  const int zoneCount = window.added();
  for (;;) {
    DrawHeader(reg);
    DrawRegisterPage(reg);
    DrawOrder(reg);
    textui::SetScrollBarMarker(ui, bar, textui::ThumbOf(reg.Page(), kRegisterListHabits));
    keys.Draw();
    const int pressed = textui::WaitForKey(ui, zoneCount);
    try {
      // Letters are told apart from the cursor keys of the same code.
      const int letter = textui::AsciiOf(ui.LastKeyWord());
      if (letter >= 'A' && letter <= 'z') ActOnLetter(reg, letter & ~0x20);
      else if (auto next = textui::ListStep(reg.Page(), {ui.LastKeyWord(), ui.SliderValue()}, kRegisterListHabits))
        reg.SetPage(*next);
      else if (!ActOnKey(reg, pressed)) return;
    } catch (const SqliteError& e) {
      ShowNotice(ui, FaultMessage(FaultToShow(e)));
    }
  }
}

}  // namespace stk::inventory
