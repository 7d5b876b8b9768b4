#include "inventory/container_form.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "core/text_wrap.h"
#include "inventory/field_text.h"
#include "inventory/inventory_fault.h"
#include "inventory/notice.h"
#include "inventory/substance_link.h"
#include "substances/substance_list.h"
#include "textui/form_editor.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::inventory {
namespace {

namespace key = textui::key;

constexpr int kTop = 2, kLeft = 8, kHeight = 22, kWidth = 64;
constexpr int kFirstRow = kTop + 2, kLabelCol = kLeft + 2, kFieldCol = kLeft + 30;
constexpr int kInfoRow = kTop + 18, kMessageRow = kTop + 19;
constexpr std::uint8_t kWindowColour = 0x70, kFieldColour = 0x1F, kMessageColour = 0x74,
                       kInfoColour = 0x71;

// The fields in the form's order; FormTexts and ReadForm follow it.
enum Field {
  kStoff = 1, kKonzentration, kMenge, kEinheit, kAnzahl, kRaum, kSchrank, kLagerklasse, kEinstufung,
  kLieferant, kSdbDatum, kSdbVersion, kBeschafft, kPruefen, kGeprueft, kBemerkung
};
struct FieldSpec {
  const char* label;
  int width;
};
constexpr FieldSpec kFields[kFormFieldCount] = {
    {"Stoff:", 31},         {"Konzentration:", 12}, {"Menge:", 12},
    {"Einheit:", 5},        {"Anzahl:", 6},         {"Raum:", 12},
    {"Schrank:", 12},       {"Lagerklasse:", 5},    {"Einstufung von Hand, SDB:", 32},
    {"Lieferant:", 30},     {"Sicherheitsdatenblatt vom:", 10}, {"SDB-Version:", 10},
    {"Beschafft am:", 10},  {"Prüfen bis:", 10},   {"Geprüft am:", 10},
    {"Bemerkung:", 32},
};

std::string DateText(const std::optional<std::string>& iso) { return iso ? GermanDateOf(*iso) : std::string(); }

std::optional<std::string> UnitOf(const std::string& text) {
  const std::string wanted = UpperCp437(Trim(text));
  for (const auto& unit : ContainerUnits())
    if (UpperCp437(unit) == wanted) return unit;
  return std::nullopt;
}

void DrawForm(Register& reg, const Container& c, const std::string& stoff) {
  auto& ui = reg.app.ui;
  ui.ClearWindow();
  for (int i = 0; i < kFormFieldCount; ++i) {
    std::string label = Cp437(kFields[i].label);
    ui.WriteAt(kFirstRow + i, kLabelCol + 26 - static_cast<int>(label.size()), label, kWindowColour);
  }
  std::string info = Cp437("Einheiten g kg ml l Stück, Daten TT.MM.JJJJ, F4 Stoffliste");
  if (!IsCurrent(c)) info = Cp437("Nicht mehr im Bestand: ") + c.verbleib + Cp437(" am ") + DateText(c.verbleibDatum);
  if (auto record = RecordNamed(reg.substances, stoff); record && IsCurrent(c)) {
    info = "Stoffliste Nr. " + std::to_string(*record) + ": " + Trim(RecordField(reg.substances, *record, substance_field::kSymbols));
    if (auto cas = RecordCas(reg.substances, *record)) info += ", CAS " + *cas;
    std::string k = CarcinogenicCategory(reg.substances, *record);
    if (!k.empty()) info += Cp437(", krebserzeugend ") + k;
  }
  ui.WriteCentred(kInfoRow, kLeft, kLeft + kWidth - 1, info.substr(0, kWidth - 4), kInfoColour);
}

// A message longer than the box is broken at a blank onto the row below.
void ShowProblem(Register& reg, const std::string& message) {
  auto& ui = reg.app.ui;
  const auto lines = WrapWords(message, kWidth - 4);
  ui.FillRect(kMessageRow, kLeft + 1, 2, kWidth - 2, ' ', kWindowColour);
  for (std::size_t i = 0; i < lines.size() && i < 2; ++i)
    ui.WriteCentred(kMessageRow + static_cast<int>(i), kLeft, kLeft + kWidth - 1, lines[i], kMessageColour);
  ui.Beep();
}

void WriteFormStatus(Register& reg) {
  auto colours = reg.Colours();
  reg.app.ui.WriteStatusLine(
      25, Cp437(" ^Ändern:^ Cursortasten <┘ ^Strg+Y^ leert │ ^F4^ Stoffliste │ ^Verlassen:^ Esc  F6 │"), colours.normal,
      colours.high);
}

}  // namespace

std::vector<std::string> FormTexts(const Container& c) {
  return {c.stoff,
          c.konzentration,
          c.menge ? AmountText(*c.menge) : std::string(),
          c.einheit,
          std::to_string(c.anzahl),
          c.raum,
          c.schrank,
          c.lagerklasse,
          c.einstufungHand,
          c.lieferant,
          DateText(c.sdbDatum),
          c.sdbVersion,
          DateText(c.beschafft),
          DateText(c.pruefen),
          DateText(c.geprueft),
          c.bemerkung};
}

std::vector<std::string> ShownFormTexts(const Container& c) {
  auto texts = FormTexts(c);
  for (int i = 0; i < kFormFieldCount; ++i) {
    auto& t = texts[static_cast<std::size_t>(i)];
    const auto width = static_cast<std::size_t>(kFields[i].width);
    if (t.size() > width) t = t.substr(0, width - 1) + kTooLongMark;
  }
  return texts;
}

FormResult ReadForm(const SubstanceData& data, const Container& base, const std::vector<std::string>& texts,
                    const std::string& todayIso) {
  auto fail = [](int field, const char* message) { return FormResult{std::nullopt, {field, Cp437(message)}}; };
  auto text = [&](int field) { return Trim(texts[static_cast<std::size_t>(field - 1)]); };
  // A field left as it was shown keeps its value whole, whatever the form
  // could show of it.
  const auto shown = ShownFormTexts(base);
  const auto full = FormTexts(base);
  auto changed = [&](int field) { return text(field) != Trim(shown[static_cast<std::size_t>(field - 1)]); };
  for (int field = 1; field <= kFormFieldCount; ++field) {
    const auto i = static_cast<std::size_t>(field - 1);
    if (changed(field) && shown[i] != full[i])
      return fail(field, "Zu lang, um hier geändert zu werden: der Wert bleibt, wie er ist.");
  }
  Container c = base;
  if (changed(kStoff)) c.stoff = text(kStoff);
  if (c.stoff.empty()) return fail(kStoff, "Bitte den Stoff angeben.");
  if (changed(kKonzentration)) {
    c.konzentration = text(kKonzentration);
    if (!c.konzentration.empty() && !ConcentrationOf(c.konzentration))
      return fail(kKonzentration, "Konzentration in % oder mol/l, z. B. 10 % oder 2 mol/l");
  }
  if (changed(kMenge)) {
    const std::string amount = text(kMenge);
    c.menge = amount.empty() ? std::nullopt : AmountOf(amount);
    if (!amount.empty() && !c.menge) return fail(kMenge, "Menge: eine Zahl ab 0, z. B. 2,5");
  }
  if (changed(kEinheit)) {
    auto unit = UnitOf(text(kEinheit));
    if (!unit) return fail(kEinheit, "Einheit: g, kg, ml, l oder Stück");
    c.einheit = *unit;
  }
  if (changed(kAnzahl)) {
    auto count = CountOf(text(kAnzahl));
    if (!count) return fail(kAnzahl, "Anzahl: eine ganze Zahl ab 1");
    c.anzahl = *count;
  }
  if (changed(kRaum)) c.raum = text(kRaum);
  if (changed(kSchrank)) c.schrank = text(kSchrank);
  if (changed(kLagerklasse)) {
    c.lagerklasse.clear();
    if (!text(kLagerklasse).empty()) {
      auto lgk = StorageClassOf(text(kLagerklasse));
      if (!lgk) return fail(kLagerklasse, "Lagerklasse nach TRGS 510: 1 bis 13, z. B. 3 oder 6.1C");
      c.lagerklasse = *lgk;
    }
  }
  if (changed(kEinstufung)) c.einstufungHand = text(kEinstufung);
  if (changed(kLieferant)) c.lieferant = text(kLieferant);
  if (changed(kSdbVersion)) c.sdbVersion = text(kSdbVersion);
  struct DateField {
    int field;
    std::optional<std::string>* value;
    const char* future;  // the message when it lies after today, or nullptr
  } dates[] = {
      {kSdbDatum, &c.sdbDatum, "Das Sicherheitsdatenblatt kann nicht aus der Zukunft sein."},
      {kBeschafft, &c.beschafft, "Beschafft am: das Datum liegt in der Zukunft."},
      {kPruefen, &c.pruefen, nullptr},
      {kGeprueft, &c.geprueft, "Geprüft am: das Datum liegt in der Zukunft."},
  };
  for (const auto& d : dates) {
    if (!changed(d.field)) continue;
    const std::string typed = text(d.field);
    if (typed.empty()) {
      d.value->reset();
      continue;
    }
    *d.value = IsoDateOf(typed);
    if (!*d.value) return fail(d.field, "Datum als TT.MM.JJJJ, z. B. 01.09.2024");
    if (d.future && **d.value > todayIso) return fail(d.field, d.future);
  }
  if (changed(kBemerkung)) c.bemerkung = text(kBemerkung);
  // The link follows the name; a name left alone keeps the link it had.
  if (changed(kStoff) || base.id == 0) LinkToRecord(data, c);
  return {c, {}};
}

std::optional<Container> EditContainer(Register& reg, Container c) {
  auto& ui = reg.app.ui;
  // A file that would refuse the save is named before anything is typed.
  reg.db.RunWriteCheck();
  const textui::ScreenScope window(ui, {kTop, kLeft, kHeight, kWidth, kWindowColour, 8, 2});
  auto fillForm = [&](const Container& from) {
    std::vector<textui::FormField> form;
    auto texts = ShownFormTexts(from);
    for (int i = 0; i < kFormFieldCount; ++i)
      form.push_back({kFirstRow + i, kFieldCol, std::string(static_cast<std::size_t>(kFields[i].width), 'l'),
                      texts[static_cast<std::size_t>(i)]});
    return form;
  };
  std::vector<textui::FormField> form = fillForm(c);
  auto texts = [&] {
    std::vector<std::string> t;
    for (const auto& f : form) t.push_back(TrimRight(f.text));
    return t;
  };
  // What the form showed first, as wide as its fields.
  auto fitted = [&] {
    std::vector<std::string> t = texts();
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = TrimRight(t[i].substr(0, form[i].mask.size()));
    return t;
  };
  std::vector<std::string> shown = fitted();
  int current = 1;
  std::string problem;
  std::optional<Container> saved;
  for (;;) {
    ui.WindowTitle(2, c.id == 0 ? " Neues Gebinde " : " Gebinde ", kWindowColour);
    DrawForm(reg, c, form[0].text);
    WriteFormStatus(reg);
    if (!problem.empty()) ShowProblem(reg, problem);
    problem.clear();
    textui::EditForm(ui, form, current, kFieldColour,
                     {{key::wF(6), key::wF(4)}, "", textui::FormTyping::Replace});
    if (ui.LastKey() == key::F4) {
      if (current == 1) {
        if (auto selection = SubstanceList(reg.app, reg.substances))
          form[0].text = Trim(RecordField(reg.substances, *selection, substance_field::kName));
      }
      continue;
    }
    // Nothing typed, nothing to ask.
    if (ui.LastKey() == key::Esc && texts() == shown) break;
    if (!companion::AskSaveChanges(ui, reg.Colours())) break;
    FormResult read = ReadForm(reg.substances, c, texts(), IsoDate(reg.app.host.today));
    if (!read.container) {
      current = read.problem.field;
      problem = read.problem.message;
      // A value too long to edit here is shown again as it is.
      const auto shownTexts = ShownFormTexts(c);
      const auto full = FormTexts(c);
      for (std::size_t i = 0; i < form.size(); ++i)
        if (shownTexts[i] != full[i]) form[i].text = shownTexts[i];
      continue;
    }
    Container changed = *read.container;
    try {
      SaveResult result = SaveResult::Saved;
      if (changed.id == 0) reg.repo.Insert(changed);
      else result = reg.repo.Update(changed);
      if (result == SaveResult::Saved) {
        saved = changed;
        break;
      }
      auto now = result == SaveResult::Conflict ? reg.repo.Find(changed.id) : std::nullopt;
      if (!now) {
        ShowNotice(ui, Cp437("Der Eintrag wurde inzwischen gelöscht."));
        break;
      }
      // Another copy changed the row: its values are shown, nothing is overwritten.
      c = *now;
      form = fillForm(c);
      shown = fitted();
      current = 1;
      problem = Cp437("Inzwischen anderswo geändert: die aktuellen Werte stehen hier.");
    } catch (const SqliteError& e) {
      problem = FaultMessage(FaultToShow(e));
    }
  }
  return saved;
}

}  // namespace stk::inventory
