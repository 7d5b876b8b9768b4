#pragma once
// Running the archiver: `lha l ARCHIVE` for the listing, `lha x ARCHIVE` in
// the new directory to unpack. Started with an argument vector (never through
// a shell, the directory name may hold shell characters), reading nothing
// from the terminal; what it prints is passed on.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "install/archive_listing.h"

namespace stk::install {

// An "lha" beside the installer first (the medium's own), then lhasa along
// PATH (native, and its exit status is honest), then lha (often jlha).
// Empty if there is none.
std::string FindArchiver(const std::string& installerDirectory);

using OutputSink = std::function<void(std::string_view)>;

struct ArchiverRun {
  bool started = false;
  int exitStatus = -1;  // -1: ended by a signal
  std::string output;   // standard output and errors, as printed
};

ArchiverRun RunArchiver(const std::string& archiver, const std::vector<std::string>& args,
                        const std::string& directory, const OutputSink& sink = {});

struct ArchiveListing {
  std::vector<ArchiveEntry> entries;
  std::string problem;  // empty when the listing was read (German, UTF-8)
};

ArchiveListing ListArchive(const std::string& archiver, const std::string& archive);

// Unpacks the archive into the directory; the archiver's output goes to sink.
ArchiverRun UnpackArchive(const std::string& archiver, const std::string& archive, const std::string& directory,
                          const OutputSink& sink);

}  // namespace stk::install
