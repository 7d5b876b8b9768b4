#pragma once
// Keystrokes are BIOS keystroke words: scan code in the high byte, character
// code in the low byte. Programs compare KeyCodes: the character code when it
// is 1..127, otherwise the scan code (so Up = 72 = "H").
#include <cstdint>

namespace stk::textui {

using KeyWord = std::uint16_t;

constexpr KeyWord MakeKeyWord(int scan, int ascii) {
  return static_cast<KeyWord>(((scan & 0xFF) << 8) | (ascii & 0xFF));
}
constexpr int AsciiOf(KeyWord word) { return word & 0xFF; }
constexpr int ScanOf(KeyWord word) { return word >> 8; }
// A cursor, function or editing key: character code 0, or E0h from the grey
// keys, with the given scan code.
constexpr bool IsSpecialKey(KeyWord word, int scan) {
  return (AsciiOf(word) == 0 || AsciiOf(word) == 0xE0) && ScanOf(word) == scan;
}
constexpr int KeyCodeOf(KeyWord word) {
  int ascii = word & 0xFF;
  return (ascii >= 1 && ascii <= 127) ? ascii : (word >> 8);
}

namespace key {
inline constexpr int Enter = 13, Esc = 27, Space = 32, Plus = 43, Tab = 9, Backspace = 8;
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                     F8 = 66, F9 = 67, F10 = 68, AltF1 = 104;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                     Down = 80, PgDn = 81, Ins = 82, Del = 83, ShiftTab = 15;

// Keystroke words as the keyboard delivers them.
inline constexpr KeyWord wEnter = MakeKeyWord(0x1C, 13), wEsc = MakeKeyWord(0x01, 27),
                         wTab = MakeKeyWord(0x0F, 9), wShiftTab = MakeKeyWord(0x0F, 0),
                         wBackspace = MakeKeyWord(0x0E, 8), wSpace = MakeKeyWord(0x39, 32);
constexpr KeyWord wF(int n) { return MakeKeyWord(n <= 10 ? 58 + n : 133 + n - 11, 0); }  // F1..F12
constexpr KeyWord wAltF(int n) { return MakeKeyWord(103 + n, 0); }                      // Alt-F1..F10
inline constexpr KeyWord wHome = MakeKeyWord(71, 0), wUp = MakeKeyWord(72, 0),
                         wPgUp = MakeKeyWord(73, 0), wLeft = MakeKeyWord(75, 0),
                         wRight = MakeKeyWord(77, 0), wEnd = MakeKeyWord(79, 0),
                         wDown = MakeKeyWord(80, 0), wPgDn = MakeKeyWord(81, 0),
                         wIns = MakeKeyWord(82, 0), wDel = MakeKeyWord(83, 0);
// A printable CP437 character typed, with the scan code of its key on a
// German keyboard where there is one (0 otherwise).
KeyWord wChar(unsigned char cp437);
}  // namespace key

}  // namespace stk::textui
