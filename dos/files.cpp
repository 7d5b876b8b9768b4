#include "dos/files.h"

#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

std::optional<std::string> ReadBinaryFile(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace stk::dos
