#include "tools/datagen/page_source.h"

#include <map>
#include <vector>

#include "core/fields.h"
#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

// The UTF-8 characters of a line, one string each.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t len = 1;
    auto b = static_cast<unsigned char>(line[pos]);
    if (b >= 0xF0) len = 4;
    else if (b >= 0xE0) len = 3;
    else if (b >= 0xC0) len = 2;
    out.push_back(line.substr(pos, len));
    pos += len;
  }
  return out;
}

}  // namespace

Page ReadPageSource(const std::string& path) {
  auto lines = ReadSourceLines(path);
  std::size_t i = 0;
  auto expect = [&](const std::string& header) {
    while (i < lines.size() && (TrimSpace(lines[i].text).empty() || lines[i].text[0] == '#')) ++i;
    if (i >= lines.size() || TrimSpace(lines[i].text) != header) {
      throw SourceError(path, i < lines.size() ? lines[i].number : 0, "expected " + header);
    }
    ++i;
  };

  expect("[colours]");
  std::map<std::string, std::uint8_t> colours;
  while (i < lines.size() && TrimSpace(lines[i].text) != "[text]") {
    const auto& l = lines[i++];
    if (l.text.empty() || l.text[0] == '#') continue;
    auto chars = Characters(l.text);
    if (chars.size() < 3) throw SourceError(path, l.number, "a colour line is: key, blank, attribute");
    std::string rest = l.text.substr(chars[0].size());
    std::string value = TrimSpace(rest);
    value = value.substr(0, value.find_first_of(" \t"));
    try {
      colours[chars[0]] = static_cast<std::uint8_t>(ParseByteValue(value));
    } catch (const std::invalid_argument& e) {
      throw SourceError(path, l.number, e.what());
    }
  }

  Page page;
  expect("[text]");
  for (int r = 1; r <= kRows; ++r, ++i) {
    if (i >= lines.size()) throw SourceError(path, 0, "the drawing needs 25 lines");
    auto chars = Characters(lines[i].text);
    if (chars.size() > kColumns) throw SourceError(path, lines[i].number, "line longer than 80 characters");
    for (std::size_t c = 0; c < chars.size(); ++c) {
      try {
        At(page, r, static_cast<int>(c) + 1).ch = static_cast<std::uint8_t>(StrictCp437(chars[c])[0]);
      } catch (const std::invalid_argument& e) {
        throw SourceError(path, lines[i].number, e.what());
      }
    }
  }

  expect("[attributes]");
  for (int r = 1; r <= kRows; ++r, ++i) {
    if (i >= lines.size()) throw SourceError(path, 0, "the colour map needs 25 lines");
    auto chars = Characters(lines[i].text);
    if (chars.size() > kColumns) throw SourceError(path, lines[i].number, "line longer than 80 characters");
    for (int c = 1; c <= kColumns; ++c) {
      std::string key = c <= static_cast<int>(chars.size()) ? chars[c - 1] : " ";
      auto it = colours.find(key);
      if (it == colours.end()) {
        throw SourceError(path, lines[i].number, "colour key \"" + key + "\" is not listed");
      }
      At(page, r, c).attr = it->second;
    }
  }
  return page;
}

std::string PageBytes(const Page& page) {
  std::string bytes;
  bytes.reserve(page.size() * 2);
  for (const auto& cell : page) {
    bytes += static_cast<char>(cell.ch);
    bytes += static_cast<char>(cell.attr);
  }
  return bytes;
}

}  // namespace stk::datagen
