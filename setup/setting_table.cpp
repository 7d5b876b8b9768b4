#include "setup/setting_table.h"

#include <algorithm>

namespace stk::setup {

int StepValue(SettingKind kind, int value, int direction) {
  const auto [low, high] = RangeOf(kind);
  const int span = high - low + 1;
  int v = std::clamp(value, low, high);
  do {
    v = low + ((v - low + direction) % span + span) % span;
  } while (!Storable(v));
  return v;
}

}  // namespace stk::setup
