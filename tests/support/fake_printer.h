#pragma once
// A printer port whose status a test sets and whose printed text it reads.
#include <string>
#include <vector>

#include "dos/printer.h"

namespace stk::test {

class FakePrinter : public dos::PrinterPort {
 public:
  explicit FakePrinter(std::uint8_t status = 0x90) : status_(status) {}
  void set_status(std::uint8_t s) { status_ = s; }
  std::uint8_t Status() override { return status_; }
  void PrintScreen(const std::string& text) override { jobs.push_back(text); }
  std::vector<std::string> jobs;

 private:
  std::uint8_t status_;
};

}  // namespace stk::test
