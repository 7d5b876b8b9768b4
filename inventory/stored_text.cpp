#include "inventory/stored_text.h"

#include <algorithm>
#include <vector>

#include "core/cp437.h"

namespace stk::inventory {
namespace {

// Printable ASCII is the same in both; CP437's control range holds glyphs
// (1Ah is the arrow), which the file must get as those characters.
bool PlainAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Where each character of a UTF-8 text starts, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view utf8) {
  std::vector<std::size_t> starts;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    starts.push_back(pos);
    DecodeUtf8(utf8, pos);
  }
  starts.push_back(utf8.size());
  return starts;
}

}  // namespace

std::string ShownText(std::string_view stored) { return PlainAscii(stored) ? std::string(stored) : Cp437(stored); }

std::string StoredText(std::string_view cp437) { return PlainAscii(cp437) ? std::string(cp437) : Utf8FromCp437(cp437); }

std::string EditedStoredText(std::string_view stored, std::string_view shown, std::string_view edited) {
  if (edited == shown) return std::string(stored);
  const auto starts = CharacterStarts(stored);
  const std::size_t chars = starts.size() - 1;
  if (chars != shown.size()) return StoredText(edited);  // not what was shown of it
  std::size_t head = 0;
  while (head < shown.size() && head < edited.size() && shown[head] == edited[head]) ++head;
  std::size_t tail = 0;
  while (tail < shown.size() - head && tail < edited.size() - head &&
         shown[shown.size() - 1 - tail] == edited[edited.size() - 1 - tail])
    ++tail;
  return std::string(stored.substr(0, starts[head])) +
         StoredText(edited.substr(head, edited.size() - head - tail)) +
         std::string(stored.substr(starts[chars - tail]));
}

}  // namespace stk::inventory
