// The installer of STOFFKIT (INSTALL on the distribution medium).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "dos/files.h"
#include "install/installer.h"
#include "install/unpacker.h"
#include "textui/program_runner.h"
#include "textui/screen_backend.h"
#include "textui/terminal/terminal_backend.h"

int main() {
  using namespace stk::install;
  std::string medium = stk::dos::ExecutableDirectory();
  InstallerHost host;
  host.drives = DriveMap::Standard(medium);
  std::string archiver = FindArchiver(medium);
  host.list = [&](const std::string& archive) { return ListArchive(archiver, archive); };
  host.unpack = [&](const std::string& archive, const std::string& directory, const OutputSink& sink) {
    return UnpackArchive(archiver, archive, directory, sink);
  };
  // The installer runs on a terminal only, never in the page.
  stk::textui::ProgramScreen terminal{[] { return stk::textui::MakeTerminalBackend(); },
                                      &stk::textui::LeaveMessage};
  return stk::textui::RunProgram(
      "INSTALL", terminal,
      [&](stk::textui::Ui& ui) {
        InstallResult result = RunInstaller(ui, host);
        stk::ProgramExit exit;
        exit.status = result.end == InstallResult::End::Finished ? 0 : 1;
        exit.message = result.message;
        // A process cannot change its parent's directory: the user gets a
        // shell of their own, started in the new directory.
        if (result.end == InstallResult::End::EnterDirectory) exit.handOverPath = result.directory;
        return exit;
      },
      [](const stk::ProgramExit& exit) {
        if (::chdir(exit.handOverPath.c_str()) != 0) return;
        const char* shell = std::getenv("SHELL");
        if (!shell || !*shell) shell = "/bin/sh";
        std::printf("Neues Verzeichnis: %s (zurück mit exit)\n", exit.handOverPath.c_str());
        std::fflush(stdout);
        execl(shell, shell, static_cast<char*>(nullptr));
      });
}
