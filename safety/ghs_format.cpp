#include "safety/ghs_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "core/fields.h"
#include "core/plain_double.h"

namespace stk::safety {
namespace {

constexpr std::array<std::string_view, 25> kStorageClasses = {
    "1",    "2A",   "2B",   "3",    "4.1A", "4.1B", "4.2",  "4.3",  "5.1A",
    "5.1B", "5.1C", "5.2",  "6.1A", "6.1B", "6.1C", "6.1D", "6.2",  "7",
    "8A",   "8B",   "10",   "11",   "12",   "13",   "unbestimmt"};

struct KindName {
  RisuKind kind;
  std::string_view name;
};
constexpr KindName kKindNames[] = {{RisuKind::PupilBan, "VERBOT"},
                                   {RisuKind::FromYear10, "AB_JG10"},
                                   {RisuKind::Pregnant, "SCHWANGER"},
                                   {RisuKind::Breastfeeding, "STILLEND"}};

[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

// The fields of a line, each closed by "#"; blanks after the last "#" are
// allowed, any other text is not.
std::vector<std::string> Fields(const std::string& line, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t hash; (hash = line.find('#', start)) != std::string::npos; start = hash + 1)
    fields.push_back(line.substr(start, hash - start));
  if (fields.size() != count || !TrimRight(line.substr(start)).empty())
    Bad(std::to_string(count) + " fields expected");
  return fields;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const auto& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
  return text;
}

// Digits with at most one decimal point or comma and six decimals (what
// FormatPercent writes back unchanged), 0..100.
double Percent(std::string text) {
  text = Trim(std::move(text));
  std::replace(text.begin(), text.end(), ',', '.');
  const auto point = text.find('.');
  const bool plain = !text.empty() && text.front() != '.' && text.back() != '.' &&
                     std::count(text.begin(), text.end(), '.') <= 1 &&
                     (point == std::string::npos || text.size() - point - 1 <= 6) &&
                     text.find_first_not_of("0123456789.") == std::string::npos;
  const auto number = ReadPlainDouble(text);
  if (!plain || !number.ok || number.value > 100) Bad("\"" + text + "\" is no percentage");
  return number.value;
}

}  // namespace

std::string_view RisuKindName(RisuKind kind) {
  for (const auto& k : kKindNames)
    if (k.kind == kind) return k.name;
  return {};
}

std::optional<RisuKind> RisuKindFromName(std::string_view name) {
  for (const auto& k : kKindNames)
    if (k.name == name) return k.kind;
  return std::nullopt;
}

std::vector<std::string> SplitList(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = std::min(text.find(separator, start), text.size());
    auto part = Trim(text.substr(start, end - start));
    if (!part.empty()) parts.push_back(part);
    start = end + separator.size();
  }
  return parts;
}

bool IsStatementCode(std::string_view code) {
  if (code.empty() || code.back() == '+') return false;
  std::size_t start = 0;
  while (start <= code.size()) {
    auto end = std::min(code.find('+', start), code.size());
    auto part = code.substr(start, end - start);
    const bool extra = part.rfind("EUH", 0) == 0;
    const std::size_t prefix = extra ? 3 : part.rfind('H', 0) == 0 || part.rfind('P', 0) == 0 ? 1 : 0;
    if (prefix == 0 || part.size() < prefix + 3) return false;
    for (std::size_t i = prefix; i < prefix + 3; ++i)
      if (!std::isdigit(static_cast<unsigned char>(part[i]))) return false;
    // Only H statements have forms: H350i, H360FD, H361fd.
    auto form = part.substr(prefix + 3);
    std::size_t letters = !extra && part[0] == 'H' ? 2 : 0;
    if (form.size() > letters || form.find_first_not_of("FfDdi") != std::string_view::npos)
      return false;
    start = end + 1;
  }
  return true;
}

bool IsStorageClass(std::string_view text) {
  return std::find(kStorageClasses.begin(), kStorageClasses.end(), text) != kStorageClasses.end();
}

GhsLimit ParseLimit(std::string_view text) {
  const std::string entry(text);
  auto at = entry.find(">=");
  if (at == std::string::npos) Bad("limit \"" + entry + "\" without \">=\"");
  auto head = Trim(entry.substr(0, at));
  auto blank = head.rfind(' ');
  GhsLimit limit;
  if (blank != std::string::npos) {
    limit.hazardClass = Trim(head.substr(0, blank));
    limit.hazard = head.substr(blank + 1);
  }
  if (limit.hazardClass.empty() || limit.hazard[0] == 'P' || !IsStatementCode(limit.hazard))
    Bad("limit \"" + entry + "\" needs a class and an H code before its bounds");
  auto bounds = entry.substr(at + 2);
  auto below = bounds.find('<');
  limit.lower = Percent(bounds.substr(0, below));
  if (below != std::string::npos) {
    limit.upper = Percent(bounds.substr(below + 1));
    if (*limit.upper <= limit.lower) Bad("limit \"" + entry + "\": upper bound not above lower");
  }
  return limit;
}

std::string FormatPercent(double value) {
  // Fixed point (never "1e-05", which the reader refuses), zeros after the
  // last digit dropped.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  // Whatever the locale's decimal sign, the file has the German comma.
  std::replace(text.begin(), text.end(), '.', ',');
  if (text.find(',') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == ',') text.pop_back();
  }
  return text;
}

std::string FormatLimit(const GhsLimit& limit) {
  std::string text = limit.hazardClass + " " + limit.hazard + " >=" + FormatPercent(limit.lower);
  if (limit.upper) text += " <" + FormatPercent(*limit.upper);
  return text;
}

std::string FormatGhsLine(const GhsRecord& r) {
  char number[8];
  std::snprintf(number, sizeof number, "%3d", r.number);
  std::vector<std::string> limits;
  for (const auto& limit : r.limits) limits.push_back(FormatLimit(limit));
  const std::vector<std::string> fields = {
      number,        r.cas,          Join(r.classes, "; "), Join(r.hazards, " "),
      Join(r.pictograms, " "), r.signalWord, Join(r.precautions, " "), Join(limits, "; "),
      r.storageClass, r.source,      r.date,                r.note};
  std::string line;
  for (const auto& field : fields) line += field + "#";
  return line;
}

GhsRecord ParseGhsLine(const std::string& line) {
  auto f = Fields(line, kGhsDataFields);
  GhsRecord r;
  auto number = Trim(f[0]);
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), r.number);
  if (number.empty() || ec != std::errc() || end != number.data() + number.size() || r.number < 1)
    Bad("\"" + number + "\" is no record number");
  r.cas = f[1];
  r.classes = SplitList(f[2], ";");
  r.hazards = SplitList(f[3], " ");
  r.pictograms = SplitList(f[4], " ");
  r.signalWord = f[5];
  r.precautions = SplitList(f[6], " ");
  for (const auto& limit : SplitList(f[7], ";")) r.limits.push_back(ParseLimit(limit));
  r.storageClass = f[8];
  r.source = f[9];
  r.date = f[10];
  r.note = f[11];
  return r;
}

std::string FormatStatementLine(const std::string& code, const std::string& text) {
  return code + "#" + text + "#";
}

std::pair<std::string, std::string> ParseStatementLine(const std::string& line) {
  auto f = Fields(line, 2);
  if (!IsStatementCode(f[0])) Bad("\"" + f[0] + "\" is no statement code");
  return {f[0], f[1]};
}

std::string FormatRisuLine(const RisuRule& rule) {
  return std::string(RisuKindName(rule.kind)) + "#" + rule.text + "#" + Join(rule.codes, " ") + "#";
}

RisuRule ParseRisuLine(const std::string& line) {
  auto f = Fields(line, 3);
  auto kind = RisuKindFromName(f[0]);
  if (!kind) Bad("\"" + f[0] + "\" is no kind of rule");
  RisuRule rule{*kind, f[1], SplitList(f[2], " ")};
  for (const auto& code : rule.codes) {
    auto plain = code.back() == '*' ? code.substr(0, code.size() - 1) : code;
    if (!IsStatementCode(plain)) Bad("\"" + code + "\" is no statement code");
  }
  return rule;
}

}  // namespace stk::safety
