/*
 * Tests the register functions on in-memory containers, from totals, printout and sorting to gap
 * and storage checks. Containers built by C() go straight into the function under test, and the
 * result is compared with figures or texts worked out by hand. Container texts mostly carry
 * umlauts as CP437 bytes, while the printout is searched for UTF-8 words. The sorting tests
 * reorder one vector in place, so expected indices hold only for the sort that ran last. The
 * storage tests share one table loaded from the program directory.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/cp437.h"
#include "core/german_collation.h"
#include "inventory/quantity_range.h"
#include "inventory/register_check.h"
#include "inventory/register_printout.h"
#include "inventory/register_summary.h"
#include "inventory/register_view.h"
#include "inventory/storage_check.h"
#include "inventory/substance_link.h"

namespace stk::inventory {
namespace {

// The defaults put one container into room "B 1", so a test names only what matters to it. The
// amount is always set here; a test that needs it absent calls menge.reset() afterwards.
Container C(const std::string& name, const std::string& gefahr, double menge, const std::string& unit,
            const std::string& room = "B 1", long long count = 1) {
  Container c;
  c.stoff = name;
  c.gefahr = gefahr;
  c.menge = menge;
  c.einheit = unit;
  c.raum = room;
  c.anzahl = count;
  return c;
}

// The function-local static loads the table on the first call and keeps it for the whole run, so
// the returned reference stays valid.
const safety::StorageTableLoad& ShippedTable() {
  static const safety::StorageTableLoad load = safety::LoadStorageTable(STK_TEST_PROGRAM_DIR);
  return load;
}

// Flattens the report in cabinet order, so a test can count pairs without knowing which cabinet
// holds them.
std::vector<StoragePair> AllPairs(const StorageReport& report) {
  std::vector<StoragePair> pairs;
  for (const auto& c : report.cabinets) pairs.insert(pairs.end(), c.pairs.begin(), c.pairs.end());
  return pairs;
}

TEST(RegisterSummary, KilogramsAndLitresApartPerSymbol) {
  // The literal "St\x81" "ck" must stay split: a hex escape takes in every hex digit that follows,
  // so the c of "ck" would become part of it.
  auto rooms = Summarize({C("A", "F,Xi", 500, "g"), C("B", "F", 2, "kg"), C("C", "F", 250, "ml", "b 1", 2),
                          C("D", "", 3, "St\x81" "ck"), C("E", "C", 1, "l", "Lager")});
  ASSERT_EQ(rooms.size(), 2u);  // "B 1" and "b 1" are one room
  EXPECT_EQ(rooms[0].room, "B 1");
  EXPECT_EQ(rooms[0].containers, 5);
  // 500 g and 2 kg make 2.5 kg; two bottles of 250 ml make 0.5 l. Mass and volume are never added
  // together.
  EXPECT_EQ(rooms[0].bySymbol.at("F"), (Totals{2.5, 0.5, 0}));
  EXPECT_EQ(rooms[0].bySymbol.at("Xi"), (Totals{0.5, 0, 0}));
  // A container without a symbol is filed under "-". Its unit is neither mass nor volume, so the
  // third total counts 1 container, not its 3 pieces.
  EXPECT_EQ(rooms[0].bySymbol.at("-"), (Totals{0, 0, 1}));
  EXPECT_EQ(rooms[1].bySymbol.at("C"), (Totals{0, 1, 0}));
}

TEST(RegisterPrintout, PagesWithNumbersAndFormFeeds) {
  std::vector<LegalRow> many;
  // Each row takes at least one line, so one row more than kPrintLinesPerPage forces a second
  // page.
  for (int i = 0; i < kPrintLinesPerPage + 1; ++i)
    many.push_back(LegalRowOf(C("Stoff " + std::to_string(i), "F", 1, "l"), RowFacts{"", "F", "", ""}));
  const std::string text = RegisterPrintout(many, "", "15.06.2024");
  EXPECT_NE(text.find("Seite 1 von 2"), std::string::npos);
  const auto feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  // The heading must follow the form feed directly, so that it is repeated at the top of the new
  // page.
  EXPECT_EQ(text.find("Gefahrstoffverzeichnis", feed), feed + 1);
  EXPECT_NE(text.find("Seite 2 von 2", feed), std::string::npos);
  // The last row's number equals kPrintLinesPerPage, so this row exists only while that constant
  // is at least 60.
  EXPECT_NE(text.find("Stoff 60", feed), std::string::npos);
  // The first hit in the whole text is the first hit after the feed, so the row is not printed on
  // page one as well.
  EXPECT_EQ(text.find("Stoff 60"), text.find("Stoff 60", feed));
}

// The words are searched one by one because wrapping may put a line break between them. The range
// 1-10 kg comes from 2 times 2.5 kg, and the sheet's date appears in German day-first form.
TEST(RegisterPrintout, AllLegalColumnsWrappedNothingCut) {
  Container c = C("Natriumhydroxid-Pl\x84tzchen technisch rein", "C", 2.5, "kg", "Chemie-Vorbereitung 1.12", 2);
  c.schrank = "Laugenschrank unten";
  c.konzentration = "99 %";
  c.cas = "1310-73-2";
  c.lieferant = "Chemikalien-Gro\xE1handel M\x81ller";
  c.sdbDatum = "2023-05-02";
  c.sdbVersion = "7.0";
  const auto row = LegalRowOf(c, RowFacts{"", "H290 H314 GHS05", "8B", ""});
  const std::string text = RegisterPrintout({row}, "Gymnasium am See", "15.06.2024");
  EXPECT_EQ(text.find("Gefahrstoffverzeichnis - Stand 15.06.2024 - Gymnasium am See"), 0u) << text;
  for (const char* word : {"Natriumhydroxid-", "Plätzchen", "technisch", "rein,", "99 %,", "1310-73-2", "H290", "H314",
                           "GHS05,", "LGK 8B", "1-10 kg", "Chemie-", "Vorbereitung", "Laugenschrank", "unten",
                           "Chemikalien-", "Großhandel", "Müller,", "02.05.2023,", "Version 7.0", "Mengenbereich",
                           "Arbeits-", "Sicherheits-", "Maßgeblich ist das jeweils aktuelle"})
    EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
  std::size_t start = 0;
  // The width is measured after conversion to CP437, where an umlaut is one byte and so one
  // column; in UTF-8 "Müller" would count 7 instead of 6.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(Cp437(text.substr(start, end - start)).size(), static_cast<std::size_t>(kPrintWidth));
}

TEST(RegisterView, OrdersKeepNamesInDictionaryOrder) {
  std::vector<Container> v = {C("Zink", "Xn", 1, "g", "A"), C("\x8E" "ther", "F+", 1, "g", "B"),
                              C("aceton", "F", 1, "g", "A")};
  v[0].pruefen = "2025-01-01";
  SortContainers(v, SortOrder::Name);
  // Plain byte order would put "Zink" first, since capitals precede small letters, and the umlaut
  // byte last.
  EXPECT_EQ(v[0].stoff, "aceton");
  EXPECT_EQ(v[1].stoff, "\x8E" "ther");
  SortContainers(v, SortOrder::Room);
  EXPECT_EQ(v[0].stoff, "aceton");
  EXPECT_EQ(v[1].stoff, "Zink");
  SortContainers(v, SortOrder::CheckDate);
  EXPECT_EQ(v[0].stoff, "Zink");  // without a date last
  SortContainers(v, SortOrder::Hazard);
  EXPECT_EQ(v[0].stoff, "\x8E" "ther");  // F+ is graver than F, by severity not by letters
  EXPECT_EQ(v[1].stoff, "aceton");
  // The search ignores case and the trailing blank. The index refers to the hazard order just
  // made, where Zink with Xn comes last.
  EXPECT_EQ(FindContainer(v, "ZIN "), 2);
  EXPECT_EQ(FindContainer(v, "\x84" "th"), 0);  // ä finds Ä
  EXPECT_EQ(FindContainer(v, "Gold"), -1);
}

TEST(RegisterView, HazardOrderGoesBySeverity) {
  struct Case {
    const char* gefahr;
    const char* hand;
    const char* mark;
    // A lower rank is graver, and the gravest entry decides: "F,T+" gives 1 although F alone would
    // give 6.
    int rank;
  } cases[] = {
      {"Xn", "", "K1", 0},          {"", "H350 H225", "", 0},  {"F,T+", "", "", 1},
      {"", "H301", "", 2},          {"C,Xi", "", "", 3},       {"F+", "", "", 5},
      {"F,Xi", "", "", 6},          {"Xn", "", "", 8},         {"", "H319 GHS07", "", 9},
      {"N", "", "", 10},            {"", "GHS05", "", 11},     {"", "", "", 12},
      {"Xi", "", "SV", 9},  // a pupils' ban is no CMR mark
  };
  for (const auto& c : cases) {
    Container x = C("X", c.gefahr, 1, "g");
    x.einstufungHand = c.hand;
    EXPECT_EQ(HazardRank(x, c.mark), c.rank) << c.gefahr << "|" << c.hand;
  }
  // The linked record's statements count too: H300 makes acute toxicity.
  EXPECT_EQ(HazardRank(C("X", "Xn", 1, "g"), "", {"H300", "H410"}), 1);
  // The K mark puts a harmful carcinogen before a very toxic substance.
  std::vector<Container> v = {C("Blausäure", "T+,F+", 1, "g"), C("Benzol", "F,T", 1, "g"), C("Wasser", "", 1, "g")};
  // The rank function passed in supplies the K mark, so Benzol gets 0 and comes before T+ with 1;
  // Wasser without any hazard gets 12.
  SortContainers(v, SortOrder::Hazard, [](const Container& c) { return HazardRank(c, c.stoff == "Benzol" ? "K1" : ""); });
  EXPECT_EQ(v[0].stoff, "Benzol");
  EXPECT_EQ(v[1].stoff, "Blausäure");
  EXPECT_EQ(v[2].stoff, "Wasser");
}

TEST(RegisterView, QuantityRangeFromAmountUnitAndCount) {
  struct Case {
    double menge;
    const char* unit;
    long long count;
    const char* range;
  } cases[] = {
      {500, "g", 1, "< 1 kg"},     {999, "ml", 1, "< 1 l"},      {1, "kg", 1, "1-10 kg"},
      {500, "g", 2, "1-10 kg"},    {2.5, "l", 4, "10-100 l"},    {100, "kg", 1, "100-1000 kg"},
      {25, "l", 40, "> 1000 l"},   {3, "St\x81" "ck", 2, "6 St\x81" "ck"},
  };
  // The range is chosen by amount times count, and a limit belongs to the higher range: 2 times
  // 500 g is exactly 1 kg and gives "1-10 kg", 40 times 25 l gives "> 1000 l". Pieces have no
  // ranges and show the plain product, 6.
  for (const auto& c : cases) EXPECT_EQ(QuantityRange(C("X", "", c.menge, c.unit, "", c.count)), c.range) << c.range;
  Container none = C("X", "", 0, "g");
  none.menge.reset();
  EXPECT_EQ(QuantityRange(none), "");
}

TEST(RegisterCheck, CountsEveryGapOnceAndLeavesPastContainersOut) {
  Container full = C("Aceton", "F", 1, "l");
  full.stoffNr = 3;
  full.lieferant = "Chemie AG";
  full.sdbVersion = "4.1";
  full.geprueft = "2023-06-16";  // within 12 months of 15.06.2024
  // Loses the substance number but has a classification by hand, so it must not count as
  // unclassified.
  Container hand = full;
  hand.stoffNr.reset();
  hand.einstufungHand = "H319";
  hand.sdbDatum = "2019-06-15";  // five years exactly: still valid
  Container gaps = C("X", "", 0, "g", "");
  gaps.menge.reset();
  // One day older than the five-year limit, where the container "hand" sits exactly on it. The two
  // dates below likewise miss their limits by one day.
  gaps.sdbDatum = "2019-06-14";
  gaps.pruefen = "2024-06-14";
  gaps.geprueft = "2023-06-14";
  // Has the same gaps as the container before; if it were not left out, the counts below would be
  // 2.
  Container past = gaps;
  past.verbleib = "entsorgt";
  const auto report = CheckRegister({full, hand, gaps, past}, "2024-06-15", 5, [](const Container&) { return true; });
  EXPECT_EQ(report.Count(Gap::MissingField), 1);
  EXPECT_EQ(report.Count(Gap::Unclassified), 1);
  EXPECT_EQ(report.Count(Gap::OldSds), 1);
  EXPECT_EQ(report.Count(Gap::CheckPast), 1);
  EXPECT_EQ(report.Count(Gap::NotReviewed), 1);
  ASSERT_EQ(report.findings.size(), 5u);
  // Three missing fields of one container make a single finding, which is why MissingField counts
  // 1.
  EXPECT_EQ(report.findings[0].text, "X: Menge, Raum, Lieferant fehlt");
  // A longer validity makes the old SDS current.
  EXPECT_EQ(CheckRegister({gaps}, "2024-06-15", 10, {}).Count(Gap::OldSds), 0);
}

TEST(StorageCheck, PairsToStoreApartCabinetByCabinet) {
  struct Item {
    const char* name;
    const char* cabinet;
    // These facts reach the check through a callback, not through the container's own fields.
    std::vector<std::string> hazards;
    const char* lgk;
  };
  struct Case {
    const char* what;
    Item a, b;
    const char* rule;  // "" for none
  } cases[] = {
      {"acid and cyanide", {"Salzs\x84ure", "S1", {"H290", "H314"}, "8B"}, {"Kaliumcyanid", "S1", {"H300", "EUH032"}, "6.1A"},
       "S\x84ure neben Cyanid oder Sulfid"},
      {"other cabinet", {"Salzs\x84ure", "S1", {"H314"}, "8B"}, {"Kaliumcyanid", "S2", {"EUH032"}, "6.1A"}, ""},
      {"acid and sulfide", {"Schwefels\x84ure", "S1", {"H314"}, "8B"}, {"Natriumsulfid", "s1", {"EUH031"}, "6.1D"},
       "S\x84ure neben Cyanid oder Sulfid"},
      {"EUH031 and acid", {"Calciumhypochlorit", "S1", {"H272", "EUH031"}, "5.1B"}, {"Essigs\x84ure", "S1", {"H314"}, "8A"},
       "EUH031/EUH032 neben S\x84ure"},
      {"EUH014 and water", {"Natrium", "S1", {"H260", "EUH014"}, "4.3"}, {"Natronlauge", "S1", {"H314"}, "8B"},
       "EUH014/EUH029 neben Wasser"},
      {"organic peroxide alone", {"Benzoylperoxid", "S1", {"H241"}, "5.2"}, {"Aceton", "S1", {"H225"}, "3"},
       "LGK 5.2 / LGK 3: Separatlagerung erforderlich"},
      {"same class", {"Aceton", "S1", {"H225"}, "3"}, {"Ethanol", "S1", {"H225"}, "3"}, ""},
      {"thiocyanate is no cyanide", {"Salzs\x84ure", "S1", {"H314"}, "8B"}, {"Kaliumthiocyanat", "S1", {"H302"}, "13"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<Container> v;
    std::map<std::string, StorageFacts> facts;
    // The ids follow the input order, 1 and 2, and both items share a room, so only the cabinet
    // can separate them. "S1" and "s1" count as the same cabinet.
    for (const Item* item : {&c.a, &c.b}) {
      Container x = C(item->name, "", 1, "l", "B 1");
      x.id = static_cast<long long>(v.size()) + 1;
      x.schrank = item->cabinet;
      v.push_back(x);
      facts[item->name] = StorageFacts{item->hazards, item->lgk};
    }
    const auto pairs = AllPairs(CheckStorage(v, [&](const Container& x) { return facts.at(x.stoff); }, ShippedTable()));
    if (std::string(c.rule).empty()) {
      EXPECT_TRUE(pairs.empty()) << c.what;
      continue;
    }
    // Stops the test before pairs[0] is read from an empty list. It also demands a single pair
    // where several rules could fit, as with acid beside a cyanide that carries EUH032.
    ASSERT_EQ(pairs.size(), 1u) << c.what;
    // Only the beginning is compared, so the rule text may go on after the expected words.
    EXPECT_EQ(pairs[0].rule.find(c.rule), 0u) << c.what << ": " << pairs[0].rule;
    // The names come in input order, not by role: the acid is first beside cyanide but second
    // beside Calciumhypochlorit.
    EXPECT_EQ(pairs[0].firstName, c.a.name);
    EXPECT_EQ(pairs[0].secondName, c.b.name);
  }
  // A container no longer in stock stores nothing.
  Container acid = C("Salzs\x84ure", "", 1, "l"), cyanide = C("Natriumcyanid", "", 1, "g");
  cyanide.verbleib = "entsorgt";
  EXPECT_EQ(CheckStorage({acid, cyanide}, [](const Container&) { return StorageFacts{}; }, ShippedTable()).PairCount(), 0u);
}

// Many containers with equal keys, rooms whose names run into the cabinet's
// ("A"/"Z" against "AB"), missing dates and symbols: every order is a
// permutation that loses or mixes up no container and keeps its keys rising.
TEST(RegisterView, EveryOrderIsAPermutationWithRisingKeys) {
  std::vector<Container> v;
  static const char* kNames[] = {"Zink", "aceton", "\x8E" "ther", "Aceton", "1,2-Dichlorethan", "Wasser"};
  static const char* kRooms[] = {"A", "AB", "a", ""};
  // Names, symbols, rooms and cabinets repeat together every 60 steps, so containers i and i + 60
  // differ only in amount and id.
  for (int i = 0; i < 120; ++i) {
    Container c = C(kNames[i % 6], i % 5 ? "F" : "", i, "g", kRooms[i % 4]);
    // The product is reduced modulo 120 before the subtraction. As 7 and 120 share no factor, the
    // ids 1000 down to 881 each occur once, in scrambled order.
    c.id = 1000 - i * 7 % 120;
    c.schrank = i % 3 ? "Z" : "";
    if (i % 4) c.pruefen = "2025-0" + std::to_string(1 + i % 3) + "-01";
    v.push_back(c);
  }
  std::map<long long, Container> byId;
  // Keeps copies from before the sorting, against which every sorted container is compared in
  // full.
  for (const auto& c : v) byId[c.id] = c;
  ASSERT_EQ(byId.size(), v.size());
  auto key = [](const Container& c, SortOrder order) {
    std::string first, second;
    // Room and cabinet stay separate parts of the key: joined, "A" and "Z" would give "AZ" and
    // wrongly follow "AB".
    if (order == SortOrder::Room) first = UpperCp437(c.raum), second = UpperCp437(c.schrank);
    // The rank becomes one letter, 0 as A and 12 as M, because as decimal text 12 would sort
    // before 6. The symbol text then separates equal ranks.
    if (order == SortOrder::Hazard) first = static_cast<char>('A' + HazardRank(c, "")) + c.gefahr;
    // std::string compares bytes as unsigned, so "\xFF" puts a missing date after every real one.
    if (order == SortOrder::CheckDate) first = c.pruefen.value_or("\xFF");
    // The unique id comes last, so no two keys are equal and the order is fully determined.
    return std::make_tuple(first, second, CollationKey(c.stoff), c.id);
  };
  for (SortOrder order : {SortOrder::Room, SortOrder::Hazard, SortOrder::CheckDate, SortOrder::Name}) {
    // Each pass sorts what the previous one left, so the result must not depend on the starting
    // order.
    SortContainers(v, order);
    ASSERT_EQ(v.size(), byId.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i], byId.at(v[i].id)) << i;
      if (i > 0) {
        // Strictly less, not just less or equal: a container that appeared twice would have two
        // equal keys and fail here. With the unchanged size this proves that none is lost.
        EXPECT_LT(key(v[i - 1], order), key(v[i], order)) << OrderName(order) << " at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace stk::inventory
