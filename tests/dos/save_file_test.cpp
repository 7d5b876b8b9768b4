// The save writer: the whole text or nothing, never through a link or into
// something that is not a plain file, and no temporary file left behind.
#include <gtest/gtest.h>
#include <sched.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/program_error.h"
#include "dos/save_file.h"
#include "tests/support/temp_dir.h"

namespace stk::dos {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLines = {"Wasserstoff#H#", "Helium#He#"};
const std::string kText = "Wasserstoff#H#\r\nHelium#He#\r\n";

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int Mode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

int SaveError(const std::string& path, const std::vector<std::string>& lines = kLines) {
  try {
    WriteSaveFile(path, lines);
  } catch (const ProgramError& e) {
    return e.number();
  }
  return 0;
}

// Runs body in a child process (for limits and mounts that must not touch
// the test program); its exit status.
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SaveFile, WritesCrLfLinesAndKeepsTheAccessBitsOfTheFileReplaced) {
  test::TempDir d;
  ::umask(022);
  WriteSaveFile(d.path() + "Kurzinfo.dat", kLines);
  EXPECT_EQ(d.Read("Kurzinfo.dat"), kText);
  EXPECT_EQ(Mode(d.path() + "Kurzinfo.dat"), 0644);

  fs::permissions(d.path() + "Kurzinfo.dat", fs::perms(0600));
  WriteSaveFile(d.path() + "Kurzinfo.dat", {"neu#"});
  EXPECT_EQ(d.Read("Kurzinfo.dat"), "neu#\r\n");
  EXPECT_EQ(Mode(d.path() + "Kurzinfo.dat"), 0600);
  EXPECT_EQ(Names(d.path()), std::vector<std::string>{"Kurzinfo.dat"});
}

TEST(SaveFile, AFileNamedInOtherCaseIsTheOneReplacedAndSetIdBitsAreNotCarriedOver) {
  test::TempDir d;
  d.Write("KURZINFO.DAT", "alt\r\n");
  ::chmod((d.path() + "KURZINFO.DAT").c_str(), 06755);
  WriteSaveFile(d.path() + "Kurzinfo.dat", kLines);
  EXPECT_EQ(Names(d.path()), std::vector<std::string>{"KURZINFO.DAT"});
  EXPECT_EQ(d.Read("KURZINFO.DAT"), kText);
  EXPECT_EQ(Mode(d.path() + "KURZINFO.DAT"), 0755);
}

// What another user may have put in the save file's place: nothing is
// written through it or into it, and it stays as it was.
TEST(SaveFile, ALinkOrAnythingButAPlainFileIsRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const test::TempDir&, const std::string& save)> plant;
  };
  const Case cases[] = {
      {"link to a file", [](auto& d, auto& save) { fs::create_symlink(d.path() + "victim", save); }},
      {"dangling link", [](auto& d, auto& save) { fs::create_symlink(d.path() + "nowhere", save); }},
      {"directory", [](auto&, auto& save) { fs::create_directory(save); }},
      {"FIFO", [](auto&, auto& save) { ::mkfifo(save.c_str(), 0644); }},
  };
  for (const auto& c : cases) {
    test::TempDir d;
    d.Write("victim", "secret\n");
    std::string save = d.path() + "Kurzinfo.dat";
    c.plant(d, save);
    auto before = Names(d.path());
    EXPECT_EQ(SaveError(save), err::WriteFailed) << c.name;
    EXPECT_EQ(d.Read("victim"), "secret\n") << c.name;
    EXPECT_EQ(Names(d.path()), before) << c.name;
    EXPECT_FALSE(fs::exists(d.path() + "nowhere")) << c.name;
  }
}

// The temporary name is not known in advance: a link planted under any name
// of the pid's kind is neither followed nor removed.
TEST(SaveFile, ALinkPlantedUnderAGuessedTemporaryNameIsNotFollowed) {
  test::TempDir d;
  d.Write("victim", "secret\n");
  for (const std::string& guess : {".stk-save-" + std::to_string(::getpid()) + ".tmp", std::string(".Kurzinfo.dat.tmp")})
    fs::create_symlink(d.path() + "victim", d.path() + guess);
  WriteSaveFile(d.path() + "Kurzinfo.dat", kLines);
  EXPECT_EQ(d.Read("victim"), "secret\n");
  EXPECT_EQ(d.Read("Kurzinfo.dat"), kText);
  EXPECT_EQ(Names(d.path()).size(), 4u);
}

// The file size limit: the kernel's SIGXFSZ must not end the program, the
// write fails and the old file stays whole.
TEST(SaveFile, AFileSizeLimitIsAnErrorThatLeavesTheOldFileWhole) {
  test::TempDir d;
  d.Write("Kurzinfo.dat", "alt\r\n");
  std::vector<std::string> big(200, std::string(100, 'x'));
  int status = InChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    return SaveError(d.path() + "Kurzinfo.dat", big) == err::WriteFailed ? 0 : 1;
  });
  EXPECT_EQ(status, 0) << "128 + " << status - 128 << " is a death by signal";
  EXPECT_EQ(d.Read("Kurzinfo.dat"), "alt\r\n");
  EXPECT_EQ(Names(d.path()), std::vector<std::string>{"Kurzinfo.dat"});
}

// Without root: a user namespace of our own in which we are root.
bool BecomeRootOfOwnNamespace() {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  auto put = [](const char* file, const std::string& text) {
    std::ofstream f(file);
    return static_cast<bool>(f << text << std::flush);
  };
  put("/proc/self/setgroups", "deny");
  return put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
         put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// A full disk: a small tmpfs of its own in a private mount namespace.
TEST(SaveFile, AFullDiskIsAnErrorThatLeavesTheOldFileWhole) {
  test::TempDir d;
  int status = InChild([&] {
    bool own = ::geteuid() == 0 ? ::unshare(CLONE_NEWNS) == 0 : BecomeRootOfOwnNamespace();
    if (!own || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", d.path().c_str(), "tmpfs", 0, "size=32k") != 0)
      return 77;
    {
      std::ofstream old(d.path() + "Kurzinfo.dat", std::ios::binary);
      old << "alt\r\n";
    }
    {
      std::ofstream fill(d.path() + "fill", std::ios::binary);
      std::string block(4096, 'f');
      while (fill.write(block.data(), block.size())) {
      }
    }
    std::vector<std::string> big(200, std::string(100, 'x'));
    if (SaveError(d.path() + "Kurzinfo.dat", big) != err::WriteFailed) return 1;
    std::ifstream in(d.path() + "Kurzinfo.dat", std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old != "alt\r\n") return 2;
    return Names(d.path()) == std::vector<std::string>{"Kurzinfo.dat", "fill"} ? 0 : 3;
  });
  if (status == 77) GTEST_SKIP() << "no mount namespace for a small tmpfs here";
  EXPECT_EQ(status, 0);
}

// A kill while the save is under way: the old file stays, the half-made one
// goes, and the signal is still there to end the program.
TEST(SaveFile, AnEndingSignalDuringTheSaveLeavesTheOldFileAndIsStillDelivered) {
  test::TempDir d;
  d.Write("Kurzinfo.dat", "alt\r\n");
  sigset_t term, previous;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigprocmask(SIG_BLOCK, &term, &previous);
  raise(SIGTERM);
  EXPECT_EQ(SaveError(d.path() + "Kurzinfo.dat"), err::WriteFailed);
  EXPECT_EQ(d.Read("Kurzinfo.dat"), "alt\r\n");
  EXPECT_EQ(Names(d.path()), std::vector<std::string>{"Kurzinfo.dat"});
  timespec none{0, 0};
  EXPECT_EQ(sigtimedwait(&term, nullptr, &none), SIGTERM);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// The temporary file of a save under way, if there is one (and only one).
std::string TemporaryFile(const std::string& dir) {
  for (const auto& name : Names(dir))
    if (name.rfind(".Kurzinfo.dat.", 0) == 0) return name;
  return {};
}

// Whether another process holds the file's lock.
bool HeldByAnother(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// A kill no signal hold can stop leaves the temporary file; the next start
// removes it, but never one that a save under way still holds.
TEST(SaveFile, AKilledSavesTemporaryFileIsRemovedOnceNothingHoldsIt) {
  test::TempDir d;
  d.Write("Kurzinfo.dat", "alt\r\n");
  std::string left;
  for (std::size_t mb = 32; left.empty() && mb <= 1024; mb *= 2) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      WriteSaveFile(d.path() + "Kurzinfo.dat", {std::string(mb << 20, 'x')});
      _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (TemporaryFile(d.path()).empty()) continue;
      ::kill(pid, SIGSTOP);  // caught in the middle
      left = TemporaryFile(d.path());
      // Stopped between making its file and taking hold of it: the writer
      // would see a clean-up and take another name; let it go on.
      if (!left.empty() && !HeldByAnother(d.path() + left)) {
        left.clear();
        ::kill(pid, SIGCONT);
        ::usleep(1000);
        continue;
      }
      if (!left.empty()) {
        RemoveStaleSaveFiles(d.path());
        EXPECT_EQ(TemporaryFile(d.path()), left) << "a save under way lost its file";
      }
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    // A save that ended before it was caught is tried again, larger.
    if (!left.empty() && TemporaryFile(d.path()).empty()) left.clear();
  }
  ASSERT_FALSE(left.empty()) << "no save was caught under way";
  EXPECT_EQ(d.Read("Kurzinfo.dat"), "alt\r\n");
  RemoveStaleSaveFiles(d.path());
  EXPECT_EQ(Names(d.path()), std::vector<std::string>{"Kurzinfo.dat"});
}

TEST(SaveFile, OnlyFilesOfTheTemporaryNamePatternAreCleanedUp) {
  test::TempDir d;
  const std::vector<std::string> kept = {"Kurzinfo.dat", ".Kurzinfo.dat.abc", ".Kurzinfo.dat.abcdefghijk!",
                                         "Kurzinfo.dat.abcdefghijkl", "..abcdefghijkl", ".a.bcdefghijklmn0"};
  for (const auto& name : kept) d.Write(name, "x");
  d.Write(".Kurzinfo.dat.abcdefghijkl", "stale");
  d.Write(".GLOB_VAR.PSE.0123456789AB", "stale");
  fs::create_directory(d.path() + ".Ordner.dat.abcdefghijkl");
  fs::create_symlink(d.path() + "Kurzinfo.dat", d.path() + ".Link.dat.abcdefghijkl");
  RemoveStaleSaveFiles(d.path());
  std::vector<std::string> expected = kept;
  expected.push_back(".Ordner.dat.abcdefghijkl");
  expected.push_back(".Link.dat.abcdefghijkl");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(d.path()), expected);
}

TEST(SaveFile, AMissingDirectoryIsAnError) {
  test::TempDir d;
  EXPECT_EQ(SaveError(d.path() + "fehlt/Kurzinfo.dat"), err::WriteFailed);
}

}  // namespace
}  // namespace stk::dos
