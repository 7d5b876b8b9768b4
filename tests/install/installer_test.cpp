#include <gtest/gtest.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "core/cp437.h"
#include "install/checksums.h"
#include "install/installer.h"
#include "tests/support/as_nobody.h"
#include "tests/support/run_outcome.h"
#include "tests/support/temp_dir.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk::install {
namespace {

using namespace textui;
namespace fs = std::filesystem;

struct InstallRun {
  test::TempDir medium;
  test::TempDir target;
  HeadlessBackend input;
  Ui ui{input};
  InstallerHost host;
  std::uint64_t free = 10'000'000;
  std::vector<ArchiveEntry> package = {{"GLOB_VAR.PSE", 25}, {"PSEINFOS.PSE", 19791}, {"STOFFKIT", 9000}};
  std::string listProblem;
  // The archiver double: writes the first `written` files of the package
  // (the last of them only half when `cut`, with one byte changed when
  // `flip`), prints `words`, ends with `status`; `signal` comes meanwhile.
  std::size_t written = 99;
  bool flip = false;
  int signal = 0;
  bool cut = false;
  bool started = true;
  int status = 0;
  std::string words = "STOFFKIT\t- Melted   :  ooo\n";
  std::string screenWhileUnpacking;  // rows 1 and 2 as the archiver saw them
  std::vector<std::pair<std::string, std::string>> unpacked;
  InstallResult result;
  bool scriptUsedUp = false;

  InstallRun() {
    host.drives.Map('A', medium.path());
    host.drives.Map('C', target.path());
    host.freeBytes = [this](const std::string&) { return free; };
    // The medium's checksum list of the package the double writes.
    std::string sums;
    for (const auto& e : package) sums += Sha256Hex(std::string(e.size, 'x')) + "  " + e.name + "\n";
    medium.Write(kChecksumFileName, sums);
    host.list = [this](const std::string&) { return ArchiveListing{package, listProblem}; };
    host.unpack = [this](const std::string& archive, const std::string& dir, const OutputSink& sink) {
      unpacked.emplace_back(archive, dir);
      std::size_t n = std::min(written, package.size());
      for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t size = cut && i + 1 == n ? package[i].size / 2 : package[i].size;
        std::string bytes(size, 'x');
        if (flip && i + 1 == n) bytes[size / 2] = 'y';
        std::ofstream(dir + "/" + package[i].name) << bytes;
      }
      if (signal) ::raise(signal);
      sink(words);
      screenWhileUnpacking = Row(1) + "|" + Row(2);
      return ArchiverRun{started, status, words};
    };
  }
  void Run() {
    scriptUsedUp = test::RunToOutcome([&] { result = RunInstaller(ui, host); }).scriptUsedUp;
  }
  std::string Row(int r) const {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(ui.CellAt(r, c).ch);
    return s;
  }
  bool Shows(int r, const std::string& utf8) const { return Row(r).find(Cp437(utf8)) != std::string::npos; }
  bool Showed(const std::string& utf8) const { return input.EverShowed(Cp437(utf8)); }
  // Start screen and colour confirmation passed.
  HeadlessBackend& ToDialog() { return input.Type("x").Key(key::wEnter); }
};

TEST(Installer, FullInstallationWithTheDefaults) {
  InstallRun run;
  run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter);
  run.input.Type("y").Key(key::wEsc);
  run.Run();
  ASSERT_FALSE(run.scriptUsedUp);
  EXPECT_EQ(run.result.end, InstallResult::End::EnterDirectory);
  EXPECT_TRUE(fs::is_directory(run.target.path() + "STOFFKIT"));
  ASSERT_EQ(run.unpacked.size(), 1u);
  EXPECT_EQ(run.unpacked[0].first, run.medium.path() + "STKT_.LZH");
  // Unpacked beside the target, then put in its place.
  EXPECT_EQ(run.unpacked[0].second.rfind(run.target.path() + ".STOFFKIT.entpacken-", 0), 0u) << run.unpacked[0].second;
  EXPECT_FALSE(fs::exists(run.unpacked[0].second));
  EXPECT_EQ(run.result.directory, run.target.path() + "STOFFKIT");
  for (const auto& e : run.package)
    EXPECT_EQ(fs::file_size(run.target.path() + "STOFFKIT/" + e.name), e.size) << e.name;
}

TEST(Installer, ConfirmationShowsTheInstallationPathInCapitals) {
  InstallRun run;
  run.ToDialog().Type("a").Key(key::wEnter).Type("c").Key(key::wEnter).Type("chemie").Key(key::wEnter);
  run.Run();
  EXPECT_TRUE(run.Shows(9, "Installationspfad:"));
  EXPECT_TRUE(run.Shows(9, "A: ---> C:\\CHEMIE"));
  EXPECT_EQ(run.ui.CellAt(9, 22).attr, 0x1E);
  EXPECT_TRUE(run.Shows(11, "Bitte mit RETURN bestätigen oder abbrechen mit ESCAPE."));
}

TEST(Installer, DriveRetryLoops) {
  struct Case { const char* typed; } cases[] = {{"1"}, {"Q"}, {"%"}};
  for (const auto& c : cases) {
    InstallRun run;
    run.ToDialog().Type(c.typed).Key(key::wEnter);
    run.Run();
    EXPECT_TRUE(run.Showed("Angegebenes Laufwerk existiert nicht oder ist nicht bereit")) << c.typed;
    EXPECT_FALSE(run.Shows(5, "Angegebenes Laufwerk")) << "blanked before asking again";
    EXPECT_EQ(run.Row(3).substr(62, 1), "A") << "default offered again";
  }
  InstallRun target;
  target.ToDialog().Key(key::wEnter).Type("7").Key(key::wEnter);
  target.Run();
  EXPECT_TRUE(target.Showed("Angegebenes Laufwerk existiert nicht oder ist nicht bereit"));
}

// The user's own medium without read right is not ready (as root: nobody's,
// read as nobody).
TEST(Installer, ADriveWithoutReadRightIsNotReady) {
  InstallRun run;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(run.medium.path().c_str(), test::kNobody, test::kNobody), 0);
  }
  fs::permissions(run.medium.path(), fs::perms::none);
  run.ToDialog().Key(key::wEnter);
  test::ExpectAsNobody(
      [&] {
        run.Run();
        return run.Showed("Angegebenes Laufwerk existiert nicht oder ist nicht bereit");
      },
      [&] { return run.Row(5); });
}

TEST(Installer, TheRoomNeededIsTakenFromTheArchive) {
  InstallRun probe;
  std::uint64_t needed = SpaceNeeded(probe.package);
  for (auto [free, enough] : {std::pair<std::uint64_t, bool>{needed - 1, false}, {needed, true}}) {
    InstallRun run;
    run.free = free;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter);
    run.Run();
    EXPECT_EQ(run.Shows(12, "Zuwenig Speicherplatz auf der Diskette!"), !enough) << free;
    EXPECT_EQ(run.Shows(22, "Installation abgebrochen!"), !enough) << free;
    EXPECT_EQ(run.Shows(7, "In welches Verzeichnis sollen die Dateien kopiert werden?"), enough) << free;
    if (!enough) {
      EXPECT_TRUE(run.Shows(13, "(benötigt " + std::to_string(needed) + " Bytes, frei " +
                                    std::to_string(needed - 1) + " Bytes)"));
      EXPECT_EQ(run.result.message.find("Zuwenig Speicherplatz auf der Diskette!\n"), 0u);
      EXPECT_NE(run.result.message.find("Installation abgebrochen!\n"), std::string::npos);
    }
  }
}

TEST(Installer, AnArchiveThatCannotBeListedOrLacksTheProgramEndsBeforeAnythingIsMade) {
  struct Case {
    const char* listProblem;
    std::vector<ArchiveEntry> package;
    const char* shown;
  } cases[] = {
      {"Das Archiv STKT_.LZH ist nicht lesbar!", {}, "Das Archiv STKT_.LZH ist nicht lesbar!"},
      {"", {{"GLOB_VAR.PSE", 25}, {"PSEINFOS.PSE", 19791}}, "Das Archiv STKT_.LZH ist unvollständig!"},
  };
  for (const auto& c : cases) {
    InstallRun run;
    run.listProblem = c.listProblem;
    run.package = c.package;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter);
    run.Run();
    EXPECT_TRUE(run.Shows(12, c.shown)) << c.shown;
    EXPECT_TRUE(run.Shows(22, "Installation abgebrochen!"));
    EXPECT_EQ(run.result.end, InstallResult::End::Aborted);
    EXPECT_EQ(run.result.message, std::string(c.shown) + "\nInstallation abgebrochen!\n");
    EXPECT_TRUE(fs::is_empty(run.target.path()));
  }
  InstallRun small;
  small.package = {{"stoffkit", 9000}};
  small.ToDialog().Key(key::wEnter).Key(key::wEnter);
  small.Run();
  EXPECT_TRUE(small.Shows(7, "In welches Verzeichnis")) << "lhasa lists the program in small letters";
}

TEST(Installer, InvalidNamesAreAskedForAgainSilently) {
  for (const char* name : {"A.B", " ", "MÜLL"}) {
    InstallRun run;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter).Type(Cp437(name)).Key(key::wEnter);
    run.Run();
    EXPECT_TRUE(run.scriptUsedUp) << name;
    EXPECT_EQ(run.Row(7).substr(66, 8), "STOFFKIT") << name;
    EXPECT_EQ(run.Row(9).find("Installationspfad"), std::string::npos) << name;
  }
}

TEST(Installer, AnExistingDirectoryIsRefusedWithAMessage) {
  InstallRun run;
  fs::create_directory(run.target.path() + "stoffkit");
  run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter);
  run.Run();
  EXPECT_TRUE(run.Showed("Das angegebene Verzeichnis existiert bereits. Pfad ändern!"));
  EXPECT_EQ(run.Row(7).substr(66, 8), "STOFFKIT");
}

TEST(Installer, ShellCharactersMakeExactlyThatDirectory) {
  for (auto [typed, made] : {std::pair<const char*, const char*>{"A$(id)", "A$(ID)"}, {"X&&Y", "X&&Y"},
                            {"{%^~!#}", "{%^~!#}"}}) {
    InstallRun run;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter).Type(typed).Key(key::wEnter).Type("j").Type("q");
    run.Run();
    EXPECT_TRUE(fs::is_directory(run.target.path() + made)) << typed;
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(run.target.path())) ++entries;
    EXPECT_EQ(entries, 1u) << typed;
  }
}

TEST(Installer, TheColourConfirmationWaitsForReturnOrEsc) {
  InstallRun run;
  run.input.Type("x").Type("j").Type(" ");
  run.Run();
  EXPECT_TRUE(run.scriptUsedUp);
  EXPECT_TRUE(run.Shows(4, "Das Installationsprogramm hat eine VGA-Karte festgestellt."));
  InstallRun noColours;
  noColours.input.SetColours(false);
  noColours.input.Type("x").Type("y");
  noColours.Run();
  EXPECT_EQ(noColours.result.end, InstallResult::End::NoColours);
}

TEST(Installer, EscAtEveryStepAbortsAtRow22) {
  std::vector<std::vector<KeyWord>> paths = {
      {},
      {key::wChar('x')},
      {key::wChar('x'), key::wEnter},
      {key::wChar('x'), key::wEnter, key::wEnter},
      {key::wChar('x'), key::wEnter, key::wEnter, key::wEnter},
      {key::wChar('x'), key::wEnter, key::wEnter, key::wEnter, key::wEnter},
  };
  for (const auto& path : paths) {
    InstallRun run;
    run.input.Keys(path).Key(key::wEsc);
    run.Run();
    EXPECT_EQ(run.result.end, InstallResult::End::Aborted) << path.size();
    EXPECT_EQ(run.Row(22).substr(2, 25), "Installation abgebrochen!") << path.size();
    EXPECT_TRUE(run.unpacked.empty());
  }
}

TEST(Installer, AnIncompleteInstallationSaysWhyAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::size_t written;
    bool cut, started;
    int status;
    const char* words;
    const char* reason;
  } cases[] = {
      {"disk full, status 0", 3, true, true, 0, "SEVERE: java.io.IOException: No space left on device\n",
       "STOFFKIT ist unvollständig (4500 von 9000 Bytes)."},
      {"archive cut between files", 2, false, true, 0, "", "STOFFKIT fehlt."},
      {"CRC error, files complete", 3, false, true, 1, "\rstoffkit\t- Failure  \n",
       "Das Entpackprogramm meldet einen Fehler (Status 1)."},
      {"archiver killed", 3, false, true, -1, "", "Das Entpackprogramm wurde abgebrochen."},
      {"archiver not started", 0, false, false, -1, "", "Das Entpackprogramm konnte nicht gestartet werden."},
      {"damaged, status 0", 99, false, true, 0, "", "STOFFKIT ist beschädigt (Prüfsumme stimmt nicht)."},
      {"stopped by a signal", 99, false, true, 0, "", "Das Entpacken wurde durch ein Signal beendet."},
  };
  for (const auto& c : cases) {
    InstallRun run;
    run.written = c.written;
    run.cut = c.cut;
    run.started = c.started;
    run.status = c.status;
    run.words = c.words;
    run.flip = std::string(c.what).find("damaged") == 0;
    run.signal = std::string(c.what).find("signal") != std::string::npos ? SIGTERM : 0;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
    run.Run();
    EXPECT_EQ(run.result.end, InstallResult::End::Failed) << c.what;
    EXPECT_FALSE(run.Showed("Alle Dateien entpackt")) << c.what;
    EXPECT_TRUE(run.Shows(6, "Entpacken fehlgeschlagen! - Installation nicht vollständig -")) << c.what;
    EXPECT_TRUE(run.Shows(8, c.reason)) << c.what;
    EXPECT_TRUE(run.Shows(22, "Installation abgebrochen!")) << c.what;
    EXPECT_FALSE(fs::exists(run.target.path() + "STOFFKIT")) << c.what;
    EXPECT_TRUE(fs::is_empty(run.target.path())) << c.what;
    std::string screen;
    for (int r = 6; r <= 22; ++r) screen += run.Row(r);
    EXPECT_NE(screen.find("C:\\STOFFKIT wurde wieder entfernt."), std::string::npos) << c.what;
    for (const char* line : {"Entpacken fehlgeschlagen!", c.reason, "wurde wieder entfernt.", "Installation abgebrochen!"})
      EXPECT_NE(run.result.message.find(line), std::string::npos) << c.what << ": " << line;
    if (std::string(c.words).find("No space") != std::string::npos) {
      EXPECT_TRUE(run.Shows(10, "Meldung des Entpackprogramms:"));
      EXPECT_TRUE(run.Shows(11, "SEVERE: java.io.IOException: No space left on device"));
    }
    if (std::string(c.words).find("Failure") != std::string::npos) {
      EXPECT_TRUE(run.Shows(11, "stoffkit - Failure"));
    }
  }
}

// The medium's list decides: a file it does not know, or a list that is
// missing or damaged, installs nothing.
TEST(Installer, TheChecksumListMustBeThereAndNameEveryFile) {
  struct Case {
    const char* what;
    std::string list;  // "" leaves it out
    const char* reason;
    int row;
  } cases[] = {
      {"no list", "", "Die Prüfsummenliste STKT_.SHA fehlt auf dem Quell-Laufwerk!", 12},
      {"damaged list", "no checksum here\n", "Die Prüfsummenliste STKT_.SHA ist beschädigt!", 12},
      {"a file not listed", Sha256Hex(std::string(25, 'x')) + "  GLOB_VAR.PSE\n" + Sha256Hex(std::string(9000, 'x')) +
                                "  STOFFKIT\n", "PSEINFOS.PSE gehört nicht zum Paket.", 8},
  };
  for (const auto& c : cases) {
    InstallRun run;
    if (c.list.empty()) run.medium.Remove(kChecksumFileName);
    else run.medium.Write(kChecksumFileName, c.list);
    run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
    run.Run();
    EXPECT_NE(run.result.end, InstallResult::End::Finished) << c.what;
    EXPECT_TRUE(run.Shows(c.row, c.reason)) << c.what;
    EXPECT_TRUE(fs::is_empty(run.target.path())) << c.what;
  }
}

TEST(Installer, ADirectoryThatCannotBeMadeIsSaidAlsoAfterTheEnd) {
  InstallRun run;
  // The target's medium goes after it was found ready.
  run.host.freeBytes = [&](const std::string&) {
    fs::remove_all(run.target.path());
    return std::uint64_t{10'000'000};
  };
  run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
  run.Run();
  EXPECT_TRUE(run.Shows(6, "Das Verzeichnis konnte nicht angelegt werden!"));
  EXPECT_EQ(run.result.message, "Das Verzeichnis konnte nicht angelegt werden!\nInstallation abgebrochen!\n");
}

TEST(Installer, ASecondTryWorksOnceThereIsRoom) {
  InstallRun first;
  first.written = 3;
  first.cut = true;
  first.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
  first.Run();
  ASSERT_EQ(first.result.end, InstallResult::End::Failed);
  InstallRun second;
  second.host.drives.Map('C', first.target.path());
  second.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j").Type("q");
  second.Run();
  EXPECT_FALSE(second.Showed("Das angegebene Verzeichnis existiert bereits."));
  EXPECT_EQ(second.result.end, InstallResult::End::Finished);
  EXPECT_EQ(second.result.message, "Alle Dateien entpackt und kopiert! - Installation beendet! -\n");
  EXPECT_EQ(fs::file_size(first.target.path() + "STOFFKIT/STOFFKIT"), 9000u);
}

TEST(Installer, TheArchiversOutputStandsOnItsOwnScreenAndGoesAgain) {
  InstallRun run;
  run.words = "Melting stoffkit\n";
  run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
  run.Run();
  EXPECT_EQ(run.screenWhileUnpacking.substr(0, 27), "Programm extrahiert Archiv!");
  EXPECT_EQ(run.screenWhileUnpacking.substr(81, 16), "Melting stoffkit");
  EXPECT_EQ(run.input.suspends(), 0) << "the archiver never writes to the terminal";
  EXPECT_TRUE(run.Shows(1, "STOFFKIT"));
  EXPECT_TRUE(run.Shows(6, "Alle Dateien entpackt"));
  for (int r = 1; r <= 25; ++r) {
    EXPECT_FALSE(run.Shows(r, "Melting")) << r;
  }
}

TEST(Installer, DirectoryNameCharacters) {
  EXPECT_TRUE(IsValidDirectoryName("STOFFKIT"));
  EXPECT_TRUE(IsValidDirectoryName("_^$~!#%&-{(})"));
  EXPECT_FALSE(IsValidDirectoryName("A.B"));
  EXPECT_FALSE(IsValidDirectoryName("A B"));
  EXPECT_FALSE(IsValidDirectoryName("A\\B"));
  EXPECT_FALSE(IsValidDirectoryName("A/B"));
  EXPECT_FALSE(IsValidDirectoryName(Cp437("Ä")));
}

TEST(Drives, MapFileAndPaths) {
  test::TempDir dir;
  dir.Write("LAUFWERK.TXT", "D=/media/usb\r\nkein Eintrag\nc=/tmp/ziel\n");
  DriveMap map = DriveMap::Standard(dir.path());
  EXPECT_EQ(map.DirectoryOf("a:"), dir.path());
  EXPECT_EQ(map.DirectoryOf("D:"), "/media/usb/");
  EXPECT_EQ(map.HostPath("C:\\CHEMIE"), "/tmp/ziel/CHEMIE");
  EXPECT_FALSE(map.DirectoryOf("1:"));
  EXPECT_FALSE(map.DirectoryOf("Q:"));
}

}  // namespace
}  // namespace stk::install
