#include "core/plain_double.h"

#include <charconv>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace stk {

PlainDouble ReadPlainDouble(std::string_view text) {
  PlainDouble r;
#if defined(__cpp_lib_to_chars)
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), r.value);
  r.ok = ptr != text.data();
  r.outOfRange = ec == std::errc::result_out_of_range;
  if (r.outOfRange) r.value = 0;
#else
  // Libraries without floating-point from_chars (the browser's) have a C
  // library whose strtod knows no locale.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  r.value = std::strtod(copy.c_str(), &end);
  r.ok = end != copy.c_str();
  r.outOfRange = errno == ERANGE;
  if (r.outOfRange) r.value = 0;
#endif
  return r;
}

}  // namespace stk
