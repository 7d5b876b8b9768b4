#pragma once
// The element table as read: one string of 8-character cell records and one
// short-information line per element. Nothing is parsed at start-up; every
// access cuts the wanted characters or field out again.
#include <string>
#include <vector>

#include "app/element_format.h"

namespace stk {

struct ElementTable {
  std::string cellRecords;                  // first line of PSEDATEN.PSE
  std::vector<std::string> shortInfoLines;  // 1-based: [1..118], [0] unused
  std::vector<std::string> elementLabels;   // 1-based: [1..10], each 16 wide
  // The lines as shipped, before the user's saved edits: the card marks
  // the values that differ.
  std::vector<std::string> shippedShortInfoLines;
};

}  // namespace stk
