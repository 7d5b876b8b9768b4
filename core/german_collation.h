#pragma once
// The order of the substance lexicon: German names as a dictionary sorts
// them. Leading locants and prefixes ("1,2-", "N,N-", "o-", "tert-") are
// skipped, umlauts count as their base letter, ß as "ss", case and all
// characters but letters and digits are ignored; equal keys fall back to the
// plain bytes. Works on CP437 text.
#include <string>
#include <string_view>

namespace stk {

inline std::string CollationKey(std::string_view name) {
  // Skip prefixes: runs of digits and commas, or a short lower-case or
  // "N,N" prefix, each followed by "-".
  static constexpr std::string_view kPrefixes[] = {"N,N-", "o-", "m-", "p-", "n-",
                                                   "sec-", "tert-", "cis-", "trans-"};
  bool skipped = true;
  while (skipped) {
    skipped = false;
    for (auto p : kPrefixes) {
      if (name.substr(0, p.size()) == p && name.size() > p.size()) {
        name.remove_prefix(p.size());
        skipped = true;
      }
    }
    std::size_t i = 0;
    while (i < name.size() && ((name[i] >= '0' && name[i] <= '9') || name[i] == ',')) ++i;
    if (i > 0 && i < name.size() && name[i] == '-') {
      name.remove_prefix(i + 1);
      skipped = true;
    }
  }
  std::string key;
  for (char c : name) {
    auto b = static_cast<unsigned char>(c);
    switch (b) {
      case 0x84: case 0x8E: key += 'a'; continue;   // ä Ä
      case 0x94: case 0x99: key += 'o'; continue;   // ö Ö
      case 0x81: case 0x9A: key += 'u'; continue;   // ü Ü
      case 0xE1: key += "ss"; continue;             // ß
      default: break;
    }
    if (b >= 'A' && b <= 'Z') key += static_cast<char>(b - 'A' + 'a');
    else if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) key += static_cast<char>(b);
  }
  return key;
}

inline bool CollatesBefore(const std::string& a, const std::string& b) {
  auto ka = CollationKey(a), kb = CollationKey(b);
  if (ka != kb) return ka < kb;
  return a < b;
}

}  // namespace stk
