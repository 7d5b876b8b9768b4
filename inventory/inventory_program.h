#pragma once
// STKT_INV.OVL: the school's register of hazardous substances. It reads the
// settings and the substance records as STOFFKIT does, opens INVENTAR.DB in
// the current directory, shows the list and hands back to STOFFKIT on Esc.
// A damaged, foreign or unwritable file is named and the program ends
// without writing to it.
#include "app/app.h"

namespace stk::inventory {

[[noreturn]] void RunInventory(App& app);

}  // namespace stk::inventory
