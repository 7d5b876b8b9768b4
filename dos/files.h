#pragma once
// Looking files up the DOS way: exactly first, then without regard to case
// within the directory.
#include <optional>
#include <string>
#include <string_view>

namespace stk::dos {

// dir ends in "/"; returns the full path of the file found.
std::optional<std::string> FindFile(const std::string& dir, const std::string& name);
bool FileExists(const std::string& dir, const std::string& name);

// dir + name, with the name looked up as DOS would; the plain join when not found.
std::string ResolvePath(const std::string& dir, const std::string& name);

// Directory of the running executable, ending in "/".
std::string ExecutableDirectory();
// The process's current directory, ending in "/".
std::string CurrentDirectory();

// Reads a whole file; nullopt when it cannot be opened or read, or is no
// plain file (a FIFO or a device would hang the reader or never end).
std::optional<std::string> ReadBinaryFile(const std::string& path);
// The same for a data file the program cannot do without: ProgramError 53
// when it cannot be opened, 62 when it is no plain file or cannot be read.
std::string ReadDataFile(const std::string& path);

// The file can be opened for reading (a missing read right says no).
bool CanRead(const std::string& path);

// Writes all bytes to a descriptor, going on after interruptions; false when
// it stops short (an error, a full disk, a closed pipe).
bool WriteAll(int fd, std::string_view bytes);

}  // namespace stk::dos
