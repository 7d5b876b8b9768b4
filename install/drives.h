#pragma once
// DOS drive letters on a Linux machine: A: is the directory of the installer
// (the distribution medium), C: the user's home directory; a text file
// LAUFWERK.TXT beside the installer may map further letters ("D=/media/usb")
// or change these two.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace stk::install {

class DriveMap {
 public:
  void Map(char letter, const std::string& directory);
  // Reads "X=/path" lines; other lines are ignored.
  void ReadMapFile(const std::string& path);
  // The host directory of a drive text such as "c:" (any case), ending in "/".
  std::optional<std::string> DirectoryOf(const std::string& drive) const;
  // "C:\STOFFKIT" -> host path (the drive's directory + "STOFFKIT").
  std::optional<std::string> HostPath(const std::string& dosPath) const;

  static DriveMap Standard(const std::string& installerDirectory);

 private:
  std::map<char, std::string> drives_;
};

// "X:\NUL" found: the drive's directory exists and can be read.
bool DirectoryReadable(const std::string& directory);
// Free bytes for the user on the file system of a directory (statvfs).
std::uint64_t FreeBytesOf(const std::string& directory);

}  // namespace stk::install
