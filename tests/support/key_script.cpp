#include "tests/support/key_script.h"

namespace stk::test {

std::vector<textui::KeyWord> KeysOf(const std::string& cp437) {
  std::vector<textui::KeyWord> keys;
  for (char c : cp437) keys.push_back(textui::key::wChar(static_cast<unsigned char>(c)));
  return keys;
}

}  // namespace stk::test
