#include "app/settings_format.h"

#include <array>

namespace stk {

namespace {

using K = SettingKind;
using S = Settings;
using B = std::uint8_t;

const std::array<SettingPosition, kSettingCount> kPositions = {{
    {K::Colour, "Menüs", "Menüfenster", [](S& s, B v) { s.menuOutfit[0] = v; }},
    {K::Colour, nullptr, "Menütitel", [](S& s, B v) { s.menuOutfit[1] = v; }},
    {K::Colour, nullptr, "Menüpunkte", [](S& s, B v) { s.menuOutfit[2] = v; }},
    {K::Colour, nullptr, "Hotkey-Buchstabe", [](S& s, B v) { s.menuOutfit[3] = v; }},
    {K::Colour, nullptr, "Auswahlbalken", [](S& s, B v) { s.menuOutfit[4] = v; }},
    {K::Frame, nullptr, "Menürahmen", [](S& s, B v) { s.menuOutfit[5] = v; }},
    {K::Shadow, nullptr, "Menüschatten", [](S& s, B v) { s.menuOutfit[6] = v; }},
    {K::Scheme, "Hilfe", "Farbschema", [](S& s, B v) { s.helpSchemeNumber = v; }},
    {K::Colour, "Karten und Statuszeilen", "Kartenfenster", [](S& s, B v) { s.cardColour = v; }},
    {K::Colour, nullptr, "Werte auf Karten", [](S& s, B v) { s.cardValueColour = v; }},
    {K::Colour, nullptr, "Statuszeile", [](S& s, B v) { s.statusColour = v; }},
    {K::Colour, nullptr, "Statuszeile, hervorg.", [](S& s, B v) { s.statusHighlightColour = v; }},
    {K::Char, "Hintergrund", "Füllzeichen", [](S& s, B v) { s.backdropChar = v; }},
    {K::Colour, nullptr, "Farbe des Füllzeichens", [](S& s, B v) { s.backdropColour = v; }},
    {K::Colour, "Periodensystem", "Elementsymbole", [](S& s, B v) { s.symbolColour = v; }},
    {K::Colour, nullptr, "Tabellencursor", [](S& s, B v) { s.cursorColour = v; }},
    {K::Colour, nullptr, "Markierte Elemente (R)", [](S& s, B v) { s.markedElementColour = v; }},
    {K::Colour, "Ansichten", "Metalle", [](S& s, B v) { s.metalColour = v; }},
    {K::Colour, nullptr, "Nichtmetalle", [](S& s, B v) { s.nonMetalColour = v; }},
    {K::Colour, nullptr, "Halbmetalle", [](S& s, B v) { s.semiMetalColour = v; }},
    {K::Colour, nullptr, "Gasförmige Elemente", [](S& s, B v) { s.gasColour = v; }},
    {K::Colour, nullptr, "Feste Elemente", [](S& s, B v) { s.solidColour = v; }},
    {K::Colour, nullptr, "Flüssige Elemente", [](S& s, B v) { s.liquidColour = v; }},
}};

}  // namespace

const SettingPosition& SettingAt(int position) { return kPositions.at(static_cast<std::size_t>(position - 1)); }

ValueRange RangeOf(SettingKind kind) {
  switch (kind) {
    case SettingKind::Frame:
      return {0, 9};
    case SettingKind::Shadow:
      return {0, 2};
    case SettingKind::Scheme:
      return {1, 5};
    default:
      return {0, 255};
  }
}

std::string SettingValueFault(int position, int code) {
  if (!Storable(code)) return "13 and 26 cannot stand in a text line";
  const auto [low, high] = RangeOf(SettingAt(position).kind);
  if (code < low || code > high) {
    return "position " + std::to_string(position) + " (" + SettingAt(position).name + ") must be " +
           std::to_string(low) + ".." + std::to_string(high);
  }
  return "";
}

Settings SettingsFromLine(const std::string& line) {
  Settings s;
  s.record = line.substr(0, std::min<std::size_t>(line.size(), kSettingCount));
  s.record.resize(kSettingCount, ' ');
  for (int p = 1; p <= kSettingCount; ++p) {
    SettingAt(p).store(s, static_cast<std::uint8_t>(s.record[static_cast<std::size_t>(p - 1)]));
  }
  return s;
}

}  // namespace stk
