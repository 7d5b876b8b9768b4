#pragma once
// The printer's state in words. The bits are tested from 80h to 01h and the
// last one set wins, so a selected printer is "Online" unless it also reports
// an I/O error or a time-out.
#include <cstdint>
#include <string>

#include "dos/host.h"

namespace stk::dos {

std::string PrinterStatusText(std::uint8_t statusByte);
// Asks the printer port of the host (no port: as if nothing answered).
std::string PrinterStatusText(const Host& host);

}  // namespace stk::dos
