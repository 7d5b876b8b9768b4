// Under AddressSanitizer (make sanitize, the fuzz builds): what the leak
// check must not count. The print service's client library is loaded once
// and keeps its own allocations until the process ends, as fontconfig keeps
// the font configuration that cairo's PDF text asked for; they are not ours.
#if defined(__SANITIZE_ADDRESS__)
#define STK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STK_ASAN 1
#endif
#endif

#ifdef STK_ASAN
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libcups.so\nleak:libfontconfig.so\n";
}
#endif
