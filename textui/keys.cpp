#include "textui/keys.h"

namespace stk::textui::key {
namespace {

// The keys of a German (QWERTZ) keyboard by scan code: the character without
// Shift, with Shift and with AltGr (0 where the key has none). The byte
// values are CP437.
struct KeyCaps {
  unsigned char scan, plain, shift, altGr;
};
constexpr KeyCaps kGermanKeys[] = {
    {0x02, '1', '!', 0},    {0x03, '2', '"', 0xFD},  // 2 " ²
    {0x04, '3', 0x15, 0},                             // 3 §
    {0x05, '4', '$', 0},    {0x06, '5', '%', 0},      {0x07, '6', '&', 0},
    {0x08, '7', '/', '{'},  {0x09, '8', '(', '['},    {0x0A, '9', ')', ']'},
    {0x0B, '0', '=', '}'},  {0x0C, 0xE1, '?', '\\'},  // ß ? backslash
    {0x0D, 0, '`', 0},                                // the accent key
    {0x10, 'q', 'Q', '@'},  {0x11, 'w', 'W', 0},      {0x12, 'e', 'E', 0},
    {0x13, 'r', 'R', 0},    {0x14, 't', 'T', 0},      {0x15, 'z', 'Z', 0},
    {0x16, 'u', 'U', 0},    {0x17, 'i', 'I', 0},      {0x18, 'o', 'O', 0},
    {0x19, 'p', 'P', 0},    {0x1A, 0x81, 0x9A, 0},    // ü Ü
    {0x1B, '+', '*', '~'},  {0x1E, 'a', 'A', 0},      {0x1F, 's', 'S', 0},
    {0x20, 'd', 'D', 0},    {0x21, 'f', 'F', 0},      {0x22, 'g', 'G', 0},
    {0x23, 'h', 'H', 0},    {0x24, 'j', 'J', 0},      {0x25, 'k', 'K', 0},
    {0x26, 'l', 'L', 0},    {0x27, 0x94, 0x99, 0},    // ö Ö
    {0x28, 0x84, 0x8E, 0},                            // ä Ä
    {0x29, '^', 0xF8, 0},                             // ^ °
    {0x2B, '#', '\'', 0},   {0x2C, 'y', 'Y', 0},      {0x2D, 'x', 'X', 0},
    {0x2E, 'c', 'C', 0},    {0x2F, 'v', 'V', 0},      {0x30, 'b', 'B', 0},
    {0x31, 'n', 'N', 0},    {0x32, 'm', 'M', 0xE6},   // µ
    {0x33, ',', ';', 0},    {0x34, '.', ':', 0},      {0x35, '-', '_', 0},
    {0x56, '<', '>', '|'},
};

}  // namespace

KeyWord wChar(unsigned char c) {
  switch (c) {
    case ' ': return wSpace;
    case 13: return wEnter;
    case 27: return wEsc;
    case 9: return wTab;
    case 8: return wBackspace;
    default: break;
  }
  for (const auto& k : kGermanKeys)
    if (c != 0 && (k.plain == c || k.shift == c || k.altGr == c)) return MakeKeyWord(k.scan, c);
  return MakeKeyWord(0, c);
}

}  // namespace stk::textui::key
