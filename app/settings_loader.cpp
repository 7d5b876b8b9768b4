#include "app/settings_loader.h"

#include <algorithm>

#include "dos/files.h"
#include "dos/text_file.h"
#include "help/help_schemes.h"

namespace stk {

Settings SettingsFromLine(const std::string& line) {
  Settings s;
  s.record = line.substr(0, std::min<std::size_t>(line.size(), 23));
  s.record.resize(23, ' ');
  auto at = [&](int pos) { return static_cast<std::uint8_t>(s.record[pos - 1]); };
  for (int i = 0; i < 7; ++i) s.menuOutfit[i] = at(i + 1);
  s.helpSchemeNumber = at(8);
  s.cardColour = at(9);
  s.cardValueColour = at(10);
  s.statusColour = at(11);
  s.statusHighlightColour = at(12);
  s.backdropChar = at(13);
  s.backdropColour = at(14);
  s.symbolColour = at(15);
  s.cursorColour = at(16);
  s.markedElementColour = at(17);
  s.metalColour = at(18);
  s.nonMetalColour = at(19);
  s.semiMetalColour = at(20);
  s.gasColour = at(21);
  s.solidColour = at(22);
  s.liquidColour = at(23);
  return s;
}

void LoadSettings(App& app) {
  auto line = dos::ReadLines(dos::ResolvePath(app.host.programDirectory, "GLOB_VAR.PSE"), 1)[0];
  app.settings = SettingsFromLine(line);
  ApplyToolkitSettings(app);
}

void ApplyToolkitSettings(App& app) {
  auto& tk = app.ui.toolkit();
  auto palette = tk.menuPalette;
  const auto& m = app.settings.menuOutfit;
  palette[8] = m[0];
  palette[10] = m[1];
  palette[11] = m[2];
  palette[12] = m[3];
  palette[13] = m[4];
  palette[7] = m[5];
  palette[9] = m[6];
  tk.menuPalette = palette;
  // A scheme number outside 1..5 takes the nearest scheme.
  help::ConfigureHelpViewer(tk, std::clamp(app.settings.helpSchemeNumber, 1, 5));
}

}  // namespace stk
