#include "substances/ghs_wording.h"

#include <algorithm>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "safety/ghs_format.h"
#include "substances/ghs_block.h"
#include "textui/key_row.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk {
namespace {

namespace key = textui::key;

constexpr int kTop = 2, kHeight = 23, kTextRows = kHeight - 2, kTextCol = 3, kTextWidth = 76;

// Words of `text` on lines of `width`, the lines after the first indented.
void Wrap(std::vector<std::string>& out, const std::string& first, const std::string& text, int width,
          int indent) {
  std::string line = first;
  bool fresh = true;  // nothing of the text on this line yet
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = std::min(text.find(' ', pos), text.size());
    std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    if (!fresh && static_cast<int>(line.size() + 1 + word.size()) > width) {
      out.push_back(line);
      line = std::string(indent, ' ');
      fresh = true;
    }
    line += (fresh ? "" : " ") + word;
    fresh = false;
  }
  out.push_back(line);
}

void Statements(std::vector<std::string>& out, const safety::GhsTables& ghs, const std::string& title,
                const std::vector<std::string>& codes, int width) {
  out.push_back("");
  out.push_back(title);
  if (codes.empty()) out.push_back("  keine");
  for (const auto& code : codes) {
    std::string head = "  " + code;
    const int indent = std::max(static_cast<int>(head.size()) + 1, 9);
    head.resize(indent, ' ');
    Wrap(out, head, ghs.Statement(code), width, indent);
  }
}

std::string Bounds(const safety::GhsLimit& limit) {
  // "\xF2" is the CP437 sign for "greater or equal".
  std::string text = "C \xF2 " + safety::FormatPercent(limit.lower) + " %";
  if (limit.upper) text = safety::FormatPercent(limit.lower) + " % \xF3 C < " + safety::FormatPercent(*limit.upper) + " %";
  return text;
}

const std::string& WordingStatus() {
  static const std::string text = Cp437(" ^Esc^-Zurück │ Blättern: Cursortasten, Bild auf, Bild ab");
  return text;
}

}  // namespace

std::vector<std::string> GhsWordingLines(const safety::GhsTables& ghs, int record, int width) {
  std::vector<std::string> out;
  const auto* r = ghs.Record(record);
  if (!r) {
    Wrap(out, "", Cp437("Für diesen Stoff liegen noch keine GHS-Daten vor. Die frühere EU-Kennzeichnung "
                         "ist nicht mehr aktuell; das Sicherheitsdatenblatt des Lieferanten gibt die "
                         "heutige Einstufung."),
         width, 0);
    return out;
  }
  std::string classes;
  for (const auto& c : r->classes) classes += (classes.empty() ? "" : "; ") + c;
  Wrap(out, "Einstufung: ", classes.empty() ? "keine" : classes, width, 12);
  std::string pictograms;
  for (const auto& p : PictogramTexts(r->pictograms)) pictograms += (pictograms.empty() ? "" : ", ") + p;
  Wrap(out, "Piktogramme: ", pictograms.empty() ? "keine" : pictograms, width, 13);
  out.push_back("Signalwort: " + (r->signalWord.empty() ? std::string("kein") : r->signalWord));
  auto cmr = ghs.Cmr(record);
  out.push_back("CMR: " + safety::CmrText(cmr) + (cmr.lactation ? Cp437("  Lact. (Wirkung über die Muttermilch)") : ""));
  Statements(out, ghs, Cp437("Gefahrenhinweise (H- und EUH-Sätze)"), r->hazards, width);
  Statements(out, ghs, Cp437("Sicherheitshinweise (P-Sätze)"), r->precautions, width);
  out.push_back("");
  out.push_back("Spezifische Konzentrationsgrenzen");
  if (r->limits.empty()) out.push_back("  keine");
  for (const auto& limit : r->limits) out.push_back("  " + limit.hazardClass + " " + limit.hazard + ": " + Bounds(limit));
  out.push_back("");
  out.push_back("Lagerklasse (TRGS 510): " + (r->storageClass.empty() ? std::string("-") : r->storageClass));
  Wrap(out, "RiSU: ", RisuText(ghs.Restriction(record)), width, 6);
  Wrap(out, "Quelle: ", r->source + ", Stand " + r->date, width, 8);
  if (!r->note.empty()) Wrap(out, "Hinweis: ", r->note, width, 9);
  out.push_back("");
  Wrap(out, "", Cp437("Maßgeblich ist das aktuelle Sicherheitsdatenblatt des Lieferanten; diese Angaben "
                       "sind eine Lernhilfe und eine Hilfe für das Gefahrstoffverzeichnis."),
       width, 0);
  return out;
}

void ShowGhsWording(App& app, const safety::GhsTables& ghs, int record) {
  auto& ui = app.ui;
  const auto lines = GhsWordingLines(ghs, record, kTextWidth);
  const int last = std::max(static_cast<int>(lines.size()) - kTextRows, 0);
  textui::ScreenScope screen(ui);
  screen.Keep(25, 1, 1, 80);
  const std::uint8_t colour = app.settings.cardColour;
  screen.Open({kTop, 1, kHeight, 80, colour, 2, 0});
  ui.WindowTitle(1, Cp437(" GHS-Einstufung und Wortlaut "), colour);
  const textui::KeyRow keys(ui, WordingStatus(), {0, 0});
  int first = 0;
  for (;;) {
    ui.ClearRect(kTop + 1, 2, kTextRows, 78, colour);
    for (int i = 0; i < kTextRows && first + i < static_cast<int>(lines.size()); ++i)
      ui.WriteAt(kTop + 1 + i, kTextCol, lines[first + i], colour);
    const int pressed = textui::WaitForKey(ui, screen.added());
    if (pressed == key::Esc || pressed == key::Enter || pressed == key::F4) break;
    switch (pressed) {
      case key::Up: first = std::max(first - 1, 0); break;
      case key::Down: first = std::min(first + 1, last); break;
      case key::PgUp: first = std::max(first - kTextRows, 0); break;
      case key::PgDn: first = std::min(first + kTextRows, last); break;
      case key::Home: first = 0; break;
      case key::End: first = last; break;
      default: break;
    }
  }
}

}  // namespace stk
