#include "textui/list_model.h"

#include <algorithm>

namespace stk::textui {
namespace {

using Pages = ListHabits::Pages;
using Track = ListHabits::Track;

// The top entry's share of the count, as the marker shows it after a scroll.
int ShareOfCount(const ListView& v) {
  return v.count > 0 ? static_cast<int>(100.0 * (v.top + 1) / v.count) : 0;
}

// The marker after a key, when it shows the top's share of the count.
int ThumbAfterKey(const ListView& before, const ListView& after, int code) {
  if (code == key::Home) return 1;
  if (after.top == before.top) return before.thumb;
  return code == key::End ? 100 : ShareOfCount(after);
}

ListView Home(ListView v) {
  v.top = v.cursor = 0;
  return v;
}

ListView PageUp(ListView v, const ListHabits& h) {
  switch (h.pages) {
    case Pages::Both:
      v.top = std::max(v.top - v.rows, 0);
      return PlaceBar(v, v.cursor - v.rows, h);
    case Pages::UnderBar: {
      const int top = std::max(v.top - v.rows, 0);
      v.cursor -= v.top - top;
      v.top = top;
      return v;
    }
    case Pages::BarOnly: return PlaceBar(v, v.cursor - v.rows, h);
    case Pages::Ends: break;
  }
  return PlaceBar(v, 0, h);
}

ListView PageDown(ListView v, const ListHabits& h) {
  switch (h.pages) {
    case Pages::Both:
      v.top = std::min(v.top + v.rows, v.LastTop());
      return PlaceBar(v, v.cursor + v.rows, h);
    case Pages::UnderBar:
      if (v.top >= v.LastTop()) return v;
      v.top += v.rows;
      if (!h.shortPages) v.top = std::min(v.top, v.LastTop());
      v.cursor = v.top;
      return v;
    case Pages::BarOnly: return PlaceBar(v, v.cursor + v.rows, h);
    case Pages::Ends: break;
  }
  return PlaceBar(v, v.count - 1, h);
}

ListView End(ListView v, const ListHabits& h) {
  if (h.pages != Pages::UnderBar) return PlaceBar(v, v.count - 1, h);
  if (v.top < v.LastTop()) {
    v.cursor += v.LastTop() - v.top;
    v.top = v.LastTop();
  }
  return v;
}

ListView TrackClick(ListView v, int percent, const ListHabits& h) {
  if (h.track == Track::OfLastTop) {
    v.top = v.LastTop() * percent / 100;
    return PlaceBar(v, v.top, h);
  }
  v.top = std::max(percent * v.count / 100, 1) - 1;
  if (!h.shortPages) v.top = std::min(v.top, v.LastTop());
  v.cursor = v.top;
  v.thumb = percent;
  return v;
}

// The key's move; nothing for a key that is none of the list's.
std::optional<ListView> KeyMove(const ListView& v, int code, const ListHabits& h) {
  switch (code) {
    case key::Up: return PlaceBar(v, v.cursor - 1, h);
    case key::Down: return PlaceBar(v, v.cursor + 1, h);
    case key::PgUp: return PageUp(v, h);
    case key::PgDn: return PageDown(v, h);
    case key::Home: return Home(v);
    case key::End: return End(v, h);
    default: return std::nullopt;
  }
}

}  // namespace

ListView PlaceBar(ListView v, int index, const ListHabits& h) {
  v.cursor = std::clamp(index, 0, std::max(v.count - 1, 0));
  if (v.cursor < v.top) v.top = v.cursor;
  if (v.cursor >= v.top + v.rows) v.top = v.cursor - v.rows + 1;
  if (!h.shortPages) v.top = std::clamp(v.top, 0, v.LastTop());
  v.thumb = ThumbOf(v, h);
  return v;
}

std::optional<ListView> ListStep(const ListView& view, const ListInput& input, const ListHabits& h) {
  const int ascii = AsciiOf(input.word);
  if (h.lettersAreLetters && ascii >= 'A' && ascii <= 'z') return std::nullopt;
  const int code = KeyCodeOf(input.word);
  if (code == 0) {
    if (h.track == Track::None) return std::nullopt;
    return TrackClick(view, input.percent, h);
  }
  auto next = KeyMove(view, code, h);
  if (next) next->thumb = h.track == Track::OfCount ? ThumbAfterKey(view, *next, code) : ThumbOf(*next, h);
  return next;
}

ListView ShowFound(ListView v, int found, const ListHabits& h) {
  if (h.search == ListHabits::Search::FoundOnTop) {
    if (found < 0) return v;
    v.top = found;
    v = PlaceBar(v, found, h);
  } else if (v.top < v.LastTop()) {
    if (found >= 0) v.top = h.shortPages ? found : std::min(found, v.LastTop());
    v.cursor = v.top;
  }
  v.thumb = ThumbOf(v, h);
  return v;
}

int ThumbOf(const ListView& v, const ListHabits& h) {
  if (h.track != Track::OfLastTop) return v.thumb;
  return v.LastTop() == 0 ? 0 : v.top * 100 / v.LastTop();
}

}  // namespace stk::textui
