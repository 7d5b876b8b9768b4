#include "help/help_file.h"

#include <algorithm>

#include "dos/files.h"
#include "help/help_format.h"
#include "help/topic_name.h"

namespace stk::help {
namespace {

// Reads bytes at a position, never past the end.
class Cursor {
 public:
  Cursor(const std::string& bytes, std::size_t pos) : b_(bytes), pos_(pos) {}
  bool Has(std::size_t n) const { return pos_ <= b_.size() && b_.size() - pos_ >= n; }
  std::uint32_t Number(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b_[pos_ + i])) << (8 * i);
    pos_ += bytes;
    return v;
  }
  std::string Text(std::size_t n) {
    std::string s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }

 private:
  const std::string& b_;
  std::size_t pos_;
};

}  // namespace

std::optional<HelpFile> HelpFile::Parse(std::string bytes) {
  if (bytes.size() < kHeaderSize || std::string_view(bytes).substr(0, kHelpSignature.size()) != kHelpSignature)
    return std::nullopt;
  HelpFile f;
  f.bytes_ = std::move(bytes);
  Cursor c(f.bytes_, kHelpSignature.size());
  f.width_ = static_cast<int>(c.Number(1));
  std::uint32_t count = c.Number(2) + 1;
  f.entries_.reserve(std::min<std::uint32_t>(count, 4096));
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!c.Has(1)) break;
    std::size_t len = c.Number(1);
    if (!c.Has(len + 5)) break;
    HelpIndexEntry e;
    e.name = c.Text(len);
    e.offset = c.Number(4);
    e.lineCount = std::min(static_cast<int>(c.Number(1)), kMaxTopicLines);
    f.entries_.push_back(std::move(e));
  }
  if (f.entries_.empty()) return std::nullopt;
  return f;
}

std::optional<int> HelpFile::FindTopic(const std::string& name, int from) const {
  std::string key = TopicNameKey(name);
  for (int i = std::max(from, 0); i < EntryCount(); ++i)
    if (entries_[i].name == key) return i;
  return std::nullopt;
}

std::optional<int> HelpFile::FindPrefix(const std::string& prefix, int from) const {
  std::string key = TopicNameKey(prefix);
  if (key.empty()) return std::nullopt;
  for (int i = std::max(from, 0); i < EntryCount(); ++i)
    if (entries_[i].name.starts_with(key)) return i;
  return std::nullopt;
}

HelpTopic HelpFile::LoadTopic(int e) const {
  HelpTopic t;
  if (e < 0 || e >= EntryCount()) return t;
  const auto& entry = entries_[e];
  Cursor c(bytes_, entry.offset);
  if (!c.Has(1)) return t;
  std::size_t len = c.Number(1);
  if (!c.Has(len)) return t;
  t.title = c.Text(len);
  for (int i = 0; i < entry.lineCount; ++i) {
    if (!c.Has(1)) break;
    std::size_t n = c.Number(1);
    if (!c.Has(n)) break;
    t.lines.push_back(c.Text(n));
  }
  return t;
}

std::optional<HelpFile> OpenHelpFile(const std::string& path) {
  auto bytes = dos::ReadBinaryFile(path);
  if (!bytes) return std::nullopt;
  return HelpFile::Parse(std::move(*bytes));
}

}  // namespace stk::help
