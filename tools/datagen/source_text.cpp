#include "tools/datagen/source_text.h"

#include <fstream>

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::datagen {

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot be read");
  std::vector<SourceLine> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines.push_back({number, text});
  }
  return lines;
}

std::string StrictCp437(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    std::size_t start = pos;
    char32_t ch = DecodeUtf8(utf8, pos);
    auto b = UnicodeToCp437(ch);
    if (!b) {
      throw std::invalid_argument("no code page 437 character for \"" +
                                  std::string(utf8.substr(start, pos - start)) + "\"");
    }
    out += static_cast<char>(*b);
  }
  return out;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t n = 0, pos = 0;
  while (pos < utf8.size()) {
    DecodeUtf8(utf8, pos);
    ++n;
  }
  return n;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    auto p = text.find(separator, start);
    parts.emplace_back(text.substr(start, p == std::string_view::npos ? p : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return parts;
}

int ParseByteValue(std::string_view text) {
  std::string t = TrimSpace(text);
  int base = 10;
  if (!t.empty() && (t.back() == 'h' || t.back() == 'H')) {
    base = 16;
    t.pop_back();
  }
  if (t.empty()) throw std::invalid_argument("empty value");
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(t, &used, base);
  } catch (const std::exception&) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  }
  if (used != t.size() || v < 0 || v > 255) {
    throw std::invalid_argument("not a byte value: \"" + std::string(text) + "\"");
  }
  return v;
}

void WriteBinaryFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace stk::datagen
