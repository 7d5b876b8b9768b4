#include "install/unpacker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "dos/files.h"
#include "install/stop_signals.h"

namespace stk::install {

namespace fs = std::filesystem;

namespace {

std::string OnPath(const char* name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

std::string FindArchiver(const std::string& installerDirectory) {
  if (auto beside = dos::FindFile(installerDirectory, "lha"); beside && ::access(beside->c_str(), X_OK) == 0)
    return *beside;
  for (const char* name : {"lhasa", "lha"})
    if (auto found = OnPath(name); !found.empty()) return found;
  return {};
}

ArchiverRun RunArchiver(const std::string& archiver, const std::vector<std::string>& args,
                        const std::string& directory, const OutputSink& sink) {
  ArchiverRun run;
  if (archiver.empty()) return run;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return run;
  std::vector<char*> argv;
  std::string name = "lha";
  argv.push_back(name.data());
  std::vector<std::string> copies = args;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The exit status counts, so the child must not be reaped by the system
  // when the installer was started with child signals ignored.
  struct sigaction dflt {}, old {};
  dflt.sa_handler = SIG_DFL;
  sigemptyset(&dflt.sa_mask);
  sigaction(SIGCHLD, &dflt, &old);
  pid_t pid = fork();
  if (pid == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out[1], 1) < 0 || ::dup2(out[1], 2) < 0) _exit(126);
    if (::chdir(directory.c_str()) != 0) _exit(126);
    execv(archiver.c_str(), argv.data());
    _exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    sigaction(SIGCHLD, &old, nullptr);
    return run;
  }
  run.started = true;
  // A stop signal to the installer ends the unpacker too.
  bool stopped = false;
  auto stopChild = [&] {
    if (stopped || !StopSignals::Caught()) return;
    ::kill(pid, SIGTERM);
    stopped = true;
  };
  char buf[4096];
  for (;;) {
    stopChild();
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::string_view chunk(buf, static_cast<std::size_t>(n));
    run.output += chunk;
    if (sink) sink(chunk);
  }
  ::close(out[0]);
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) stopChild();
  sigaction(SIGCHLD, &old, nullptr);
  if (waited == pid && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  if (run.exitStatus == 127 || run.exitStatus == 126) run.started = false;
  return run;
}

ArchiveListing ListArchive(const std::string& archiver, const std::string& archive) {
  ArchiveListing listing;
  std::error_code ec;
  if (!fs::is_regular_file(archive, ec)) {
    listing.problem = "Das Archiv STKT_.LZH fehlt auf dem Quell-Laufwerk!";
    return listing;
  }
  if (archiver.empty()) {
    listing.problem = "Kein Entpackprogramm gefunden (lhasa oder lha)!";
    return listing;
  }
  ArchiverRun run = RunArchiver(archiver, {"l", fs::absolute(archive).string()}, "/");
  auto entries = run.started && run.exitStatus == 0 ? ParseListing(run.output) : std::nullopt;
  if (!entries) {
    listing.problem = "Das Archiv STKT_.LZH ist nicht lesbar!";
    return listing;
  }
  listing.entries = std::move(*entries);
  return listing;
}

ArchiverRun UnpackArchive(const std::string& archiver, const std::string& archive, const std::string& directory,
                          const OutputSink& sink) {
  return RunArchiver(archiver, {"x", fs::absolute(archive).string()}, directory, sink);
}

}  // namespace stk::install
