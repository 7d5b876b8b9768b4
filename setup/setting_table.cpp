#include "setup/setting_table.h"

#include <algorithm>

namespace stk::setup {

const SettingInfo& Setting(int position) {
  using K = SettingKind;
  static const std::array<SettingInfo, kSettingCount> kTable = {{
      {K::Colour, "Menüs", "Menüfenster"},
      {K::Colour, nullptr, "Menütitel"},
      {K::Colour, nullptr, "Menüpunkte"},
      {K::Colour, nullptr, "Hotkey-Buchstabe"},
      {K::Colour, nullptr, "Auswahlbalken"},
      {K::Frame, nullptr, "Menürahmen"},
      {K::Shadow, nullptr, "Menüschatten"},
      {K::Scheme, "Hilfe", "Farbschema"},
      {K::Colour, "Karten und Statuszeilen", "Kartenfenster"},
      {K::Colour, nullptr, "Werte auf Karten"},
      {K::Colour, nullptr, "Statuszeile"},
      {K::Colour, nullptr, "Statuszeile, hervorg."},
      {K::Char, "Hintergrund", "Füllzeichen"},
      {K::Colour, nullptr, "Farbe des Füllzeichens"},
      {K::Colour, "Periodensystem", "Elementsymbole"},
      {K::Colour, nullptr, "Tabellencursor"},
      {K::Colour, nullptr, "Markierte Elemente (R)"},
      {K::Colour, "Ansichten", "Metalle"},
      {K::Colour, nullptr, "Nichtmetalle"},
      {K::Colour, nullptr, "Halbmetalle"},
      {K::Colour, nullptr, "Gasförmige Elemente"},
      {K::Colour, nullptr, "Feste Elemente"},
      {K::Colour, nullptr, "Flüssige Elemente"},
  }};
  return kTable[static_cast<std::size_t>(position - 1)];
}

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

int StepValue(SettingKind kind, int value, int direction) {
  const auto [low, high] = RangeOf(kind);
  const int span = high - low + 1;
  int v = std::clamp(value, low, high);
  do {
    v = low + ((v - low + direction) % span + span) % span;
  } while (!Storable(v));
  return v;
}

}  // namespace stk::setup
