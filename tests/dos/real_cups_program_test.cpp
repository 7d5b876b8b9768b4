#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "dos/printer_status.h"
#include "dos/system_printer.h"
#include "tests/support/fake_printer.h"
#include "tests/support/program_harness.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// The periodic table with symbols as the printout sends it.
std::string ExpectedPrintout() {
  ProgramRun run;
  auto fake = std::make_shared<FakePrinter>();
  run.host().printer = fake;
  run.input().Key(key::wF(5)).Type("a").Type("M");
  run.Run();
  return fake->jobs.empty() ? std::string() : fake->jobs[0];
}

TEST(RealCups, PrintsTheTableThroughTheDefaultQueueAndSeesItStop) {
  const char* out = std::getenv("STK_CUPS_OUTPUT");
  const char* queue = std::getenv("STK_CUPS_QUEUE");
  if (!out || !queue) GTEST_SKIP() << "started by cups_print.sh with a private cupsd";
  auto port = dos::MakeSystemPrinter();
  ASSERT_EQ(dos::PrinterStatusText(port->Status()), "Online");

  ProgramRun run;
  run.host().printer = port;
  run.input().Key(key::wF(5)).Type("a").Type("M");
  run.Run();
  std::string expected = ExpectedPrintout();
  ASSERT_FALSE(expected.empty());
  std::string printed;
  for (int i = 0; i < 200 && printed.size() < expected.size(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    printed = ReadAll(out);
  }
  EXPECT_EQ(printed, expected);

  std::string disable = std::string("cupsdisable ") + queue;
  ASSERT_EQ(std::system(disable.c_str()), 0);
  EXPECT_NE(dos::PrinterStatusText(port->Status()), "Online");
}

TEST(RealCups, NoPrintServiceIsNotOnline) {
  if (std::getenv("STK_CUPS_OUTPUT")) GTEST_SKIP() << "a print service is running";
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  auto port = dos::MakeSystemPrinter();
  EXPECT_NE(dos::PrinterStatusText(port->Status()), "Online");
  unsetenv("CUPS_SERVER");
}

}  // namespace
}  // namespace stk::test
