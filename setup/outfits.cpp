#include "setup/outfits.h"

#include <cstdint>
#include <initializer_list>

namespace stk::setup {

static std::string Record(std::initializer_list<std::uint8_t> codes) {
  return std::string(codes.begin(), codes.end());
}

const std::vector<NamedOutfit>& NamedOutfits() {
  // Positions: menu window, title, items, hot key, bar, frame, shadow; help
  // scheme; card, card values, status, status highlight, backdrop character
  // and colour; symbols, cursor, marked elements; metals, non-metals,
  // semi-metals, gaseous, solid, liquid. No blink bit anywhere.
  static const std::vector<NamedOutfit> kOutfits = {
      {"Standard",
       Record({0x70, 0x71, 0x70, 0x74, 0x1F, 2, 2, 2, 0x70, 0x71, 0x70, 0x74, 0xB1, 0x01, 0x30,
               0x1F, 0x34, 0x6F, 0x2F, 0x5F, 0x70, 0x0F, 0x4F})},
      // Light on black, yellow for what stands out, no shadows: what a
      // projector shows well.
      {"Starker Kontrast (Projektor)",
       Record({0x0F, 0x0E, 0x0F, 0x0E, 0x70, 2, 0, 5, 0x0F, 0x0E, 0x0F, 0x0E, 0x20, 0x00, 0x0F,
               0x70, 0x0C, 0x0E, 0x0B, 0x0A, 0x0B, 0x0F, 0x0C})},
      // Black, white and the two greys only.
      {"Schwarz, Weiß und Grau",
       Record({0x70, 0x70, 0x70, 0x7F, 0x0F, 1, 2, 5, 0x70, 0x7F, 0x70, 0x7F, 0xB0, 0x08, 0x70,
               0x0F, 0x78, 0x0F, 0x70, 0x78, 0x70, 0x0F, 0x07})},
      // Views in blue, yellow and white, which stay apart for red-green
      // colour-vision deficiencies.
      {"Ohne Rot und Grün",
       Record({0x70, 0x71, 0x70, 0x71, 0x1F, 2, 2, 2, 0x70, 0x71, 0x70, 0x71, 0xB1, 0x01, 0x30,
               0x1F, 0x31, 0x1F, 0x6F, 0x70, 0x1E, 0x0F, 0x6E})},
  };
  return kOutfits;
}

const std::string& StandardRecord() { return NamedOutfits().front().record; }

}  // namespace stk::setup
