#pragma once
// The printer port on the system's print service (CUPS: the default queue).
#include <memory>

#include "dos/printer.h"

namespace stk::dos {

std::shared_ptr<PrinterPort> MakeSystemPrinter();

}  // namespace stk::dos
