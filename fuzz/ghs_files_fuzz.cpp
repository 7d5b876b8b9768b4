// Fuzz target: the readers of the shipped GHS lines on any bytes. A line is
// either refused with std::invalid_argument or read; what is read, written
// again, reads back to the same line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "safety/ghs_format.h"

namespace {

using namespace stk::safety;

template <typename Parse, typename Format>
void RoundTrip(const std::string& line, Parse parse, Format format) {
  std::string written;
  try {
    written = format(parse(line));
  } catch (const std::invalid_argument&) {
    return;
  }
  try {
    if (format(parse(written)) != written) std::abort();
  } catch (const std::invalid_argument&) {
    std::abort();  // the reader refuses what the writer wrote
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  RoundTrip(line, ParseGhsLine, FormatGhsLine);
  RoundTrip(line, ParseStatementLine, [](const auto& s) { return FormatStatementLine(s.first, s.second); });
  RoundTrip(line, ParseRisuLine, FormatRisuLine);
  return 0;
}
