#include "app/settings_loader.h"


#include "app/settings_format.h"
#include "dos/files.h"
#include "dos/text_file.h"
#include "help/help_schemes.h"

namespace stk {

void LoadSettings(App& app) {
  auto line = dos::ReadLines(dos::ResolvePath(app.host.programDirectory, kSettingsFileName), 1)[0];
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
  app.helpLook = help::HelpLookFor(app.settings.helpSchemeNumber);
}

}  // namespace stk
