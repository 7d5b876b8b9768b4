#pragma once
// The installer: asks for the source drive, the target drive and a new
// directory, checks them, creates the directory and has the archiver unpack
// the package into it.
#include <cstdint>
#include <functional>
#include <string>

#include "install/drives.h"
#include "textui/ui.h"

namespace stk::install {

inline constexpr std::uint64_t RequiredFreeBytes = 470000;
extern const char* const DirectoryNameCharacters;

bool IsValidDirectoryName(const std::string& name);

struct InstallerHost {
  DriveMap drives;
  std::function<std::uint64_t(const std::string& directory)> freeBytes = FreeBytesOf;
  // Unpacks the archive into the directory; false when the archiver is
  // missing or fails.
  std::function<bool(const std::string& archive, const std::string& directory)> unpack;
};

struct InstallResult {
  enum class End { Aborted, NoColours, Failed, Finished, EnterDirectory } end = End::Aborted;
  std::string directory;  // host path of the new directory
  std::string message;    // the last words on screen, for the terminal afterwards (UTF-8)
};

InstallResult RunInstaller(textui::Ui& ui, InstallerHost& host);

}  // namespace stk::install
