#pragma once
// What leaves the register: INVENTAR.CSV (F7), the printout through the
// print service (F8) and the summary per room (F9).
#include "inventory/register.h"

namespace stk::inventory {

void ExportCsv(Register& reg);
void PrintRegister(Register& reg);
void ShowSummary(Register& reg);

}  // namespace stk::inventory
