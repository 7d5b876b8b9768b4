#include <gtest/gtest.h>

#include "dos/printer_status.h"

namespace stk::dos {
namespace {

TEST(PrinterStatus, TextOfTheLastSetBitInTestOrder) {
  struct Case { std::uint8_t status; const char* text; } cases[] = {
      {0x90, "Online"}, {0xD0, "Online"}, {0x30, "Online"}, {0x29, "Offline"}, {0x00, ""},
      {0x80, "Aktiv"}, {0x40, "O.K."}, {0x20, "Out of Paper"}, {0x10, "Online"}, {0x08, "I/O-Error"},
      {0x01, "Offline"}, {0x04, ""}, {0x02, ""}, {0x18, "I/O-Error"}, {0xFF, "Offline"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterStatusText(c.status), c.text) << int(c.status);
}

}  // namespace
}  // namespace stk::dos
