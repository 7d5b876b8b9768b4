#pragma once
// The named outfits the setup program offers: the one shipped and a few for
// projectors and other needs. Each is a whole 23-character record.
#include <string>
#include <vector>

namespace stk::setup {

struct NamedOutfit {
  std::string name;    // UTF-8
  std::string record;  // 23 bytes, no 13 or 26
};

// The first is the standard outfit, the one GLOB_VAR.PSE ships with.
const std::vector<NamedOutfit>& NamedOutfits();
const std::string& StandardRecord();

}  // namespace stk::setup
