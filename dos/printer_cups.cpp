#include <memory>

#include "dos/printer.h"

namespace stk::dos {

// Until the print service is wired in: no printer answers (status 08h would
// need a queue to ask), so report a time-out.
namespace {
class NoPrinter : public PrinterPort {
 public:
  std::uint8_t Status() override { return 0x08; }
  void PrintScreen(const std::string&) override {}
};
}  // namespace

std::shared_ptr<PrinterPort> MakeSystemPrinter() { return std::make_shared<NoPrinter>(); }

}  // namespace stk::dos
