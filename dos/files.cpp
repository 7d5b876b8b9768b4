#include "dos/files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/program_error.h"
#include "dos/deferred_file.h"

namespace stk::dos {

namespace fs = std::filesystem;

std::optional<std::string> FindFile(const std::string& dir, const std::string& name) {
  std::error_code ec;
  std::string exact = dir + name;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (strcasecmp(candidate.c_str(), name.c_str()) == 0) return dir + candidate;
  }
  return std::nullopt;
}

bool FileExists(const std::string& dir, const std::string& name) {
  return FindFile(dir, name).has_value();
}

std::string ResolvePath(const std::string& dir, const std::string& name) {
  auto found = FindFile(dir, name);
  return found ? *found : dir + name;
}

static std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ExecutableDirectory() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return CurrentDirectory();
  return WithSlash(exe.parent_path().string());
}

std::string CurrentDirectory() {
  std::error_code ec;
  auto cwd = fs::current_path(ec);
  return WithSlash(ec ? std::string(".") : cwd.string());
}

namespace {

enum class ReadResult { Done, CannotOpen, NotPlain };

ReadResult ReadPlainFile(const std::string& path, std::string& out) {
  FetchDeferredFile(path);
  // Non-blocking, so that opening a FIFO returns at once.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ReadResult::CannotOpen;
  struct stat st {};
  ReadResult result = ReadResult::Done;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) result = ReadResult::NotPlain;
  char buf[65536];
  while (result == ReadResult::Done) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = ReadResult::NotPlain;
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

}  // namespace

std::optional<std::string> ReadBinaryFile(const std::string& path) {
  std::string data;
  if (ReadPlainFile(path, data) != ReadResult::Done) return std::nullopt;
  return data;
}

std::string ReadDataFile(const std::string& path) {
  std::string data;
  switch (ReadPlainFile(path, data)) {
    case ReadResult::Done: return data;
    case ReadResult::CannotOpen: throw ProgramError(err::FileNotFound, "cannot open " + path);
    case ReadResult::NotPlain: break;
  }
  throw ProgramError(err::InputPastEnd, path + " is no plain file");
}

bool CanRead(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace stk::dos
