#include "install/archive_listing.h"

#include <cctype>
#include <sstream>

namespace stk::install {

namespace {

struct Token {
  std::string text;
  std::size_t start = 0;
};

std::vector<Token> Tokens(const std::string& line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) out.push_back({line.substr(start, i - start), start});
  }
  return out;
}

std::optional<std::uint64_t> Count(const std::string& s) {
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

// "40.8%", or "******" where the archiver has no ratio (an empty file).
bool IsRatio(const std::string& s) {
  return (s.size() > 1 && s.back() == '%') || (!s.empty() && s.find_first_not_of('*') == std::string::npos);
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// "[generic]   25 100.0% Dec 22 05:57 GLOB_VAR.PSE" (an owner column may
// stand before the size): the size before the ratio, three stamp fields, the name.
std::optional<ArchiveEntry> ParseEntry(const std::string& line) {
  auto t = Tokens(line);
  for (std::size_t i = 1; i + 5 < t.size(); ++i) {
    if (!IsRatio(t[i + 1].text)) continue;
    auto size = Count(t[i].text);
    if (!size) return std::nullopt;
    std::string name = line.substr(t[i + 5].start);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (!IsPlainName(name)) return std::nullopt;
    return ArchiveEntry{name, *size};
  }
  return std::nullopt;
}

bool IsRule(const std::string& line) { return line.rfind("----------", 0) == 0; }

}  // namespace

std::optional<std::vector<ArchiveEntry>> ParseListing(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && !IsRule(line)) {
  }
  if (!in) return std::nullopt;
  std::vector<ArchiveEntry> entries;
  bool closed = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsRule(line)) {
      closed = true;
      break;
    }
    auto entry = ParseEntry(line);
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
  }
  if (!closed || entries.empty() || !std::getline(in, line)) return std::nullopt;
  // " Total   9 files 9557149  40.6% Dec 22 05:58"
  auto t = Tokens(line);
  if (t.size() < 4 || t[0].text != "Total" || (t[2].text != "files" && t[2].text != "file")) return std::nullopt;
  auto files = Count(t[1].text);
  auto bytes = Count(t[3].text);
  std::uint64_t sum = 0;
  for (const auto& e : entries) sum += e.size;
  if (!files || *files != entries.size() || !bytes || *bytes != sum) return std::nullopt;
  return entries;
}

std::uint64_t SpaceNeeded(const std::vector<ArchiveEntry>& entries) {
  constexpr std::uint64_t kBlock = 4096, kMargin = 64 * 1024;
  std::uint64_t total = kMargin;
  for (const auto& e : entries) total += (e.size + kBlock - 1) / kBlock * kBlock;
  return total;
}

}  // namespace stk::install
