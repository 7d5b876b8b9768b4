#include "setup/outfit_file.h"

#include "dos/files.h"
#include "dos/save_file.h"
#include "setup/outfits.h"
#include "setup/setting_table.h"

namespace stk::setup {

OutfitFile ReadOutfitFile(const std::string& path) {
  OutfitFile f;
  f.record = StandardRecord();
  auto data = dos::ReadBinaryFile(path);
  if (!data) {
    f.found = OutfitFile::Found::Missing;
    return f;
  }
  // The first line ends at CR; Ctrl-Z ends the file.
  std::size_t length = data->find_first_of("\r\x1a");
  if (length == std::string::npos) length = data->size();
  if (length >= kSettingCount) {
    f.record = data->substr(0, kSettingCount);
    f.tail = data->substr(kSettingCount);
    return f;
  }
  f.record.replace(0, length, *data, 0, length);
  f.tail = data->substr(length);
  f.found = length == 0 && (data->empty() || (*data)[0] == '\x1a') ? OutfitFile::Found::Empty
                                                                   : OutfitFile::Found::Short;
  return f;
}

std::vector<std::string> OutfitLines(const OutfitFile& file) {
  std::string bytes = file.record;
  if (file.tail.empty() || file.tail[0] == '\x1a') bytes += "\r\n";
  bytes += file.tail;
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

void WriteOutfitFile(const std::string& path, const OutfitFile& file) {
  dos::WriteSaveFile(path, OutfitLines(file));
}

std::string FoundNote(OutfitFile::Found found) {
  switch (found) {
    case OutfitFile::Found::Missing:
      return "GLOB_VAR.PSE fehlt: es gilt das Standard-Outfit, F2 legt die Datei an.";
    case OutfitFile::Found::Empty:
      return "GLOB_VAR.PSE ist leer: es gilt das Standard-Outfit.";
    case OutfitFile::Found::Short:
      return "GLOB_VAR.PSE ist zu kurz: fehlende Werte aus dem Standard-Outfit.";
    default:
      return {};
  }
}

}  // namespace stk::setup
