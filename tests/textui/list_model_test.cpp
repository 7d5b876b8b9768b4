/*
 * Checks the arithmetic of scrolling lists without a screen. A ListView goes into ListStep,
 * ShowFound or PlaceBar together with a ListHabits, and the view that comes back is compared with
 * the expected one, so no state passes from one case to the next. The habits decide how page keys,
 * the scroll bar track, search results and letters act, which is why the same key has different
 * results in different lists. Tops and cursors count from 0, and count - rows is the top of the
 * last full page.
 */
#include "textui/list_model.h"

#include <gtest/gtest.h>

#include <ostream>

namespace stk::textui {

// Stands outside the unnamed namespace, next to ListView's own, so that GoogleTest finds it and
// prints readable views when a case fails.
std::ostream& operator<<(std::ostream& out, const ListView& v) {
  return out << "{count " << v.count << " rows " << v.rows << " top " << v.top << " cursor " << v.cursor
             << " thumb " << v.thumb << "}";
}

namespace {

using namespace key;
using Pages = ListHabits::Pages;
using Track = ListHabits::Track;
using Search = ListHabits::Search;

// The three sets of habits the lists use: the substance list (a fixed list
// of 239, short last page), the register (full pages, letters are
// commands) and the setup list (no scroll bar, page keys go to the ends).
const ListHabits kLong{Pages::UnderBar, Track::OfCount, Search::PageBeforeLast, true, false};
// The last two flags stand for short pages, which only the substance list allows, and for letters
// as commands, which only the register has.
const ListHabits kRegister{Pages::Both, Track::OfLastTop, Search::FoundOnTop, false, true};
const ListHabits kSettings{Pages::Ends, Track::None, Search::FoundOnTop, false, false};
// The picker of the records a search found: only the bar moves a page.
const ListHabits kPicker{Pages::BarOnly, Track::None, Search::FoundOnTop, false, false};

// The last full page starts at 239 - 19 = 220. The thumb is given by hand because it does not
// follow from the top alone: Home sets 1 where the track sets 0, both with top 0, and End sets 100
// where Down to the same top 220 sets 92.
ListView Long(int top, int cursor, int thumb) { return {239, 19, top, cursor, thumb}; }
// Here the thumb does follow from the view, so ThumbOf fills it in on both sides of a comparison.
// A step that moves the page must therefore also bring the thumb up to date.
ListView Reg(int count, int top, int cursor) {
  ListView v{count, 19, top, cursor, 0};
  v.thumb = ThumbOf(v, kRegister);
  return v;
}
// Without a scroll bar the thumb stays 0. The last full page starts at 23 - 20 = 3.
ListView Set(int cursor, int top = 0) { return {23, 20, top, cursor, 0}; }
// The last full page starts at 20 - 15 = 5.
ListView Pick(int top, int cursor) { return {20, 15, top, cursor, 0}; }

// Key word 0 announces a click on the track; the number after it in ListInput is the place in per
// cent, 0 at the top and 100 at the bottom.
constexpr KeyWord kTrack = 0;
// Real letter keys whose character codes equal the scan codes of list keys: H is 72 like Up, G 71
// like Home, Q 81 like PgDn. Lists without letter commands take them as those keys; the register
// must leave them to its caller.
const KeyWord kH = MakeKeyWord(0x23, 'H'), kG = MakeKeyWord(0x22, 'G'), kQ = MakeKeyWord(0x10, 'Q');

struct Case {
  const char* what;
  // Points to one of the constants above, which outlive the table.
  const ListHabits* habits;
  ListView before;
  ListInput input;
  std::optional<ListView> after;  // nothing: no list key
};

// In the substance list PgDn adds 19 to the top and puts the bar there: top 10 becomes 29, and 219
// becomes 238, a page with one record. From top 220 on PgDn and End change nothing. Half way down
// the track is record 119 of 239, index 118. In the register page and bar both move by 19 and stop
// at the ends: top 0, bar 3 become 11 and 22. Its track covers only the tops 0 to 11, so 50 per
// cent gives 5.
TEST(ListModel, EveryKeyUnderEachSetOfHabits) {
  // In the picker only the bar moves by a page, here 15, and the top follows just far enough to
  // show it. From bar 2 PgDn goes to 17, and 17 - 14 makes the top 3; from bar 19 PgUp goes to 4,
  // which lies above top 5, so the top becomes 4. An empty list must keep top and cursor at 0 and
  // not fall to -1. A result without a view means the caller may use the key itself, while an
  // unchanged view means the list has used it.
  const Case cases[] = {
      // The substance list; tops and cursors from 0 (record 1 is 0).
      {"up on record 1", &kLong, Long(0, 0, 0), {wUp}, Long(0, 0, 0)},
      {"up inside the page", &kLong, Long(5, 8, 7), {wUp}, Long(5, 7, 7)},
      {"up on the first row scrolls", &kLong, Long(5, 5, 0), {wUp}, Long(4, 4, 2)},
      {"up on a short page", &kLong, Long(238, 238, 100), {wUp}, Long(237, 237, 99)},
      {"down inside the page", &kLong, Long(0, 3, 0), {wDown}, Long(0, 4, 0)},
      {"down on the last row scrolls", &kLong, Long(219, 237, 91), {wDown}, Long(220, 238, 92)},
      {"down on the last record", &kLong, Long(220, 238, 92), {wDown}, Long(220, 238, 92)},
      {"down on a short page keeps its top", &kLong, Long(230, 231, 96), {wDown}, Long(230, 232, 96)},
      {"down on the last record of a short page", &kLong, Long(238, 238, 100), {wDown}, Long(238, 238, 100)},
      {"pgup keeps the bar's row", &kLong, Long(5, 10, 2), {wPgUp}, Long(0, 5, 0)},
      {"pgup on the first page", &kLong, Long(0, 7, 1), {wPgUp}, Long(0, 7, 1)},
      {"pgdn bar to the first row", &kLong, Long(10, 15, 4), {wPgDn}, Long(29, 29, 12)},
      {"pgdn past the last full page", &kLong, Long(219, 225, 91), {wPgDn}, Long(238, 238, 100)},
      {"pgdn from the last full page", &kLong, Long(220, 221, 92), {wPgDn}, Long(220, 221, 92)},
      {"end keeps the bar's row", &kLong, Long(10, 15, 4), {wEnd}, Long(220, 225, 100)},
      {"end on the last page", &kLong, Long(220, 221, 92), {wEnd}, Long(220, 221, 92)},
      {"home, marker at 1", &kLong, Long(100, 105, 42), {wHome}, Long(0, 0, 1)},
      {"home on record 1 still sets the marker", &kLong, Long(0, 0, 0), {wHome}, Long(0, 0, 1)},
      {"track at the top", &kLong, Long(50, 55, 21), {kTrack, 0}, Long(0, 0, 0)},
      {"track half way", &kLong, Long(0, 3, 0), {kTrack, 50}, Long(118, 118, 50)},
      {"track at the bottom: record 239 alone", &kLong, Long(0, 3, 0), {kTrack, 100}, Long(238, 238, 100)},
      {"letter H is up", &kLong, Long(5, 8, 7), {kH}, Long(5, 7, 7)},
      {"letter G is home", &kLong, Long(5, 8, 7), {kG}, Long(0, 0, 1)},
      {"left is no list key", &kLong, Long(5, 8, 7), {wLeft}, std::nullopt},
      {"return is no list key", &kLong, Long(5, 8, 7), {wEnter}, std::nullopt},
      {"F2 is no list key", &kLong, Long(5, 8, 7), {wF(2)}, std::nullopt},

      // The register: 30 containers, the last full page starts at 11.
      {"up on the first", &kRegister, Reg(30, 0, 0), {wUp}, Reg(30, 0, 0)},
      {"up on the first row scrolls", &kRegister, Reg(30, 4, 4), {wUp}, Reg(30, 3, 3)},
      {"down on the last row scrolls", &kRegister, Reg(30, 0, 18), {wDown}, Reg(30, 1, 19)},
      {"down on the last", &kRegister, Reg(30, 11, 29), {wDown}, Reg(30, 11, 29)},
      {"pgup moves page and bar", &kRegister, Reg(30, 11, 25), {wPgUp}, Reg(30, 0, 6)},
      {"pgup on the first page moves the bar", &kRegister, Reg(30, 0, 7), {wPgUp}, Reg(30, 0, 0)},
      {"pgdn stops at the last full page", &kRegister, Reg(30, 0, 3), {wPgDn}, Reg(30, 11, 22)},
      {"pgdn on the last page moves the bar", &kRegister, Reg(30, 11, 20), {wPgDn}, Reg(30, 11, 29)},
      {"end", &kRegister, Reg(30, 0, 0), {wEnd}, Reg(30, 11, 29)},
      {"home", &kRegister, Reg(30, 11, 20), {wHome}, Reg(30, 0, 0)},
      {"track half way", &kRegister, Reg(30, 0, 0), {kTrack, 50}, Reg(30, 5, 5)},
      {"track at the bottom", &kRegister, Reg(30, 0, 0), {kTrack, 100}, Reg(30, 11, 11)},
      {"letters are commands", &kRegister, Reg(30, 0, 0), {kH}, std::nullopt},
      {"lower case too", &kRegister, Reg(30, 0, 0), {MakeKeyWord(0x10, 'q')}, std::nullopt},
      {"all on one page: end", &kRegister, Reg(3, 0, 0), {wEnd}, Reg(3, 0, 2)},
      {"all on one page: pgdn", &kRegister, Reg(3, 0, 1), {wPgDn}, Reg(3, 0, 2)},
      {"empty: down", &kRegister, Reg(0, 0, 0), {wDown}, Reg(0, 0, 0)},
      {"empty: end", &kRegister, Reg(0, 0, 0), {wEnd}, Reg(0, 0, 0)},
      {"empty: track", &kRegister, Reg(0, 0, 0), {kTrack, 100}, Reg(0, 0, 0)},
      {"space is no list key", &kRegister, Reg(30, 0, 0), {wSpace}, std::nullopt},

      // The setup list: 23 settings, 20 rows.
      {"up on the first", &kSettings, Set(0), {wUp}, Set(0)},
      {"down", &kSettings, Set(4), {wDown}, Set(5)},
      {"down on the last", &kSettings, Set(22, 3), {wDown}, Set(22, 3)},
      {"down to the 21st scrolls", &kSettings, Set(19), {wDown}, Set(20, 1)},
      {"pgup is home", &kSettings, Set(10), {wPgUp}, Set(0)},
      {"pgdn is end", &kSettings, Set(10), {wPgDn}, Set(22, 3)},
      {"end", &kSettings, Set(0), {wEnd}, Set(22, 3)},
      {"home", &kSettings, Set(22, 3), {wHome}, Set(0)},
      {"letter Q is pgdn", &kSettings, Set(1), {kQ}, Set(22, 3)},
      {"no track", &kSettings, Set(4), {kTrack, 50}, std::nullopt},
      {"plus is no list key", &kSettings, Set(4), {MakeKeyWord(0x1B, '+')}, std::nullopt},

      // The picker: 20 records found, 15 rows.
      {"pgdn moves the bar, the page follows", &kPicker, Pick(0, 2), {wPgDn}, Pick(3, 17)},
      {"pgdn to the last", &kPicker, Pick(3, 17), {wPgDn}, Pick(5, 19)},
      {"pgup keeps the page while the bar shows", &kPicker, Pick(5, 19), {wPgUp}, Pick(4, 4)},
      {"pgup to the first", &kPicker, Pick(0, 9), {wPgUp}, Pick(0, 0)},
      {"end", &kPicker, Pick(0, 0), {wEnd}, Pick(5, 19)},
      {"down on the last row", &kPicker, Pick(0, 14), {wDown}, Pick(1, 15)},
      {"a stray code 0 is no list key", &kPicker, Pick(0, 0), {kTrack, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto after = ListStep(c.before, c.input, *c.habits);
    EXPECT_EQ(after, c.after) << c.what;
  }
}

// A found index of -1 means no match. The substance list puts the match on the first row even if
// that leaves a short page, as with 234, and keeps its old thumb; once it stands on the last full
// page, even a match at 3 moves nothing. The register stops at top 11, so match 25 appears further
// down the page, and without a match its bar stays where it was.
TEST(ListModel, SearchResults) {
  const struct {
    const char* what;
    const ListHabits* habits;
    ListView before;
    int found;
    ListView after;
  } cases[] = {
      {"found on the first row, marker stays", &kLong, Long(5, 9, 2), 99, Long(99, 99, 2)},
      {"found near the end: a short page", &kLong, Long(5, 9, 2), 234, Long(234, 234, 2)},
      {"none: the bar to the first row", &kLong, Long(5, 9, 2), -1, Long(5, 5, 2)},
      {"on the last page nothing moves", &kLong, Long(220, 230, 92), 3, Long(220, 230, 92)},
      {"found", &kRegister, Reg(30, 0, 2), 7, Reg(30, 7, 7)},
      {"found on the last page: a full page", &kRegister, Reg(30, 0, 2), 25, Reg(30, 11, 25)},
      {"none", &kRegister, Reg(30, 3, 5), -1, Reg(30, 3, 5)},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowFound(c.before, c.found, *c.habits), c.after) << c.what;
}

// Placing the bar (after a reload or a sort) moves the page as little as
// shows it, and keeps a full page unless short pages are the list's habit.
TEST(ListModel, PlacingTheBar) {
  // Record 2 lies above the page, so it becomes the first row.
  EXPECT_EQ(PlaceBar(Reg(30, 5, 5), 2, kRegister), Reg(30, 2, 2));
  // Record 20 lies below the page, so it becomes the last row: 20 - 18 = 2.
  EXPECT_EQ(PlaceBar(Reg(30, 0, 0), 20, kRegister), Reg(30, 2, 20));
  // An index past the end is taken as the last record, 29.
  EXPECT_EQ(PlaceBar(Reg(30, 0, 0), 99, kRegister), Reg(30, 11, 29));
  // A negative index is taken as the first record.
  EXPECT_EQ(PlaceBar(Reg(30, 0, 3), -4, kRegister), Reg(30, 0, 0));
  // Fewer containers than before: the page closes up.
  EXPECT_EQ(PlaceBar(Reg(12, 11, 11), 11, kRegister), Reg(12, 0, 11));
  // Top 238 lies past the last full page at 220 and stays only because this list allows short
  // pages; the register's habits would pull it back.
  EXPECT_EQ(PlaceBar(Long(238, 238, 100), 238, kLong), Long(238, 238, 100));
}

}  // namespace
}  // namespace stk::textui
