#include "app/app.h"

#include "help/help_viewer.h"

namespace stk {

void ShowHelp(App& app, const std::string& fileName, const std::string& topic) {
  help::ShowHelp(app.ui, app.helpLook, app.host.currentDirectory, fileName, topic, true);
}

}  // namespace stk
