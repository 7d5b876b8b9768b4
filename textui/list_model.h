#pragma once
// A list shown a page at a time with a bar on one entry and a scroll bar
// beside it: which entry stands on the first row, which one under the bar,
// where the marker stands in the track, and how the list keys and a click
// in the track move them. The lists of the package differ in a few habits
// (kept, as users know them); those are the options.
#include <optional>

#include "textui/keys.h"

namespace stk::textui {

struct ListView {
  int count = 0;   // entries
  int rows = 1;    // rows of a page
  int top = 0;     // entry on the first row, from 0
  int cursor = 0;  // entry under the bar
  int thumb = 0;   // marker in the track in percent, where a move put it

  // The top of the last full page (0 when everything fits).
  int LastTop() const { return count > rows ? count - rows : 0; }
  int BarRow() const { return cursor - top; }  // 0 on the first row
  bool operator==(const ListView&) const = default;
};

struct ListHabits {
  // PgUp, PgDn and End.
  enum class Pages {
    // Page and bar move a page each, the bar kept in view; End puts the bar
    // on the last entry.
    Both,
    // The page moves under the bar, which keeps its row; PgDn puts it on
    // the first row. On the first page PgUp does nothing, from the last
    // full page on PgDn and End do nothing.
    UnderBar,
    // PgUp as Home, PgDn as End.
    Ends,
    // Only the bar moves a page (or to the last entry), the page follows as
    // little as shows it.
    BarOnly,
  };
  // A click in the track, and where the marker stands.
  enum class Track {
    // At p % the top goes to p % of the last full page's top, the bar onto
    // it; the marker shows the top's share of that way.
    OfLastTop,
    // At p % the top goes to entry p % of the count (counted from 1, at
    // least the first) with the bar, the marker to p. A key that scrolls
    // puts the marker at the top entry's share of the count, Home at 1, End
    // at 100; other keys leave it.
    OfCount,
    // No scroll bar: key code 0 is no list key.
    None,
  };
  // What a search does with the entry found.
  enum class Search {
    // The found entry on the first row as far as the list reaches, the bar
    // on it; nothing moves when none was found.
    FoundOnTop,
    // Before the last full page: the found entry (or, with none, the top
    // as it was) on the first row and the bar there. From the last full
    // page on a search moves nothing.
    PageBeforeLast,
  };

  Pages pages = Pages::Both;
  Track track = Track::OfLastTop;
  Search search = Search::FoundOnTop;
  // The top may pass the last full page (PgDn, a track click or a search
  // leave a short page); otherwise every move keeps a full page.
  bool shortPages = false;
  // Letters typed ("H" shares its code with Up) are no list keys.
  bool lettersAreLetters = false;
};

// A keystroke, or a click in the track (the keystroke 0) at a percentage.
struct ListInput {
  KeyWord word = 0;
  int percent = 0;
};

// The list after a key or a track click; nothing when it is no list key
// (the caller acts on it). A list key whose move is impossible gives the
// view unchanged.
std::optional<ListView> ListStep(const ListView& view, const ListInput& input, const ListHabits& habits);

// The bar on entry `index` (kept inside the list), the page moved as little
// as shows it.
ListView PlaceBar(ListView view, int index, const ListHabits& habits);

// After a search: `found` the entry found, -1 for none.
ListView ShowFound(ListView view, int found, const ListHabits& habits);

// Where the scroll bar's marker stands, in percent.
int ThumbOf(const ListView& view, const ListHabits& habits);

}  // namespace stk::textui
