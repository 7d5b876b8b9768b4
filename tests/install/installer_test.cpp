#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp437.h"
#include "install/installer.h"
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
  std::vector<std::pair<std::string, std::string>> unpacked;
  bool unpackWorks = true;
  InstallResult result;
  bool scriptUsedUp = false;

  InstallRun() {
    host.drives.Map('A', medium.path());
    host.drives.Map('C', target.path());
    host.freeBytes = [this](const std::string&) { return free; };
    host.unpack = [this](const std::string& archive, const std::string& dir) {
      unpacked.emplace_back(archive, dir);
      return unpackWorks;
    };
  }
  void Run() {
    try {
      result = RunInstaller(ui, host);
    } catch (const ScriptExhausted&) {
      scriptUsedUp = true;
    }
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
  EXPECT_EQ(run.unpacked[0].second, run.target.path() + "STOFFKIT");
  EXPECT_EQ(run.result.directory, run.target.path() + "STOFFKIT");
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

TEST(Installer, FreeSpaceBoundary) {
  for (auto [free, enough] : {std::pair<std::uint64_t, bool>{469999, false}, {470000, true}}) {
    InstallRun run;
    run.free = free;
    run.ToDialog().Key(key::wEnter).Key(key::wEnter);
    run.Run();
    EXPECT_EQ(run.Shows(12, "Zuwenig Speicherplatz auf der Diskette!"), !enough) << free;
    EXPECT_EQ(run.Shows(22, "Installation abgebrochen!"), !enough) << free;
    EXPECT_EQ(run.Shows(7, "In welches Verzeichnis sollen die Dateien kopiert werden?"), enough) << free;
  }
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

TEST(Installer, AFailedUnpackIsNotReportedAsSuccess) {
  InstallRun run;
  run.unpackWorks = false;
  run.ToDialog().Key(key::wEnter).Key(key::wEnter).Key(key::wEnter).Type("j");
  run.Run();
  EXPECT_TRUE(run.Shows(6, "Entpacken fehlgeschlagen!"));
  EXPECT_FALSE(run.Shows(6, "Alle Dateien entpackt"));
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
