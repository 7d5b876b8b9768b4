#include "inventory/register.h"

#include <algorithm>

#include "inventory/substance_link.h"

namespace stk::inventory {

inline constexpr int kPageRows = 19;

companion::FrameColours Register::Colours() const {
  companion::FrameColours c;
  if (app.settings.statusColour || app.settings.statusHighlightColour) {
    c.normal = app.settings.statusColour;
    c.high = app.settings.statusHighlightColour;
  }
  return c;
}

long long Register::CurrentId() const {
  if (cursor < 0 || cursor >= static_cast<int>(containers.size())) return 0;
  return containers[static_cast<std::size_t>(cursor)].id;
}

void Register::PlaceBar(int index) {
  const int n = static_cast<int>(containers.size());
  cursor = std::clamp(index, 0, std::max(n - 1, 0));
  if (cursor < top) top = cursor;
  if (cursor >= top + kPageRows) top = cursor - kPageRows + 1;
  top = std::clamp(top, 0, std::max(n - kPageRows, 0));
}

void Register::Reload(long long keepId) {
  containers = repo.ListAll(withPast);
  SortContainers(containers, order, [this](const Container& c) { return CarcinogenicMark(c); });
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& c) { return c.id == keepId; });
  PlaceBar(it != containers.end() ? static_cast<int>(it - containers.begin()) : cursor);
}

void Register::Put(const Container& c) {
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& x) { return x.id == c.id; });
  if (it != containers.end()) *it = c;
  else containers.push_back(c);
  Resort(c.id);
}

void Register::Drop(long long id) {
  std::erase_if(containers, [&](const Container& x) { return x.id == id; });
  PlaceBar(cursor);
}

void Register::Resort() { Resort(CurrentId()); }

void Register::Resort(long long id) {
  SortContainers(containers, order, [this](const Container& c) { return CarcinogenicMark(c); });
  auto it = std::find_if(containers.begin(), containers.end(), [&](const Container& c) { return c.id == id; });
  PlaceBar(it != containers.end() ? static_cast<int>(it - containers.begin()) : 0);
}

std::string Register::CarcinogenicMark(const Container& c) const {
  return CarcinogenicCategory(app.substances, c.stoffNr);
}

}  // namespace stk::inventory
