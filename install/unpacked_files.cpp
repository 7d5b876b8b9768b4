#include "install/unpacked_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/cp437.h"
#include "dos/files.h"

namespace stk::install {

namespace fs = std::filesystem;

namespace {

bool IsProgram(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  return in && magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
}

}  // namespace

std::string CompleteUnpackedFiles(const std::string& directory, const std::vector<ArchiveEntry>& entries) {
  std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  mode_t mask = ::umask(0);
  ::umask(mask);
  for (const auto& entry : entries) {
    std::string name = UpperAscii(entry.name);
    auto found = dos::FindFile(dir, entry.name);
    std::error_code ec;
    // A link in the archive could point anywhere: only plain files count.
    if (!found || fs::symlink_status(*found, ec).type() != fs::file_type::regular) return name + " fehlt.";
    std::string path = dir + name;
    if (*found != path) {
      fs::rename(*found, path, ec);
      if (ec) return name + " kann nicht umbenannt werden.";
    }
    auto size = fs::file_size(path, ec);
    if (ec) return name + " fehlt.";
    if (size != entry.size)
      return name + " ist unvollständig (" + std::to_string(size) + " von " + std::to_string(entry.size) +
             " Bytes).";
    auto mode = static_cast<fs::perms>((IsProgram(path) ? 0777 : 0666) & ~mask);
    fs::permissions(path, mode, ec);
    if (ec) return name + ": Zugriffsrechte können nicht gesetzt werden.";
  }
  return {};
}

}  // namespace stk::install
