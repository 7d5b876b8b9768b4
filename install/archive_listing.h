#pragma once
// The package's files as the archiver lists them ("lha l"): lhasa and jlha
// print the same table, one line per file between two dashed lines and a
// total below.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stk::install {

struct ArchiveEntry {
  std::string name;
  std::uint64_t size = 0;  // original size in bytes
};

// The entries of a listing; nullopt when the text is no complete listing of
// plain file names (a path, a count or total that does not add up).
std::optional<std::vector<ArchiveEntry>> ParseListing(const std::string& text);

// The room the files take on the target: each rounded up to whole 4 KiB
// blocks, and a margin for the directory itself.
std::uint64_t SpaceNeeded(const std::vector<ArchiveEntry>& entries);

}  // namespace stk::install
