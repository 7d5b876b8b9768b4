#include "dos/printer_status.h"

namespace stk::dos {

std::string PrinterStatusText(std::uint8_t statusByte) {
  static const struct { std::uint8_t bit; const char* text; } kBits[] = {
      {0x80, "Aktiv"}, {0x40, "O.K."}, {0x20, "Out of Paper"}, {0x10, "Online"}, {0x08, "I/O-Error"}, {0x01, "Offline"},
  };
  std::string text;
  for (const auto& b : kBits)
    if (statusByte & b.bit) text = b.text;
  return text;
}

std::string PrinterStatusText(const Host& host) {
  std::uint8_t status = host.printer ? host.printer->Status() : 0x08;
  return PrinterStatusText(status);
}

}  // namespace stk::dos
