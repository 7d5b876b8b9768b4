#include "textui/keys.h"

namespace stk::textui::key {

KeyWord wChar(unsigned char c) {
  // Scan codes of a German keyboard (QWERTZ) for the keys that have one.
  static const char* rows[] = {"1234567890\xE1'", "qwertzuiop\x81+", "asdfghjkl\x94\x84#", "<yxcvbnm,.-"};
  static const int firstScan[] = {2, 16, 30, 86};
  unsigned char lower = c;
  if (c >= 'A' && c <= 'Z') lower = static_cast<unsigned char>(c - 'A' + 'a');
  if (c == 0x8E) lower = 0x84;  // Ä
  if (c == 0x99) lower = 0x94;  // Ö
  if (c == 0x9A) lower = 0x81;  // Ü
  static const char shifted[] = "!\"\xF5$%&/()=?`";
  for (int i = 0; shifted[i]; ++i)
    if (c == static_cast<unsigned char>(shifted[i])) lower = static_cast<unsigned char>(rows[0][i]);
  if (c == ' ') return MakeKeyWord(0x39, ' ');
  if (c == 13) return MakeKeyWord(0x1C, 13);
  if (c == 27) return MakeKeyWord(0x01, 27);
  if (c == 9) return MakeKeyWord(0x0F, 9);
  if (c == 8) return MakeKeyWord(0x0E, 8);
  for (int r = 0; r < 4; ++r) {
    const char* row = rows[r];
    for (int i = 0; row[i]; ++i) {
      if (static_cast<unsigned char>(row[i]) != lower) continue;
      // The bottom row starts with "<" (86) and goes on with y = 44.
      int scan = r < 3 ? firstScan[r] + i : (i == 0 ? 86 : 43 + i);
      return MakeKeyWord(scan, c);
    }
  }
  return MakeKeyWord(0, c);
}

}  // namespace stk::textui::key
