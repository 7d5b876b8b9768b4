// Fuzz target: the help file reader and the viewer on damaged help files.
// Input: one byte n, then n keystroke words (2 bytes each) for the viewer,
// then the file after its signature (the signature is put in front, so that
// the fuzzer need not find it).
#include <cstddef>
#include <cstdint>
#include <string>

#include "help/help_file.h"
#include "help/help_format.h"
#include "help/help_schemes.h"
#include "help/help_viewer.h"
#include "help/topic_layout.h"
#include "textui/headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stk;
  if (size == 0) return 0;
  std::size_t keys = data[0] % 24;
  std::size_t pos = 1;
  textui::HeadlessBackend backend;
  for (std::size_t i = 0; i < keys && pos + 1 < size; ++i, pos += 2)
    backend.Key(static_cast<textui::KeyWord>(data[pos] | data[pos + 1] << 8));
  backend.Key(textui::key::wEsc);
  std::string bytes(help::kHelpSignature);
  bytes.append(reinterpret_cast<const char*>(data) + pos, size - pos);

  auto file = help::HelpFile::Parse(bytes);
  if (!file) return 0;
  for (int e = 0; e < file->EntryCount(); ++e) {
    auto topic = file->LoadTopic(e);
    for (const auto& line : topic.lines) help::LayoutLine(line, file->width());
  }
  file->FindPrefix("A", 1);

  textui::Ui ui(backend);
  try {
    help::ShowHelpFile(ui, help::HelpLookFor(1 + data[0] % 5), *file, "A", true);
  } catch (const textui::ScriptExhausted&) {
  }
  return 0;
}
