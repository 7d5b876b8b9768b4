#include "install/unpacker.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "dos/files.h"

namespace stk::install {

namespace fs = std::filesystem;

std::string FindArchiver(const std::string& installerDirectory) {
  if (auto beside = dos::FindFile(installerDirectory, "lha"); beside && ::access(beside->c_str(), X_OK) == 0)
    return *beside;
  // Debian's archivers answer to "lha" (jlha-utils, or lhasa through the
  // alternatives) or to "lhasa".
  for (const char* name : {"lha", "lhasa"}) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
      if (dir.empty()) continue;
      std::string candidate = dir + "/" + name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  }
  return {};
}

bool UnpackArchive(const std::string& archiver, const std::string& archive, const std::string& directory) {
  std::puts("Programm extrahiert Archiv!");
  std::fflush(stdout);
  std::error_code ec;
  if (archiver.empty() || !fs::is_regular_file(archive, ec)) return false;
  // The archiver's exit status decides success, so it must not be reaped by
  // the system when the installer was started with child signals ignored.
  struct sigaction dflt {}, old {};
  dflt.sa_handler = SIG_DFL;
  sigemptyset(&dflt.sa_mask);
  sigaction(SIGCHLD, &dflt, &old);
  pid_t pid = fork();
  if (pid < 0) {
    sigaction(SIGCHLD, &old, nullptr);
    return false;
  }
  if (pid == 0) {
    if (::chdir(directory.c_str()) != 0) _exit(126);
    execl(archiver.c_str(), "lha", "x", archive.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  sigaction(SIGCHLD, &old, nullptr);
  if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  // Archives carry no permissions: the program files become executable again.
  bool found = false;
  for (const char* name : {"STOFFKIT", "STKT_SET.OVL", "STKT_INV.OVL", "INSTALL"}) {
    if (auto file = dos::FindFile(directory + "/", name)) {
      fs::permissions(*file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                      fs::perm_options::add, ec);
      found = found || std::string(name) == "STOFFKIT";
    }
  }
  return found;
}

}  // namespace stk::install
