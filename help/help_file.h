#pragma once
// Reading a .BCT help file. The reader trusts nothing in the file: an index
// entry, topic or line that runs past the end is left out, so a damaged file
// shows what is valid and ignores the rest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stk::help {

struct HelpIndexEntry {
  std::string name;  // in capitals, as stored
  std::uint32_t offset = 0;
  int lineCount = 0;
};

struct HelpTopic {
  std::string title;
  std::vector<std::string> lines;  // line data: characters, 7Eh, 09h, links
};

class HelpFile {
 public:
  // nullopt when the bytes are no help file: too short, another signature, or
  // not one readable index entry.
  static std::optional<HelpFile> Parse(std::string bytes);

  int width() const { return width_; }
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  const HelpIndexEntry& Entry(int e) const { return entries_.at(e); }

  // The first entry from `from` on whose name is the given name in capitals
  // without trailing blanks (same length, same bytes).
  std::optional<int> FindTopic(const std::string& name, int from = 0) const;
  // The first entry from `from` on whose name begins with the given text.
  std::optional<int> FindPrefix(const std::string& prefix, int from = 0) const;

  // Title and lines of entry e, as far as they lie inside the file; lines are
  // at most 249.
  HelpTopic LoadTopic(int e) const;

 private:
  std::string bytes_;
  int width_ = 0;
  std::vector<HelpIndexEntry> entries_;
};

// The file at path, nullopt when it cannot be read or is no help file.
std::optional<HelpFile> OpenHelpFile(const std::string& path);

}  // namespace stk::help
