#include "cards/saved_edits.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/file_kind.h"
#include "dos/files.h"

namespace stk {
namespace {

constexpr int kCardFields = 10;

// The save file's lines as the writer made them: CR LF ends each.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    pos = end + 1;
  }
  return out;
}

// The first ten fields with their "#", or nullopt when the line lacks one.
std::optional<std::string> CardPart(const std::string& line) {
  std::size_t end = 0;
  for (int i = 0; i < kCardFields; ++i) {
    end = line.find('#', end);
    if (end == std::string::npos) return std::nullopt;
    ++end;
  }
  return line.substr(0, end);
}

std::string Damaged(const std::string& name, const std::string& why) {
  return Cp437(name + " " + why + ".");
}

}  // namespace

std::optional<std::string> ApplySavedEdits(const std::string& dir, const std::string& name,
                                           std::vector<std::string>& lines, int count) {
  const auto path = dos::FindFile(dir, name);
  if (!path) return std::nullopt;
  const std::string shown = path->substr(path->find_last_of('/') + 1);
  switch (dos::KindOf(*path)) {
    case dos::FileKind::Missing: return std::nullopt;
    case dos::FileKind::Link: return Damaged(shown, "ist ein Verweis und wird nicht gelesen");
    case dos::FileKind::Other: return Damaged(shown, "ist keine Datei");
    case dos::FileKind::Plain: break;
  }
  const auto text = dos::ReadBinaryFile(*path);
  if (!text) return Damaged(shown, "ist nicht lesbar");
  const auto saved = SplitLines(*text);
  if (static_cast<int>(saved.size()) != count || static_cast<int>(lines.size()) <= count)
    return Damaged(shown, "hat " + std::to_string(saved.size()) + " statt " + std::to_string(count) + " Zeilen");
  std::vector<std::string> parts;
  for (int i = 0; i < count; ++i) {
    auto part = CardPart(saved[i]);
    auto shippedPart = CardPart(lines[i + 1]);
    if (!part || !shippedPart) return Damaged(shown, "ist in Zeile " + std::to_string(i + 1) + " beschädigt");
    parts.push_back(*part);
  }
  for (int i = 0; i < count; ++i) {
    std::string& line = lines[i + 1];
    line.replace(0, CardPart(line)->size(), parts[i]);
  }
  return std::nullopt;
}

bool FieldChanged(std::string line, std::string shipped, int field) {
  if (std::count(line.begin(), line.end(), '#') < field || std::count(shipped.begin(), shipped.end(), '#') < field)
    return false;
  return TrimRight(ExtractField(line, field)) != TrimRight(ExtractField(shipped, field));
}

}  // namespace stk
