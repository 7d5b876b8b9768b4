#include "textui/web/web_backend.h"

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/cp437.h"
#include "textui/key_decoder.h"

// The page's side lives in web/stoffkit_page.js (the global StkPage). Each
// call names its module, so that a program the page has let go (another
// tab took over) can no longer draw, read keys or store files.
EM_JS(void, stk_web_glyphs, (const std::uint32_t* table), {
  StkPage.setGlyphs(Module, HEAPU32.subarray(table >> 2, (table >> 2) + 256));
});
EM_JS(void, stk_web_present, (const std::uint8_t* page, int cursorOn, int row, int col), {
  StkPage.present(Module, HEAPU8.subarray(page, page + 4000), cursorOn, row, col);
});
// Resolves when input is there or the time is up (-1: no limit); the page's
// event loop runs meanwhile, so waiting costs nothing.
EM_ASYNC_JS(int, stk_web_wait_input, (int timeoutMs), {
  return await StkPage.waitInput(Module, timeoutMs);
});
EM_JS(int, stk_web_take_input, (char* buffer, int capacity), {
  return StkPage.takeInput(Module, HEAPU8.subarray(buffer, buffer + capacity));
});
// Files the program changed since they were last stored: the program waits
// until the browser's storage holds them, so that nothing it shows as saved
// can be lost by a reload.
EM_JS(int, stk_web_files_changed, (), { return StkPage.filesChanged(Module) ? 1 : 0; });
EM_ASYNC_JS(void, stk_web_store_files, (), { await StkPage.storeFiles(Module); });
EM_JS(void, stk_web_bell, (), { StkPage.bell(); });
EM_JS(void, stk_web_leave_message, (const char* text), { StkPage.leaveMessage(Module, UTF8ToString(text)); });

namespace stk::textui {
namespace {

void StoreChangedFiles() {
  if (stk_web_files_changed()) stk_web_store_files();
}

class WebBackend : public Backend {
 public:
  WebBackend() {
    std::uint32_t table[256];
    for (int b = 0; b < 256; ++b) table[b] = Cp437ToUnicode(static_cast<unsigned char>(b));
    stk_web_glyphs(table);
  }

  void Present(const Frame& frame) override {
    if (!frame.page) return;
    StoreChangedFiles();
    stk_web_present(frame.page, frame.cursorVisible ? 1 : 0, frame.cursorRow, frame.cursorCol);
  }

  std::optional<InputEvent> WaitEvent(double seconds) override {
    if (auto e = decoder_.Next()) return e;
    StoreChangedFiles();
    int ms = !std::isfinite(seconds) ? -1 : seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * 1000));
    if (stk_web_wait_input(ms) <= 0) return std::nullopt;
    char buffer[256];
    int n = stk_web_take_input(buffer, sizeof buffer);
    decoder_.Feed(std::string_view(buffer, n));
    // The page hands over whole keystrokes: a lone Esc is Esc at once.
    decoder_.TimePassed();
    return decoder_.Next();
  }

  double Now() override { return emscripten_get_now() / 1000.0; }
  void Sleep(double seconds) override {
    StoreChangedFiles();
    if (seconds > 0) emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000)));
  }
  void Bell() override { stk_web_bell(); }
  bool HasColours() const override { return true; }
  bool HasMouse() const override { return true; }
  void Suspend() override {}
  void Resume() override {}

 private:
  KeyDecoder decoder_;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

std::unique_ptr<Backend> MakeScreenBackend() { return MakeWebBackend(); }

// The page shows it under the screen once the program has ended.
void LeaveMessage(Backend&, const std::string& utf8) {
  if (!utf8.empty()) stk_web_leave_message(utf8.c_str());
}

}  // namespace stk::textui
