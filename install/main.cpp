// The installer of STOFFKIT (INSTALL on the distribution medium).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "dos/files.h"
#include "install/installer.h"
#include "install/unpacker.h"
#include "textui/terminal/terminal_backend.h"
#include "textui/ui.h"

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
  InstallResult result;
  {
    std::unique_ptr<stk::textui::Backend> backend;
    try {
      backend = stk::textui::MakeTerminalBackend();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "INSTALL: Das Terminal kann nicht benutzt werden (%s).\n", e.what());
      return 1;
    }
    stk::textui::Ui ui(*backend);
    result = RunInstaller(ui, host);
    stk::textui::LeaveMessage(*backend, result.message);
  }  // the terminal is restored here, and the message left on it
  if (result.end == InstallResult::End::EnterDirectory) {
    // A process cannot change its parent's directory: the user gets a shell
    // of their own, started in the new directory.
    if (::chdir(result.directory.c_str()) == 0) {
      const char* shell = std::getenv("SHELL");
      if (!shell || !*shell) shell = "/bin/sh";
      std::printf("Neues Verzeichnis: %s (zurück mit exit)\n", result.directory.c_str());
      std::fflush(stdout);
      execl(shell, shell, static_cast<char*>(nullptr));
    }
    return 1;
  }
  return result.end == InstallResult::End::Finished ? 0 : 1;
}
