// Fuzz target: the reader of LAGERTAB.PSE on any bytes. A text is either
// refused with std::invalid_argument or read; what is read, written again,
// reads back to the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "safety/storage_table_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stk::safety;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string written;
  try {
    written = FormatStorageTable(ParseStorageTable(text));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  try {
    if (FormatStorageTable(ParseStorageTable(written)) != written) std::abort();
  } catch (const std::invalid_argument&) {
    std::abort();  // the reader refuses what the writer wrote
  }
  return 0;
}
