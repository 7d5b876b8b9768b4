#include "substances/ghs_block.h"

#include <algorithm>

#include "app/app.h"
#include "core/cp437.h"
#include "safety/pictograms.h"

namespace stk {
namespace {

constexpr int kMargin = 2;  // blanks between the frame and the text

// A text cut to the width, ".." marking the cut.
std::string Fitted(const std::string& text, int width) {
  if (static_cast<int>(text.size()) <= width) return text;
  return width < 2 ? text.substr(0, std::max(width, 0)) : text.substr(0, width - 2) + "..";
}

// The block's rows as texts, each written from the text column.
struct Block {
  App& app;
  int row, col, width, lastRow;
  std::uint8_t colour, valueColour;

  bool Full() const { return row > lastRow; }
  void Line(const std::string& text, std::uint8_t attr) {
    if (Full()) return;
    app.ui.WriteAt(row++, col, Fitted(text, width), attr);
  }
  // label, then the value in the value colour
  void Pair(const std::string& label, const std::string& value) {
    if (Full()) return;
    app.ui.WriteAt(row, col, label, colour);
    app.ui.WriteAt(row++, col + static_cast<int>(label.size()),
                   Fitted(value, width - static_cast<int>(label.size())), valueColour);
  }
};

void ShowPictograms(Block& b, const std::vector<std::string>& codes) {
  if (codes.empty()) {
    b.Pair("Piktogramme: ", "keine");
    return;
  }
  // As many names on a row as fit, the rest on the next.
  std::string line;
  for (const auto& text : PictogramTexts(codes)) {
    if (!line.empty() && static_cast<int>(line.size() + 2 + text.size()) > b.width) {
      b.Line(line, b.valueColour);
      line.clear();
    }
    line += (line.empty() ? "" : "  ") + text;
  }
  b.Line(line, b.valueColour);
}

void ShowSignalAndCmr(Block& b, const safety::GhsRecord& r, const safety::CmrMarks& cmr) {
  if (b.Full()) return;
  auto& ui = b.app.ui;
  const std::string label = "Signalwort: ";
  ui.WriteAt(b.row, b.col, label, b.colour);
  int col = b.col + static_cast<int>(label.size());
  if (r.signalWord.empty()) {
    ui.WriteAt(b.row, col, "kein", b.valueColour);
  } else {
    ui.WriteAt(b.row, col, " " + r.signalWord + " ", r.signalWord == "Gefahr" ? kDangerColour : kWarningColour);
  }
  col = b.col + 24;
  ui.WriteAt(b.row, col, "CMR: ", b.colour);
  ui.WriteAt(b.row, col + 5, safety::CmrText(cmr) + (cmr.lactation ? "  Lact." : ""), b.valueColour);
  if (!r.storageClass.empty()) {
    const std::string lgk = "LGK " + r.storageClass;
    ui.WriteAt(b.row, b.col + b.width - static_cast<int>(lgk.size()), lgk, b.valueColour);
  }
  ++b.row;
}

// One statement a row while they fit, else two a row; what does not fit is
// counted in the last cell, the whole wording being one key away.
void ShowHazards(Block& b, const safety::GhsTables& ghs, const std::vector<std::string>& hazards, int rows) {
  auto text = [&](const std::string& code) { return code + " " + ghs.Statement(code); };
  if (hazards.empty()) {
    b.Pair("H-S\x84tze: ", "keine");
    return;
  }
  if (static_cast<int>(hazards.size()) <= rows) {
    for (const auto& code : hazards) b.Line(text(code), b.valueColour);
    return;
  }
  const int half = (b.width - 2) / 2;
  const int count = static_cast<int>(hazards.size());
  const bool more = count > rows * 2;
  const int shown = more ? rows * 2 - 1 : count;
  std::vector<std::string> cells;
  for (int i = 0; i < shown; ++i) cells.push_back(Fitted(text(hazards[i]), half));
  if (more) cells.push_back("+" + std::to_string(count - shown) + " weitere: F4");
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    std::string line = cells[i];
    if (i + 1 < cells.size()) {
      line.resize(half + 2, ' ');
      line += cells[i + 1];
    }
    b.Line(line, b.valueColour);
  }
}

// Rows the statements need within `rows`: one each, or two a row.
int HazardRows(std::size_t count, int rows) {
  const int n = static_cast<int>(std::max<std::size_t>(count, 1));
  if (n <= rows) return n;
  return std::min((n + 1) / 2, std::max(rows, 1));
}

// The statements that forbid or restrict work come first on the card (a
// cut list must not hide them); the whole list keeps the data's order.
std::vector<std::string> ForCard(const std::vector<std::string>& hazards, const safety::RisuRestriction& r) {
  auto rank = [&](const std::string& code) {
    int best = 2;
    for (const auto& m : r.matches)
      if (std::find(m.codes.begin(), m.codes.end(), code) != m.codes.end())
        best = std::min(best, m.rule->kind == safety::RisuKind::PupilBan ? 0 : 1);
    return best;
  };
  std::vector<std::string> ordered = hazards;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  return ordered;
}

}  // namespace

std::string RisuText(const safety::RisuRestriction& restriction) {
  // No rule applies: that is no clearance, the school's assessment decides.
  const auto line = safety::RestrictionLine(restriction);
  return line.empty() ? Cp437("kein Verbot nach den H-Sätzen; Gefährdungsbeurteilung entscheidet") : line;
}

std::vector<std::string> PictogramTexts(const std::vector<std::string>& codes) {
  std::vector<std::string> texts;
  for (const auto& code : codes) {
    auto name = safety::PictogramName(code);
    texts.push_back(code + (name ? " " + Cp437(*name) : std::string()));
  }
  return texts;
}

void ShowGhsBlock(App& app, const safety::GhsTables& ghs, int record, int top, int left, int width) {
  const auto colour = app.settings.cardColour, valueColour = app.settings.cardValueColour;
  Block b{app, top, left + kMargin, width - 2 * kMargin, top + kGhsBlockRows - 2, colour, valueColour};
  const auto* r = ghs.Record(record);
  if (!r) {
    b.Line(Cp437("Für diesen Stoff liegen noch keine GHS-Daten vor."), valueColour);
    b.Line(Cp437("Die frühere EU-Kennzeichnung unten ist nicht mehr aktuell:"), colour);
    b.Line(Cp437("das Sicherheitsdatenblatt des Lieferanten gibt die heutige Einstufung."), colour);
  } else {
    const auto restriction = ghs.Restriction(record);
    ShowPictograms(b, r->pictograms);
    ShowSignalAndCmr(b, *r, ghs.Cmr(record));
    // The pupils' line and the source always stay; the statements take the
    // rows left, the note only a row they do not need.
    const int spare = b.lastRow - b.row + 1 - 2;
    const int needed = HazardRows(r->hazards.size(), spare);
    ShowHazards(b, ghs, ForCard(r->hazards, restriction), needed);
    b.Pair("RiSU: ", RisuText(restriction));
    if (!r->note.empty() && needed < spare) b.Pair("Hinweis: ", r->note);
    b.Pair("Quelle: ", r->source + ", Stand " + r->date);
  }
  // The former label's title row joins the frame on both sides.
  const std::string title = Cp437(" frühere EU-Kennzeichnung ");
  std::string rule = "\xC7" + std::string(width - 2, '\xC4') + "\xB4";
  rule = "\xC7\xC4" + title + rule.substr(2 + title.size());
  app.ui.WriteAt(top + kGhsBlockRows - 1, left, rule, colour);
}

}  // namespace stk
