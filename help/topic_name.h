#pragma once
// Topic names are stored in capitals; names asked for are turned into the same
// form before they are compared.
#include <string>
#include <utility>

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::help {

// Small letters become capitals (CP437, umlauts included); trailing blanks
// are removed.
inline std::string TopicNameKey(std::string name) {
  return TrimRight(UpperCp437(std::move(name)));
}

}  // namespace stk::help
