#include "dos/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include "core/program_error.h"
#include "dos/files.h"

namespace stk::dos {
namespace {

[[noreturn]] void Fail(const std::string& why) { throw ProgramError(err::WriteFailed, why); }

// Closes a descriptor when the scope ends.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing reports the last write errors of some file systems.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Signals that end the program wait while the save is under way, so that a
// kill in the middle leaves no temporary file. SIGPIPE and SIGXFSZ that our
// own writes cause are taken here: the write then fails with EPIPE or EFBIG
// and the save is an error like any other.
class SignalHold {
 public:
  SignalHold() {
    sigemptyset(&held_);
    for (int sig : kHeld) sigaddset(&held_, sig);
    sigprocmask(SIG_BLOCK, &held_, &previous_);
  }
  ~SignalHold() {
    ConsumeOwn(SIGPIPE);
    ConsumeOwn(SIGXFSZ);
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
    // A SIGPIPE or SIGXFSZ from outside goes on as if it had just come.
    for (int sig : outside_)
      if (sig != 0) raise(sig);
  }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

  // An ending signal came in meanwhile (not one of our own writes).
  bool EndingSignalPending() const {
    sigset_t pending;
    sigpending(&pending);
    for (int sig : kHeld)
      if (sig != SIGPIPE && sig != SIGXFSZ && sigismember(&pending, sig) == 1) return true;
    return outside_[0] != 0 || outside_[1] != 0;
  }
  void CheckOwnSignals() {
    ConsumeOwn(SIGPIPE);
    ConsumeOwn(SIGXFSZ);
  }

 private:
  static constexpr std::array<int, 12> kHeld = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,
                                                SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPIPE, SIGXFSZ};

  // The kernel sends the signal of a failed write to the writer itself.
  void ConsumeOwn(int sig) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    siginfo_t info{};
    timespec now{0, 0};
    while (sigtimedwait(&one, &info, &now) == sig) {
      bool own = info.si_code == SI_USER && info.si_pid == ::getpid();
      if (!own) outside_[sig == SIGPIPE ? 0 : 1] = sig;
    }
  }

  sigset_t held_{}, previous_{};
  std::array<int, 2> outside_{};
};

// The temporary name: "." + the save file's name + "." + 12 letters or digits.
constexpr std::size_t kRandomLength = 12;
bool IsTemporaryName(const std::string& name) {
  if (name.size() < kRandomLength + 3 || name[0] != '.') return false;
  const std::size_t dot = name.size() - kRandomLength - 1;
  if (name[dot] != '.' || dot < 2) return false;
  for (std::size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// name in the directory is still the file open as fd.
bool SameFile(int dirFd, const std::string& name, int fd) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// A name in the save file's directory that nobody can guess beforehand.
std::string TemporaryName(const std::string& base) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::array<unsigned char, kRandomLength> random{};
  if (getentropy(random.data(), random.size()) != 0) Fail("no random name");
  std::string name = "." + base + ".";
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// Access bits for the new file: those of the file replaced (without set-id
// bits, which a replacement must not inherit), else rw-r--r--.
mode_t ModeFor(int dirFd, const std::string& name, bool& exists) {
  struct stat st {};
  exists = false;
  if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return 0644;
    Fail("cannot examine " + name);
  }
  // A link could send the text anywhere, another kind of file is not ours.
  if (!S_ISREG(st.st_mode)) Fail(name + " is not a plain file");
  exists = true;
  return st.st_mode & 0777;
}

}  // namespace

void WriteSaveFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  WriteSaveFileBytes(path, text);
}

void WriteSaveFileBytes(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  fs::path target(path);
  std::string dir = target.has_parent_path() ? target.parent_path().string() + "/" : "./";
  std::string name = target.filename().string();
  if (auto existing = FindFile(dir, name)) name = fs::path(*existing).filename().string();

  SignalHold hold;
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0) Fail("cannot open the directory " + dir);
  bool replacing = false;
  mode_t mode = ModeFor(dirFd.get(), name, replacing);

  std::string temp;
  int fd = -1, held = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    temp = TemporaryName(name);
    fd = ::openat(dirFd.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno != EEXIST) break;
      continue;
    }
    // Held until it is in place, through a descriptor of its own (closing
    // the written one must not let go): a later start's clean-up then
    // leaves it alone, and removes it only once a kill has let go.
    held = ::openat(dirFd.get(), temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (held >= 0 && ::flock(held, LOCK_EX) == 0 && SameFile(dirFd.get(), temp, fd)) break;
    // A clean-up took the new file away before it was held: another name.
    if (held >= 0) ::close(held);
    ::close(fd);
    fd = held = -1;
  }
  if (fd < 0) Fail("cannot create a file in " + dir);
  Fd file(fd), heldFile(held);
  bool ok = (!replacing || ::fchmod(file.get(), mode) == 0) && WriteAll(file.get(), text) &&
            ::fsync(file.get()) == 0 && file.Close();
  hold.CheckOwnSignals();
  // A kill during the write ends the program without the half-made save.
  if (ok && !hold.EndingSignalPending()) ok = ::renameat(dirFd.get(), temp.c_str(), dirFd.get(), name.c_str()) == 0;
  else ok = false;
  if (!ok) {
    ::unlinkat(dirFd.get(), temp.c_str(), 0);
    Fail("cannot write " + dir + name);
  }
  // The rename itself lasts only once the directory is on the disk too; a
  // file system that cannot sync a directory has nothing to sync.
  if (::fsync(dirFd.get()) != 0 && errno != EINVAL && errno != EROFS) Fail("cannot sync " + dir);
}

void RemoveStaleSaveFiles(const std::string& dir) {
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0) return;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryName(name)) continue;
    Fd file(::openat(dirFd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    // A save under way holds its file; one that a kill ended holds nothing.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (SameFile(dirFd.get(), name, file.get())) ::unlinkat(dirFd.get(), name.c_str(), 0);
  }
}

}  // namespace stk::dos
