#pragma once
// Hydrochloric acid as its GHS record gives it: the record whose specific
// concentration limits the register's tests classify by.
#include <string>

#include "safety/ghs_format.h"

namespace stk::inventory::testing {

inline safety::GhsRecord HydrochloricAcid(const std::string& cas = "7647-01-0") {
  safety::GhsRecord r;
  r.number = 203;
  r.cas = cas;
  r.hazards = {"H290", "H314", "H335"};
  r.pictograms = {"GHS05", "GHS07"};
  for (const char* l : {"Skin Corr. 1B H314 >=25", "Skin Irrit. 2 H315 >=10 <25", "Eye Irrit. 2 H319 >=10 <25",
                        "STOT SE 3 H335 >=10"})
    r.limits.push_back(safety::ParseLimit(l));
  r.storageClass = "8B";
  r.source = "CLP Anhang VI (harmonisiert)";
  return r;
}

}  // namespace stk::inventory::testing
