// The page leaves an empty stand-in for a deferred file in the program
// directory, so that lookups find it, and fetches its contents here; the
// program waits for them (the wait yields to the browser).
#include <emscripten.h>

#include "dos/deferred_file.h"

EM_JS(int, stk_web_is_deferred, (const char* path), { return StkPage.isDeferred(Module, UTF8ToString(path)) ? 1 : 0; });
EM_ASYNC_JS(void, stk_web_fetch_deferred, (const char* path), {
  await StkPage.fetchDeferred(Module, UTF8ToString(path));
});

namespace stk::dos {

void FetchDeferredFile(const std::string& path) {
  if (stk_web_is_deferred(path.c_str())) stk_web_fetch_deferred(path.c_str());
}

}  // namespace stk::dos
