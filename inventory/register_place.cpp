#include "inventory/register_place.h"

#include <sys/stat.h>

#include <optional>

#include "core/fields.h"
#include "dos/files.h"

namespace stk::inventory {
namespace {

// The value of "datei" in a setting file; nullopt when the file says none.
std::optional<std::string> NamedFile(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a setting written on DOS
    line = Trim(line);
    pos = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(line.substr(0, eq));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "datei") return Trim(line.substr(eq + 1));
  }
  return std::nullopt;
}

}  // namespace

RegisterPlace FindRegisterPlace(const std::string& currentDirectory, const std::string& systemSetting) {
  RegisterPlace own{currentDirectory + "INVENTAR.DB", false, {}};
  const auto local = dos::FindFile(currentDirectory, kRegisterSettingName);
  const std::string setting = local ? *local : systemSetting;
  const auto text = dos::ReadBinaryFile(setting);
  if (!text) return own;
  const auto named = NamedFile(*text);
  if (!named) return own;
  if (named->empty()) {
    own.notice = setting.substr(setting.rfind('/') + 1) + " nennt keine Datei: es gilt das eigene INVENTAR.DB.";
    return own;
  }
  // A name without a folder is taken beside the setting file.
  std::string path = *named;
  if (path[0] != '/') path = setting.substr(0, setting.rfind('/') + 1) + path;
  return {path, true, {}};
}

void OpenToGroup(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((path + suffix).c_str(), 0660);
}

}  // namespace stk::inventory
