#pragma once
// The first printer port: a status byte with the bit meanings of the PC
// printer service, and the print-screen service.
#include <cstdint>
#include <string>

namespace stk::dos {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // 80h not busy, 40h acknowledge, 20h out of paper, 10h selected,
  // 08h I/O error, 01h time-out.
  virtual std::uint8_t Status() = 0;
  // Sends the 25 rows of 80 characters of the screen, as UTF-8 text lines.
  // A refused job is ProgramError err::PrinterFailed.
  virtual void PrintScreen(const std::string& utf8Text) = 0;
};

}  // namespace stk::dos
