// The amounts a room may hold outside storage rooms and safety cabinets, per
// hazard group, and the 1 l rule for flammable liquids where pupils work.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "inventory/quantity_limits.h"
#include "tests/inventory/stock_fixture.h"

namespace stk::inventory {
namespace {

struct Item {
  std::vector<std::string> hazards;
  double menge;
  const char* unit;
  long long count = 1;
  const char* room = "B 1";
  const char* cabinet = "";
  bool past = false;
};

// The containers of the items, and the facts the check reads of each.
struct Stock : testing::Stock {
  explicit Stock(const std::vector<Item>& items) {
    for (const auto& item : items) {
      Container c;
      c.stoff = "Stoff " + std::to_string(NextId());
      c.menge = item.menge;
      c.einheit = item.unit;
      c.anzahl = item.count;
      c.raum = item.room;
      c.schrank = item.cabinet;
      if (item.past) c.verbleib = "entsorgt";
      Add(c, StorageFacts{item.hazards, ""});
    }
  }
};

const StorePlaces kPlaces = StorePlacesOf({"LAGER", "B 1/SISCHRANK"});
const std::string kPiece = "St\x81" "ck";

TEST(QuantityLimits, TotalsPerRoomAgainstEachLimit) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    const char* group;  // UTF-8; the room B 1's total of this group
    double total;
    bool exceeded;
    long long unweighed = 0;
  } cases[] = {
      {"H225 below", {{{"H225"}, 19.99, "kg"}}, "entzündbare Flüssigkeiten (H224/H225)", 19.99, false},
      {"H225 at the limit", {{{"H225", "H319"}, 20, "kg"}}, "entzündbare Flüssigkeiten (H224/H225)", 20, false},
      {"H225 above", {{{"H225"}, 20.01, "kg"}}, "entzündbare Flüssigkeiten (H224/H225)", 20.01, true},
      {"ml, l, g and kg added up",
       {{{"H225"}, 5, "l"}, {{"H225"}, 5000, "ml"}, {{"H225"}, 5000, "g"}, {{"H225"}, 5.1, "kg"}},
       "entzündbare Flüssigkeiten (H224/H225)", 20.1, true},
      {"count times amount at", {{{"H225"}, 2.5, "l", 8}}, "entzündbare Flüssigkeiten (H224/H225)", 20, false},
      {"count times amount above", {{{"H225"}, 2.5, "l", 9}}, "entzündbare Flüssigkeiten (H224/H225)", 22.5, true},
      {"H224 counts in the total", {{{"H224"}, 6, "kg"}, {{"H225"}, 14.5, "kg"}},
       "entzündbare Flüssigkeiten (H224/H225)", 20.5, true},
      {"H224 part below its 10 kg", {{{"H224"}, 6, "kg"}, {{"H225"}, 14.5, "kg"}}, "davon extrem entzündbar (H224)", 6,
       false},
      {"H224 part at", {{{"H224"}, 10, "kg"}}, "davon extrem entzündbar (H224)", 10, false},
      {"H224 part above", {{{"H224"}, 10500, "g"}}, "davon extrem entzündbar (H224)", 10.5, true},
      {"past containers left out", {{{"H225"}, 15, "kg"}, {{"H225"}, 15, "kg", 1, "B 1", "", true}},
       "entzündbare Flüssigkeiten (H224/H225)", 15, false},
      {"the store room left out", {{{"H225"}, 15, "kg"}, {{"H225"}, 15, "kg", 1, "Lager"}},
       "entzündbare Flüssigkeiten (H224/H225)", 15, false},
      {"a safety cabinet left out, another cabinet counted",
       {{{"H225"}, 15, "kg", 1, "B 1", "SiSchrank"}, {{"H225"}, 15, "kg", 1, "b 1", "S2"}, {{"H225"}, 6, "kg"}},
       "entzündbare Flüssigkeiten (H224/H225)", 21, true},
      {"H226 at", {{{"H226"}, 100, "kg"}}, "entzündbare Flüssigkeiten (H226)", 100, false},
      {"H226 above", {{{"H226"}, 100.5, "l"}}, "entzündbare Flüssigkeiten (H226)", 100.5, true},
      {"H271 at", {{{"H271"}, 1000, "g"}}, "oxidierend Kat. 1 (H271)", 1, false},
      {"H271 above", {{{"H271"}, 1001, "g"}}, "oxidierend Kat. 1 (H271)", 1.001, true},
      {"H272 above", {{{"H272"}, 25.5, "kg", 2}}, "oxidierend (H272)", 51, true},
      {"acute toxic above", {{{"H301"}, 30, "kg"}, {{"H330"}, 21, "kg"}}, "akut toxisch Kat. 1-3 (H300/H301/H310/H311/H330/H331)",
       51, true},
      {"a form of H350 is CMR", {{{"H350i"}, 51, "kg"}}, "CMR Kat. 1A/1B (H340/H350/H360)", 51, true},
      {"H360FD is CMR, H361 not", {{{"H360FD"}, 50, "kg"}, {{"H361d"}, 5, "kg"}}, "CMR Kat. 1A/1B (H340/H350/H360)", 50,
       false},
      {"STOT 1 above", {{{"H372"}, 51, "kg"}}, "STOT Kat. 1 (H370/H372)", 51, true},
      {"an aerosol counts once", {{{"H222", "H229"}, 20.5, "kg"}}, "Aerosole (H222/H223/H229)", 20.5, true},
      {"gases by container volume at", {{{"H280"}, 2500, "ml"}}, "Gase (H220/H221/H280/H281)", 2.5, false},
      {"gases above", {{{"H220", "H280"}, 1, "l", 3}}, "Gase (H220/H221/H280/H281)", 3, true},
      {"a gas weighed has no volume", {{{"H280"}, 10, "kg"}}, "Gase (H220/H221/H280/H281)", 0, false, 1},
      {"water-reactive above", {{{"H261"}, 200.5, "kg"}}, "mit Wasser entzündbare Gase (H260/H261)", 200.5, true},
      {"the others at", {{{"H290"}, 1000, "kg"}}, "sonstige Gefahrstoffe", 1000, false},
      {"the others above", {{{"H290"}, 1001, "kg"}, {{"H225", "H290"}, 5, "kg"}}, "sonstige Gefahrstoffe", 1001, true},
      {"pieces are not weighed", {{{"H225"}, 4, kPiece.c_str(), 2}, {{"H225"}, 3, "kg"}},
       "entzündbare Flüssigkeiten (H224/H225)", 3, false, 2},
  };
  for (const auto& c : cases) {
    const Stock stock(c.items);
    const auto totals = QuantitiesOutsideStores(stock.containers, stock.Facts(), kPlaces);
    const RoomQuantity* found = nullptr;
    for (const auto& q : totals) {
      EXPECT_NE(q.room, "LAGER") << c.what;
      if (q.room == "B 1" && q.limit->group == c.group) found = &q;
    }
    ASSERT_NE(found, nullptr) << c.what;
    EXPECT_NEAR(found->total, c.total, 1e-9) << c.what;
    EXPECT_EQ(found->Exceeded(), c.exceeded) << c.what;
    EXPECT_EQ(found->unweighed, c.unweighed) << c.what;
  }
}

TEST(QuantityLimits, WhatCountsNowhere) {
  // No hazards, only past containers, only stored ones: no totals at all.
  const Stock stock({{{}, 500, "kg"},
                     {{"H225"}, 50, "kg", 1, "B 1", "", true},
                     {{"H225"}, 50, "kg", 1, "lager"},
                     {{"H224"}, 50, "kg", 1, "B 1", "sischrank"}});
  EXPECT_TRUE(QuantitiesOutsideStores(stock.containers, stock.Facts(), kPlaces).empty());
  EXPECT_TRUE(QuantityWarnings(stock.containers, stock.Facts(), kPlaces).empty());
}

TEST(QuantityLimits, EachWarningNamesRoomGroupTotalAndLimit) {
  const Stock stock({{{"H225"}, 23.4, "kg"},
                     {{"H226"}, 60, "l", 2, "C 2"},
                     {{"H280"}, 5, "kg", 1, "C 2"},
                     {{"H222", "H229"}, 3, kPiece.c_str(), 4, "C 2"}});
  const auto lines = QuantityWarnings(stock.containers, stock.Facts(), kPlaces);
  const std::vector<std::string> expected = {
      Cp437("Raum B 1: entzündbare Flüssigkeiten (H224/H225) 23,4 kg, außerhalb eines Lagers höchstens 20 kg "
            "(TRGS 510 Nr. 4.3.1)"),
      Cp437("Raum C 2: entzündbare Flüssigkeiten (H226) 120 kg, außerhalb eines Lagers höchstens 100 kg "
            "(TRGS 510 Nr. 4.3.1); 1 l als 1 kg gerechnet"),
      Cp437("Raum C 2: Aerosole (H222/H223/H229): 4 Gebinde ohne Menge in g, kg, ml oder l, nicht mitgezählt"),
      Cp437("Raum C 2: Gase (H220/H221/H280/H281): 1 Gebinde ohne Behältervolumen in ml oder l, nicht mitgezählt"),
      Cp437("Raum C 2: Stoff 2: 60 l je Gebinde, mehr als 1 l außerhalb des Lagers"),
  };
  EXPECT_EQ(lines, expected);
  const Stock gas({{{"H280"}, 5, "l"}});
  EXPECT_EQ(QuantityWarnings(gas.containers, gas.Facts(), kPlaces),
            std::vector<std::string>{Cp437("Raum B 1: Gase (H220/H221/H280/H281) 5 l Behältervolumen, außerhalb "
                                           "eines Lagers höchstens 2,5 l (TRGS 510 Nr. 4.3.1)")});
}

TEST(QuantityLimits, TheSettingNamesStoreRoomsAndSafetyCabinets) {
  const StorePlaces places = StorePlacesOf({"LAGER", " B 1 / SiSchrank ", "VORBEREITUNG"});
  EXPECT_EQ(places.rooms, (std::vector<std::string>{"LAGER", "VORBEREITUNG"}));
  ASSERT_EQ(places.cabinets.size(), 1u);
  EXPECT_EQ(places.cabinets[0], (std::pair<std::string, std::string>{"B 1", "SISCHRANK"}));
  Container c;
  c.raum = "b 1";
  c.schrank = "sischrank";
  EXPECT_TRUE(places.Holds(c));
  c.schrank = "";
  EXPECT_FALSE(places.Holds(c));  // the room beside its safety cabinet is no store
  c.raum = "Lager";
  EXPECT_TRUE(places.Holds(c));
}

TEST(QuantityLimits, FlammableLiquidsOverOneLitreOutsideTheStoreAreNamed) {
  struct Case {
    const char* room;
    double menge;
    const char* unit;
    std::vector<std::string> hazards;
    bool warned;
  } cases[] = {
      {"B 1", 2.5, "l", {"H225", "H319"}, true},  {"b 1", 1500, "ml", {"H226"}, true},
      {"Lager", 2.5, "l", {"H225"}, false},       {"B 1", 1, "l", {"H225"}, false},
      {"B 1", 2500, "g", {"H225"}, false},        {"B 1", 5, "l", {"H290"}, false},
  };
  for (const auto& c : cases) {
    Container x;
    x.stoff = "Ethanol";
    x.menge = c.menge;
    x.einheit = c.unit;
    x.raum = c.room;
    const auto lines = QuantityWarnings({x}, [&](const Container&) { return StorageFacts{c.hazards, "3"}; },
                                        StorePlacesOf({"LAGER"}));
    EXPECT_EQ(!lines.empty(), c.warned) << c.room << " " << c.menge << c.unit;
    if (c.warned) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].find("Raum B 1: Ethanol: "), 0u) << lines[0];
    }
  }
}

}  // namespace
}  // namespace stk::inventory
