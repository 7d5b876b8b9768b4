#include "setup/outfit_file.h"

#include <filesystem>

#include "core/program_error.h"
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
    std::error_code ec;
    const bool there = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    f.found = there || (ec && ec != std::errc::no_such_file_or_directory) ? OutfitFile::Found::Unreadable
                                                                           : OutfitFile::Found::Missing;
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

std::string OutfitBytes(const OutfitFile& file) {
  const bool anew = file.found == OutfitFile::Found::Missing || file.found == OutfitFile::Found::Empty;
  return file.record + (anew ? "\r\n" : "") + file.tail;
}

void WriteOutfitFile(const std::string& path, const OutfitFile& file) {
  if (file.found == OutfitFile::Found::Unreadable) throw ProgramError(err::WriteFailed, path + " is unreadable");
  dos::WriteSaveFileBytes(path, OutfitBytes(file));
}

std::string FoundNote(OutfitFile::Found found) {
  switch (found) {
    case OutfitFile::Found::Missing:
      return "GLOB_VAR.PSE fehlt: es gilt das Standard-Outfit, F2 legt die Datei an.";
    case OutfitFile::Found::Unreadable:
      return "GLOB_VAR.PSE ist nicht lesbar (Zugriffsrecht?) und wird nicht ersetzt.";
    case OutfitFile::Found::Empty:
      return "GLOB_VAR.PSE ist leer: es gilt das Standard-Outfit.";
    case OutfitFile::Found::Short:
      return "GLOB_VAR.PSE ist zu kurz: fehlende Werte aus dem Standard-Outfit.";
    default:
      return {};
  }
}

}  // namespace stk::setup
