#pragma once
// The installer: asks for the source drive, the target drive and a new
// directory, checks them, creates the directory and has the archiver unpack
// the package into it.
#include <cstdint>
#include <functional>
#include <string>

#include "install/drives.h"
#include "install/unpacker.h"
#include "textui/ui.h"

namespace stk::install {

extern const char* const DirectoryNameCharacters;

bool IsValidDirectoryName(const std::string& name);

struct InstallerHost {
  DriveMap drives;
  std::function<std::uint64_t(const std::string& directory)> freeBytes = FreeBytesOf;
  // The files of the archive; the room needed is taken from them.
  std::function<ArchiveListing(const std::string& archive)> list;
  // Unpacks the archive into the directory, the archiver's output going to
  // the sink as it comes.
  std::function<ArchiverRun(const std::string& archive, const std::string& directory, const OutputSink& sink)>
      unpack;
};

struct InstallResult {
  enum class End { Aborted, NoColours, Failed, Finished, EnterDirectory } end = End::Aborted;
  std::string directory;  // host path of the new directory
  // The reason of an abort or a failure as it stands on the screen, for the
  // terminal afterwards (UTF-8, one line each).
  std::string message;
};

InstallResult RunInstaller(textui::Ui& ui, InstallerHost& host);

}  // namespace stk::install
