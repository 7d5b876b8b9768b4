#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "install/archive_listing.h"
#include "install/checksums.h"
#include "install/stop_signals.h"
#include "install/unpacked_files.h"
#include "install/unpacker.h"
#include "tests/support/as_nobody.h"
#include "tests/support/temp_dir.h"

namespace stk::install {
namespace {

namespace fs = std::filesystem;

const char* const kLhasaListing =
    " PERMSSN    UID  GID      SIZE  RATIO     STAMP           NAME\n"
    "---------- ----------- ------- ------ ------------ --------------------\n"
    "[generic]                   25 100.0% Dec 22 05:57 glob_var.pse\n"
    "[generic]                    0 100.0% Dec 22 06:01 empty.txt\n"
    "[generic]              12000000  40.8% Dec 22 05:57 stoffkit\n"
    "---------- ----------- ------- ------ ------------ --------------------\n"
    " Total         3 files 12000025  40.6% Dec 22 05:58\n";
const char* const kJlhaListing =
    " PERMSSN    UID  GID      SIZE  RATIO     STAMP           NAME\r\n"
    "---------- ----------- ------- ------ ------------ --------------------\r\n"
    "[generic]                    0 ****** Dec 22  2026 EMPTY.TXT\r\n"
    "-rw-r--r--  1000/1000     866  55.7% Dec 22  2026 PSEDATEN.PSE\r\n"
    "---------- ----------- ------- ------ ------------ --------------------\r\n"
    " Total         2 files     866  55.7% Dec 22 06:01\r\n";

std::string Listing(const std::string& lines, int files, std::uint64_t total) {
  return std::string(" PERMSSN    UID  GID      SIZE  RATIO     STAMP           NAME\n") +
         "---------- ----------- ------- ------ ------------ --------------------\n" + lines +
         "---------- ----------- ------- ------ ------------ --------------------\n" + " Total  " +
         std::to_string(files) + " files " + std::to_string(total) + " 40.0% Dec 22 05:58\n";
}

TEST(ArchiveListing, BothArchiversTables) {
  auto lhasa = ParseListing(kLhasaListing);
  ASSERT_TRUE(lhasa);
  ASSERT_EQ(lhasa->size(), 3u);
  EXPECT_EQ((*lhasa)[0].name, "glob_var.pse");
  EXPECT_EQ((*lhasa)[0].size, 25u);
  EXPECT_EQ((*lhasa)[1].size, 0u);
  EXPECT_EQ((*lhasa)[2].size, 12000000u);
  auto jlha = ParseListing(kJlhaListing);
  ASSERT_TRUE(jlha);
  ASSERT_EQ(jlha->size(), 2u);
  EXPECT_EQ((*jlha)[0].name, "EMPTY.TXT");
  EXPECT_EQ((*jlha)[1].name, "PSEDATEN.PSE");
  EXPECT_EQ((*jlha)[1].size, 866u);
}

TEST(ArchiveListing, WhatIsNoCompleteListingOfPlainFiles) {
  const std::string good = "[generic]   25 100.0% Dec 22 05:57 A.TXT\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty output", ""},
      {"an error message", "LHa: Error: cut.lzh is not an archive\n"},
      {"no files", Listing("", 0, 0)},
      {"a path", Listing("[generic]   25 100.0% Dec 22 05:57 ../A.TXT\n", 1, 25)},
      {"a directory", Listing("[generic]   25 100.0% Dec 22 05:57 SUB/A.TXT\n", 1, 25)},
      {"a DOS path", Listing("[generic]   25 100.0% Dec 22 05:57 SUB\\A.TXT\n", 1, 25)},
      {"a line without a size", Listing(good + "[generic] kaputt\n", 2, 25)},
      {"the count does not add up", Listing(good, 2, 25)},
      {"the total does not add up", Listing(good, 1, 26)},
      {"no total", std::string(kLhasaListing).substr(0, std::string(kLhasaListing).rfind(" Total"))},
      {"no closing rule", std::string(kLhasaListing).substr(0, std::string(kLhasaListing).find("[generic]              12"))},
  };
  EXPECT_TRUE(ParseListing(Listing(good, 1, 25)));
  for (const auto& c : cases) EXPECT_FALSE(ParseListing(c.text)) << c.what;
}

TEST(ArchiveListing, SpaceNeededRoundsEachFileToWholeBlocks) {
  EXPECT_EQ(SpaceNeeded({}), 65536u);
  EXPECT_EQ(SpaceNeeded({{"A", 1}, {"B", 4096}, {"C", 4097}, {"D", 0}}), 65536u + 4096 + 4096 + 8192);
}

// A stand-in archiver: "lha l ARCHIVE" prints the archive (a listing),
// "lha x ARCHIVE" shows its arguments, directory and input, writes STOFFKIT,
// and fails when the archive says so.
void WriteFakeArchiver(const test::TempDir& dir) {
  dir.Write("lha",
            "#!/bin/sh\n"
            "if [ \"$1\" = l ]; then cat \"$2\"; exit 0; fi\n"
            "echo \"args $# $1 $2\"; pwd; cat; echo 'auf stderr' >&2\n"
            "grep -q kaputt \"$2\" && exit 2\n"
            "echo program > STOFFKIT\n");
  fs::permissions(dir.path() + "lha", fs::perms::owner_all);
}

TEST(Unpacker, TheArchiverBesideTheInstallerComesFirst) {
  test::TempDir medium;
  WriteFakeArchiver(medium);
  EXPECT_EQ(FindArchiver(medium.path()), medium.path() + "lha");
  test::TempDir empty;
  std::string found = FindArchiver(empty.path());
  if (fs::exists("/usr/bin/lhasa")) {
    EXPECT_EQ(fs::path(found).filename(), "lhasa");
  }
}

TEST(Unpacker, RunsInTheNewDirectoryWithArgumentsAsTheyAreAndNoTerminalInput) {
  test::TempDir medium, base;
  WriteFakeArchiver(medium);
  medium.Write("STKT_.LZH", "archiv");
  std::string target = base.path() + "A$(id) &&";
  fs::create_directory(target);
  std::string streamed;
  ArchiverRun run = UnpackArchive(medium.path() + "lha", medium.path() + "STKT_.LZH", target,
                                  [&](std::string_view s) { streamed += s; });
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, streamed);
  EXPECT_NE(run.output.find("args 2 x " + medium.path() + "STKT_.LZH"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(target + "\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("auf stderr"), std::string::npos);
  EXPECT_TRUE(fs::exists(target + "/STOFFKIT"));
}

TEST(Unpacker, ExitStatusAlsoWithChildSignalsIgnored) {
  test::TempDir medium, target;
  WriteFakeArchiver(medium);
  medium.Write("STKT_.LZH", "kaputt");
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGCHLD, &ignore, &old);
  EXPECT_EQ(UnpackArchive(medium.path() + "lha", medium.path() + "STKT_.LZH", target.path(), {}).exitStatus, 2);
  medium.Write("STKT_.LZH", "gut");
  EXPECT_EQ(UnpackArchive(medium.path() + "lha", medium.path() + "STKT_.LZH", target.path(), {}).exitStatus, 0);
  sigaction(SIGCHLD, &old, nullptr);
  EXPECT_FALSE(UnpackArchive("", medium.path() + "STKT_.LZH", target.path(), {}).started);
  EXPECT_FALSE(UnpackArchive(medium.path() + "fehlt", medium.path() + "STKT_.LZH", target.path(), {}).started);
}

TEST(Unpacker, ListingProblems) {
  test::TempDir medium;
  WriteFakeArchiver(medium);
  std::string lha = medium.path() + "lha", archive = medium.path() + "STKT_.LZH";
  EXPECT_EQ(ListArchive(lha, archive).problem, "Das Archiv STKT_.LZH fehlt auf dem Quell-Laufwerk!");
  medium.Write("STKT_.LZH", kLhasaListing);
  EXPECT_EQ(ListArchive("", archive).problem, "Kein Entpackprogramm gefunden (lhasa oder lha)!");
  ArchiveListing good = ListArchive(lha, archive);
  EXPECT_EQ(good.problem, "");
  EXPECT_EQ(good.entries.size(), 3u);
  medium.Write("STKT_.LZH", std::string(kLhasaListing).substr(0, 200));
  EXPECT_EQ(ListArchive(lha, archive).problem, "Das Archiv STKT_.LZH ist nicht lesbar!");
}

// A stop signal to the installer while the archiver runs ends the archiver
// too, and the run returns.
TEST(Unpacker, AStopSignalEndsTheArchiverToo) {
  test::TempDir d;
  d.Write("lha", "#!/bin/sh\necho $$ > pid\nexec sleep 300\n");
  fs::permissions(d.path() + "lha", fs::perms::owner_all);
  const pid_t installer = ::getpid();
  const pid_t signaller = fork();
  ASSERT_GE(signaller, 0);
  if (signaller == 0) {
    while (!fs::exists(d.path() + "pid")) ::usleep(10000);
    ::usleep(50000);
    ::kill(installer, SIGTERM);
    _exit(0);
  }
  ArchiverRun run;
  {
    StopSignals stops;
    run = RunArchiver(d.path() + "lha", {"x", "STKT_.LZH"}, d.path());
    EXPECT_EQ(StopSignals::Caught(), SIGTERM);
  }
  int status = 0;
  waitpid(signaller, &status, 0);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitStatus, -1);  // ended by the signal passed on
  const pid_t archiver = std::stoi(d.Read("pid"));
  EXPECT_NE(::kill(archiver, 0), 0) << "the archiver still runs";
}

// What the real archivers do with changed bytes: jlha unpacks every file to
// its full size and ends with status 0; only the checksums find it.
TEST(Unpacker, TheChecksumsFindWhatAnArchiverLetsThrough) {
  for (const char* name : {"jlha", "lhasa"}) {
    const std::string archiver = "/usr/bin/" + std::string(name);
    if (::access(archiver.c_str(), X_OK) != 0) continue;
    test::TempDir pack, out;
    std::string text;
    for (int i = 0; i < 4000; ++i) text += std::to_string(i * 7919 % 10007) + " Wasserstoff\n";
    pack.Write("A.TXT", text);
    pack.Write("B.TXT", "kurz\n");
    ASSERT_EQ(std::system(("cd '" + pack.path() + "' && jlha a2q T.LZH A.TXT B.TXT >/dev/null 2>&1").c_str()), 0);
    ChecksumList sums;
    for (const char* f : {"A.TXT", "B.TXT"}) sums.files.emplace_back(f, Sha256Hex(pack.Read(f)));
    std::string bytes = pack.Read("T.LZH");
    for (std::size_t at : {200u, 201u, 202u}) bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    pack.Write("T.LZH", bytes);
    RunArchiver(archiver, {"x", pack.path() + "T.LZH"}, out.path());
    std::string problem = VerifyChecksums(out.path(), sums);
    EXPECT_NE(problem.find("A.TXT"), std::string::npos) << name << ": " << problem;
  }
}

// An unpacked file that cannot be read is named (as root: read as nobody).
TEST(Unpacker, AnUnpackedFileWithoutReadRightIsNamed) {
  test::TempDir out;
  out.Write("A.TXT", "Wasserstoff\n");
  fs::permissions(out.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(out.path() + "A.TXT", fs::perms::owner_write);
  ChecksumList sums;
  sums.files.emplace_back("A.TXT", Sha256Hex("Wasserstoff\n"));
  std::string problem;
  test::ExpectAsNobody([&] { return (problem = VerifyChecksums(out.path(), sums)) == "A.TXT ist nicht lesbar."; },
                       [&] { return problem; });
}

TEST(UnpackedFiles, CapitalsSizesAndPermissions) {
  test::TempDir dir;
  dir.Write("glob_var.pse", std::string(25, 'x'));
  dir.Write("stoffkit", std::string("\x7f" "ELF", 4) + std::string(96, '\0'));
  fs::permissions(dir.path() + "glob_var.pse", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"glob_var.pse", 25}, {"stoffkit", 100}}), "");
  EXPECT_TRUE(fs::exists(dir.path() + "GLOB_VAR.PSE"));
  EXPECT_FALSE(fs::exists(dir.path() + "glob_var.pse"));
  auto data = fs::status(dir.path() + "GLOB_VAR.PSE").permissions();
  auto program = fs::status(dir.path() + "STOFFKIT").permissions();
  EXPECT_NE(data & fs::perms::group_read, fs::perms::none);
  EXPECT_EQ(data & fs::perms::owner_exec, fs::perms::none);
  EXPECT_NE(program & fs::perms::owner_exec, fs::perms::none);
}

TEST(UnpackedFiles, WhatMakesAnInstallationIncomplete) {
  test::TempDir dir, elsewhere;
  dir.Write("A.TXT", "12345");
  elsewhere.Write("B.TXT", "12345");
  fs::create_symlink(elsewhere.path() + "B.TXT", dir.path() + "B.TXT");
  fs::create_directory(dir.path() + "C.TXT");
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"A.TXT", 6}}), "A.TXT ist unvollständig (5 von 6 Bytes).");
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"a.txt", 4}}), "A.TXT ist unvollständig (5 von 4 Bytes).");
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"FEHLT.TXT", 1}}), "FEHLT.TXT fehlt.");
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"B.TXT", 5}}), "B.TXT fehlt.");
  EXPECT_EQ(CompleteUnpackedFiles(dir.path(), {{"C.TXT", 0}}), "C.TXT fehlt.");
  EXPECT_EQ(fs::status(elsewhere.path() + "B.TXT").permissions() & fs::perms::others_exec, fs::perms::none);
}

}  // namespace
}  // namespace stk::install
