#include "dos/deferred_file.h"

namespace stk::dos {

void FetchDeferredFile(const std::string&) {}

}  // namespace stk::dos
