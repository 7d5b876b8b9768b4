#include "safety/storage_table_format.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/files.h"
#include "safety/ghs_format.h"

namespace stk::safety {
namespace {

constexpr std::string_view kSourceWord = "Quelle:", kHeaderWord = "LGK", kConditionWord = "Bedingung ";
constexpr std::size_t kCellWidth = 5;

[[noreturn]] void Bad(int line, const std::string& what) {
  throw std::invalid_argument("Zeile " + std::to_string(line) + ": " + what);
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool IsCell(const std::string& word) {
  return word.size() == 1 && (word[0] == '+' || word[0] == '-' || (word[0] >= '1' && word[0] <= '8'));
}

struct Reader {
  StorageTable table;
  int headerLine = 0;

  void Header(int n, const std::vector<std::string>& words) {
    if (headerLine) Bad(n, "zweite Kopfzeile LGK");
    std::set<std::string> seen;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (!IsStorageClass(words[i]) || words[i] == "unbestimmt") Bad(n, "keine Lagerklasse: " + words[i]);
      if (!seen.insert(words[i]).second) Bad(n, "Lagerklasse " + words[i] + " doppelt");
    }
    if (seen.size() != kStorageTableClasses)
      Bad(n, std::to_string(seen.size()) + " statt " + std::to_string(kStorageTableClasses) + " Lagerklassen");
    table.classes.assign(words.begin() + 1, words.end());
    headerLine = n;
  }

  void Row(int n, const std::vector<std::string>& words) {
    if (!headerLine) Bad(n, "Zeile vor der Kopfzeile LGK");
    const std::size_t index = table.rows.size();
    if (index >= table.classes.size()) Bad(n, "mehr Zeilen als Lagerklassen");
    if (words[0] != table.classes[index]) Bad(n, "Zeile der LGK " + table.classes[index] + " erwartet, nicht " + words[0]);
    if (words.size() != table.classes.size() + 1)
      Bad(n, "LGK " + words[0] + ": " + std::to_string(words.size() - 1) + " statt " +
                 std::to_string(table.classes.size()) + " Zellen");
    std::string row;
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (!IsCell(words[i])) Bad(n, "LGK " + words[0] + ": Zelle \"" + words[i] + "\" ist nicht +, - oder 1 bis 8");
      row += words[i][0];
    }
    table.rows.push_back(row);
  }

  void Condition(int n, const std::string& line) {
    const auto colon = line.find(':');
    const std::string number = colon == std::string::npos ? "" : Trim(line.substr(kConditionWord.size(), colon - kConditionWord.size()));
    if (number.size() != 1 || number[0] < '1' || number[0] > '8') Bad(n, "Bedingung ohne Nummer 1 bis 8");
    const std::string text = Trim(line.substr(colon + 1));
    if (text.empty()) Bad(n, "Bedingung " + number + " ohne Wortlaut");
    if (!table.conditions.emplace(number[0] - '0', text).second) Bad(n, "Bedingung " + number + " doppelt");
  }

  void Finish(int lastLine) {
    if (table.source.empty()) Bad(lastLine, "keine Zeile \"Quelle:\"");
    if (!headerLine) Bad(lastLine, "keine Kopfzeile LGK");
    if (table.rows.size() != table.classes.size())
      Bad(lastLine, std::to_string(table.rows.size()) + " statt " + std::to_string(table.classes.size()) + " Zeilen");
    for (std::size_t i = 0; i < table.rows.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        if (table.Cell(i, j) != table.Cell(j, i))
          Bad(headerLine + 1 + static_cast<int>(i),
              "LGK " + table.classes[i] + "/" + table.classes[j] + " nicht wie " + table.classes[j] + "/" + table.classes[i]);
      }
    for (const auto& row : table.rows)
      for (char c : row)
        if (RuleOfCell(c).kind == Together::Restricted && !table.conditions.count(c - '0'))
          Bad(lastLine, std::string("Bedingung ") + c + " ohne Wortlaut");
  }
};

}  // namespace

StorageTable ParseStorageTable(std::string_view text) {
  Reader r;
  int n = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    pos = end + 1;
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank by any white space the words are split at.
    const auto words = Words(line);
    if (words.empty() || line[0] == '#') continue;
    if (line.rfind(kSourceWord, 0) == 0) {
      if (!r.table.source.empty()) Bad(n, "zweite Zeile \"Quelle:\"");
      r.table.source = Trim(line.substr(kSourceWord.size()));
      if (r.table.source.empty()) Bad(n, "Quelle ohne Angabe");
    } else if (line.rfind(kConditionWord, 0) == 0) {
      r.Condition(n, line);
    } else {
      if (words[0] == kHeaderWord) r.Header(n, words);
      else r.Row(n, words);
    }
  }
  r.Finish(n);
  return r.table;
}

std::string FormatStorageTable(const StorageTable& table) {
  auto cell = [](std::string text) {
    text.resize(std::max(text.size() + 1, kCellWidth), ' ');
    return text;
  };
  std::string out = std::string(kSourceWord) + " " + table.source + "\r\n";
  std::string header = cell(std::string(kHeaderWord));
  for (const auto& c : table.classes) header += cell(c);
  out += TrimRight(header) + "\r\n";
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    std::string line = cell(table.classes[i]);
    for (char c : table.rows[i]) line += cell(std::string(1, c));
    out += TrimRight(line) + "\r\n";
  }
  for (const auto& [number, text] : table.conditions)
    out += std::string(kConditionWord) + std::to_string(number) + ": " + text + "\r\n";
  return out;
}

StorageTableLoad LoadStorageTable(const std::string& programDirectory) {
  StorageTableLoad load;
  const auto bytes = dos::ReadBinaryFile(dos::ResolvePath(programDirectory, kStorageTableFileName));
  if (!bytes) {
    load.fault = std::string(kStorageTableFileName) + Cp437(" fehlt im Programmverzeichnis oder ist nicht lesbar.");
    return load;
  }
  try {
    load.table = ParseStorageTable(*bytes);
  } catch (const std::invalid_argument& e) {
    load.fault = std::string(kStorageTableFileName) + Cp437(" ist beschädigt (") + e.what() + ").";
  }
  return load;
}

}  // namespace stk::safety
