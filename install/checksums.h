#pragma once
// The medium's list of SHA-256 checksums of the package's files, STKT_.SHA,
// as sha256sum writes it (64 hex digits, two blanks, the name), and the check
// of the unpacked files against it: an unpacker may end with status 0 on a
// damaged archive, so only the checksums tell a whole installation.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stk::install {

inline constexpr const char* kChecksumFileName = "STKT_.SHA";

struct ChecksumList {
  std::vector<std::pair<std::string, std::string>> files;  // name, checksum in hex (small letters)
  std::string problem;  // empty when the list was read (German, UTF-8)
};

ChecksumList ReadChecksumList(const std::string& path);

// The SHA-256 of bytes, in hex with small letters.
std::string Sha256Hex(std::string_view bytes);

// Empty when every listed file is in the directory with its checksum and
// nothing else is there; else what is wrong, naming the first such file
// (German, UTF-8).
std::string VerifyChecksums(const std::string& directory, const ChecksumList& list);

}  // namespace stk::install
