#pragma once
// Counting the mouse zones a screen adds instead of naming their number: a
// mark in the zone list tells how many came since and drops them again.
#include "textui/ui.h"

namespace stk::textui {

class ZoneMark {
 public:
  explicit ZoneMark(Ui& ui) : ui_(ui), before_(ui.MouseZoneCount()) {}
  ZoneMark(const ZoneMark&) = delete;
  ZoneMark& operator=(const ZoneMark&) = delete;

  // The zones added since the mark (the n of PollInput).
  int added() const { return ui_.MouseZoneCount() - before_; }
  // Removes them.
  void Drop() { ui_.SetMouseZoneCount(before_); }

 private:
  Ui& ui_;
  int before_;
};

// A mark whose zones go with it, also when an error leaves the scope.
class ZoneScope : public ZoneMark {
 public:
  using ZoneMark::ZoneMark;
  ~ZoneScope() { Drop(); }
};

}  // namespace stk::textui
