#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include "install/unpacker.h"
#include "tests/support/temp_dir.h"

namespace stk::install {
namespace {

namespace fs = std::filesystem;

// A stand-in archiver: "lha x ARCHIVE" writes STOFFKIT into the current
// directory, or fails when the archive says so.
void WriteFakeArchiver(const test::TempDir& dir) {
  dir.Write("lha", "#!/bin/sh\ngrep -q kaputt \"$2\" && exit 2\necho program > STOFFKIT\n");
  fs::permissions(dir.path() + "lha", fs::perms::owner_all);
}

TEST(Unpacker, RunsTheArchiverInTheNewDirectoryAndMakesTheProgramExecutable) {
  test::TempDir medium, target;
  WriteFakeArchiver(medium);
  medium.Write("STKT_.LZH", "archiv");
  std::string archiver = FindArchiver(medium.path());
  ASSERT_EQ(archiver, medium.path() + "lha");
  EXPECT_TRUE(UnpackArchive(archiver, medium.path() + "STKT_.LZH", target.path()));
  auto perms = fs::status(target.path() + "STOFFKIT").permissions();
  EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
}

TEST(Unpacker, FailuresAreReportedAlsoWithChildSignalsIgnored) {
  test::TempDir medium, target;
  WriteFakeArchiver(medium);
  medium.Write("STKT_.LZH", "kaputt");
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGCHLD, &ignore, &old);
  EXPECT_FALSE(UnpackArchive(medium.path() + "lha", medium.path() + "STKT_.LZH", target.path()));
  medium.Write("STKT_.LZH", "gut");
  EXPECT_TRUE(UnpackArchive(medium.path() + "lha", medium.path() + "STKT_.LZH", target.path()));
  sigaction(SIGCHLD, &old, nullptr);
  EXPECT_FALSE(UnpackArchive(medium.path() + "lha", medium.path() + "fehlt.LZH", target.path()));
  EXPECT_FALSE(UnpackArchive("", medium.path() + "STKT_.LZH", target.path()));
}

}  // namespace
}  // namespace stk::install
