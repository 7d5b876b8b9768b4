#pragma once
// Topic names are stored in capitals; names asked for are turned into the same
// form before they are compared.
#include <string>

namespace stk::help {

// a-z and the umlauts (CP437 84h, 94h, 81h) become A-Z, 8Eh, 99h, 9Ah; trailing
// blanks are removed.
inline std::string TopicNameKey(std::string name) {
  for (char& c : name) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
    else if (b == 0x84) b = 0x8E;  // ä
    else if (b == 0x94) b = 0x99;  // ö
    else if (b == 0x81) b = 0x9A;  // ü
    c = static_cast<char>(b);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace stk::help
