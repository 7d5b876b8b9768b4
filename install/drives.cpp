#include "install/drives.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace stk::install {

namespace {
std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}
}  // namespace

void DriveMap::Map(char letter, const std::string& directory) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = WithSlash(directory);
}

void DriveMap::ReadMapFile(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 3 || line[1] != '=' || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
    Map(line[0], line.substr(2));
  }
}

std::optional<std::string> DriveMap::DirectoryOf(const std::string& drive) const {
  if (drive.size() != 2 || drive[1] != ':') return std::nullopt;
  auto c = static_cast<unsigned char>(drive[0]);
  if (!std::isalpha(c)) return std::nullopt;
  auto it = drives_.find(static_cast<char>(std::toupper(c)));
  if (it == drives_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> DriveMap::HostPath(const std::string& dosPath) const {
  if (dosPath.size() < 3 || dosPath[2] != '\\') return std::nullopt;
  auto dir = DirectoryOf(dosPath.substr(0, 2));
  if (!dir) return std::nullopt;
  std::string rest = dosPath.substr(3);
  for (auto& ch : rest)
    if (ch == '\\') ch = '/';
  return *dir + rest;
}

DriveMap DriveMap::Standard(const std::string& installerDirectory) {
  DriveMap map;
  map.Map('A', installerDirectory);
  const char* home = std::getenv("HOME");
  map.Map('C', home && *home ? home : "/");
  map.ReadMapFile(WithSlash(installerDirectory) + "LAUFWERK.TXT");
  return map;
}

bool DirectoryReadable(const std::string& directory) {
  std::error_code ec;
  return std::filesystem::is_directory(directory, ec) && ::access(directory.c_str(), R_OK | X_OK) == 0;
}

std::uint64_t FreeBytesOf(const std::string& directory) {
  struct statvfs st {};
  if (::statvfs(directory.c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

}  // namespace stk::install
