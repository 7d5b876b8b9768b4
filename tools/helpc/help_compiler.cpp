#include "tools/helpc/help_compiler.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/cp437.h"
#include "core/fields.h"
#include "help/help_format.h"
#include "help/topic_name.h"

namespace stk::help {

HelpCompileError::HelpCompileError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(std::move(file)),
      line_(line),
      message_(message) {}

namespace {

struct SourceLine {
  std::string text;  // UTF-8, without line end and trailing blanks
  const std::string* file = nullptr;
  int number = 0;
};

struct Topic {
  std::string name;   // CP437 as written
  std::string key;    // capitals
  std::string title;  // CP437
  const std::string* file = nullptr;
  int number = 0;
  std::vector<SourceLine> lines;
};

// A further name under which the viewer's search finds a topic: its own
// index entry after all topics, pointing at the same block.
struct SearchName {
  std::string key;  // capitals
  int topic = 0;
};

std::string Hex(char32_t ch) {
  std::ostringstream out;
  out << "U+" << std::uppercase << std::hex;
  out.width(4);
  out.fill('0');
  out << static_cast<unsigned long>(ch);
  return out.str();
}

[[noreturn]] void Refuse(const SourceLine& at, const std::string& message) {
  throw HelpCompileError(*at.file, at.number, message);
}

// A plain text (no tabs, no markup) in CP437; every character must have a glyph.
std::string PlainCp437(std::string_view utf8, const SourceLine& at) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t ch = DecodeUtf8(utf8, pos);
    if (ch == 0xFFFD) Refuse(at, "kein gültiges UTF-8");
    if (ch == '\t') Refuse(at, "Tabulator in einem Namen oder Verweistext");
    auto b = UnicodeToCp437(ch);
    if (!b || *b == kLinkStart || *b == kTab || *b == kHighlightSwitch)
      Refuse(at, "Zeichen " + Hex(ch) + " ist in Codepage 437 nicht darstellbar");
    out += static_cast<char>(*b);
  }
  return out;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct EncodedLine {
  std::string data;
  int links = 0;
  int cells = 0;  // visible width
};

EncodedLine EncodeLine(const SourceLine& line, const std::map<std::string, int>& index) {
  EncodedLine out;
  int logical = 0;  // columns for tabs, link blanks not counted
  std::string_view s = line.text;
  for (std::size_t pos = 0; pos < s.size();) {
    if (s.compare(pos, 2, "[[") == 0) {
      std::size_t close = s.find("]]", pos + 2);
      if (close == std::string_view::npos) Refuse(line, "\"[[\" ohne \"]]\"");
      std::string_view inner = s.substr(pos + 2, close - pos - 2);
      std::size_t bar = inner.rfind('|');
      std::string text = TrimSpace(bar == std::string_view::npos ? inner : inner.substr(0, bar));
      std::string target = TrimSpace(bar == std::string_view::npos ? inner : inner.substr(bar + 1));
      if (text.empty() || target.empty()) Refuse(line, "leerer Verweis");
      std::string shown = PlainCp437(text, line);
      if (shown.size() > 255) Refuse(line, "Verweistext länger als 255 Zeichen");
      auto it = index.find(TopicNameKey(PlainCp437(target, line)));
      if (it == index.end()) Refuse(line, "Verweis auf unbekanntes Thema \"" + target + "\"");
      out.data += static_cast<char>(kLinkStart);
      out.data += static_cast<char>(shown.size());
      out.data += shown;
      PutLe(out.data, static_cast<std::uint32_t>(it->second), 2);
      ++out.links;
      out.cells += static_cast<int>(shown.size()) + 2;
      logical += static_cast<int>(shown.size());
      pos = close + 2;
      continue;
    }
    char32_t ch = DecodeUtf8(s, pos);
    if (ch == 0xFFFD) Refuse(line, "kein gültiges UTF-8");
    if (ch == '\t') {
      int next = (logical / kTabStop + 1) * kTabStop;
      out.cells += next - logical;
      logical = next;
      out.data += static_cast<char>(kTab);
      continue;
    }
    if (ch == '~') {
      out.data += static_cast<char>(kHighlightSwitch);
    } else {
      auto b = UnicodeToCp437(ch);
      if (!b || *b == kLinkStart || *b == kTab || *b == kHighlightSwitch)
        Refuse(line, "Zeichen " + Hex(ch) + " ist in Codepage 437 nicht darstellbar");
      out.data += static_cast<char>(*b);
    }
    ++out.cells;
    ++logical;
  }
  return out;
}

}  // namespace

HelpCompileOutput CompileHelp(const std::vector<HelpSource>& sources) {
  int width = kDefaultTextWidth;
  std::vector<Topic> topics;
  std::map<std::string, int> index;  // key -> topic
  std::map<std::string, std::pair<const std::string*, int>> defined;  // key -> where it was named
  std::vector<SearchName> searchNames;
  auto claim = [&](const std::string& key, const std::string& shown, const SourceLine& at) {
    auto [it, fresh] = defined.try_emplace(key, at.file, at.number);
    if (!fresh)
      Refuse(at, "Thema \"" + shown + "\" gibt es schon (" + *it->second.first + ":" +
                     std::to_string(it->second.second) + ")");
  };

  for (const auto& src : sources) {
    std::istringstream in(src.text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      ++number;
      if (number == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);  // BOM
      while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ')) raw.pop_back();
      SourceLine line{raw, &src.name, number};
      if (raw.starts_with("%%")) continue;
      if (raw.starts_with("===")) {
        std::string_view rest = std::string_view(raw).substr(3);
        std::size_t bar = rest.find('|');
        Topic t;
        std::string name = TrimSpace(bar == std::string_view::npos ? rest : rest.substr(0, bar));
        std::string title = bar == std::string_view::npos ? name : TrimSpace(rest.substr(bar + 1));
        if (name.empty()) Refuse(line, "Thema ohne Namen");
        t.name = PlainCp437(name, line);
        t.title = PlainCp437(title, line);
        if (t.name.size() > 255) Refuse(line, "Themenname länger als 255 Zeichen");
        if (t.title.size() > 255) Refuse(line, "Titel länger als 255 Zeichen");
        t.key = TopicNameKey(t.name);
        t.file = &src.name;
        t.number = number;
        claim(t.key, name, line);
        if (topics.size() >= 65536) Refuse(line, "mehr als 65536 Themen");
        index[t.key] = static_cast<int>(topics.size());
        topics.push_back(std::move(t));
        continue;
      }
      if (topics.empty()) {
        if (raw.starts_with("@width")) {
          std::string value = TrimSpace(std::string_view(raw).substr(6));
          int w = 0;
          bool digits = !value.empty() && value.size() <= 3 &&
                        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
          if (digits) w = std::stoi(value);
          if (!digits || w < 20 || w > kMaxTextWidth)
            Refuse(line, "@width erwartet eine Zahl von 20 bis " + std::to_string(kMaxTextWidth));
          width = w;
          continue;
        }
        if (raw.empty()) continue;
        Refuse(line, "Text vor dem ersten Thema (\"=== Name | Titel\")");
      }
      if (raw.starts_with("@also ")) {
        // The index topic is reached by F1 only, never by a search.
        if (topics.size() == 1) Refuse(line, "das Indexthema hat keine Suchnamen");
        std::string_view names = std::string_view(raw).substr(6);
        for (std::size_t from = 0; from <= names.size();) {
          std::size_t semi = std::min(names.find(';', from), names.size());
          std::string alias = TrimSpace(names.substr(from, semi - from));
          from = semi + 1;
          if (alias.empty()) Refuse(line, "leerer Suchname");
          std::string shown = PlainCp437(alias, line);
          if (shown.size() > 255) Refuse(line, "Suchname länger als 255 Zeichen");
          std::string key = TopicNameKey(shown);
          claim(key, alias, line);
          index[key] = static_cast<int>(topics.size()) - 1;
          searchNames.push_back({key, static_cast<int>(topics.size()) - 1});
        }
        continue;
      }
      topics.back().lines.push_back(std::move(line));
    }
  }
  if (topics.empty()) throw HelpCompileError(sources.empty() ? "(keine Quellen)" : sources[0].name, 0,
                                             "kein Thema gefunden");

  HelpCompileOutput result;
  std::vector<std::string> blocks;
  std::vector<int> lineCounts;
  for (auto& t : topics) {
    while (!t.lines.empty() && t.lines.back().text.empty()) t.lines.pop_back();
    if (t.lines.size() > static_cast<std::size_t>(kMaxTopicLines))
      Refuse(t.lines[kMaxTopicLines], "Thema \"" + Utf8FromCp437(t.name) + "\" hat mehr als " +
                                          std::to_string(kMaxTopicLines) + " Zeilen");
    std::string block;
    block += static_cast<char>(t.title.size());
    block += t.title;
    std::vector<int> links;
    for (const auto& line : t.lines) {
      EncodedLine enc = EncodeLine(line, index);
      if (enc.data.size() > static_cast<std::size_t>(width + kLineSlack))
        Refuse(line, "Zeile hat " + std::to_string(enc.data.size()) + " Bytes, erlaubt sind " +
                         std::to_string(width + kLineSlack));
      if (enc.cells > width)
        result.warnings.push_back(*line.file + ":" + std::to_string(line.number) + ": Zeile ist " +
                                  std::to_string(enc.cells) + " Spalten breit, sichtbar sind " +
                                  std::to_string(width));
      links.push_back(enc.links);
      block += static_cast<char>(enc.data.size());
      block += enc.data;
    }
    // Every run of rows that can stand on one page at once.
    int onPage = 0;
    for (std::size_t i = 0; i < links.size(); ++i) {
      onPage += links[i];
      if (i >= static_cast<std::size_t>(kPageRows)) onPage -= links[i - kPageRows];
      if (onPage > kMaxPageLinks)
        Refuse(t.lines[i], "mehr als " + std::to_string(kMaxPageLinks) + " Verweise auf einer Seite (" +
                               std::to_string(kPageRows) + " Zeilen)");
    }
    blocks.push_back(std::move(block));
    lineCounts.push_back(static_cast<int>(t.lines.size()));
  }

  const std::size_t entries = topics.size() + searchNames.size();
  if (entries > 65536) throw HelpCompileError(*topics[0].file, 0, "mehr als 65536 Themen und Suchnamen");
  std::size_t indexSize = 0;
  for (const auto& t : topics) indexSize += t.key.size() + 6;
  for (const auto& n : searchNames) indexSize += n.key.size() + 6;
  std::vector<std::uint64_t> offsets;
  std::uint64_t offset = kHeaderSize + indexSize;
  for (const auto& b : blocks) {
    offsets.push_back(offset);
    offset += b.size();
  }
  if (offset > 0xFFFFFFFFull) throw HelpCompileError(*topics[0].file, 0, "Hilfedatei größer als 4 GB");
  std::string& out = result.bytes;
  out += kHelpSignature;
  out += static_cast<char>(width);
  PutLe(out, static_cast<std::uint32_t>(entries - 1), 2);
  auto putEntry = [&](const std::string& key, int topic) {
    out += static_cast<char>(key.size());
    out += key;
    PutLe(out, static_cast<std::uint32_t>(offsets[topic]), 4);
    out += static_cast<char>(lineCounts[topic]);
  };
  for (std::size_t i = 0; i < topics.size(); ++i) putEntry(topics[i].key, static_cast<int>(i));
  for (const auto& n : searchNames) putEntry(n.key, n.topic);
  for (const auto& b : blocks) out += b;
  result.topicCount = static_cast<int>(topics.size());
  return result;
}

std::vector<HelpSource> ReadHelpSources(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<HelpSource> sources;
  for (const auto& n : names) {
    std::string path = (fs::path(folder) / n).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw HelpCompileError(path, 0, "kann die Datei nicht lesen");
    std::ostringstream buf;
    buf << in.rdbuf();
    sources.push_back({path, buf.str()});
  }
  return sources;
}

}  // namespace stk::help
