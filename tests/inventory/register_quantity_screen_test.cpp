// The register's summary where amounts meet the rules: the room warnings
// outside storage rooms and safety cabinets.
#include <gtest/gtest.h>

#include "inventory/substance_link.h"
#include "tests/inventory/inventory_fixture.h"

namespace stk::inventory::testing {
namespace {

// The row that shows the text, or 0.
int RowShowing(const InventoryRun& r, const std::string& utf8) {
  for (int row = 1; row <= 25; ++row)
    if (r.Row(row).find(utf8) != std::string::npos) return row;
  return 0;
}

TEST(RegisterQuantities, TheSummaryWarnsPerRoomOutsideStoresAndSafetyCabinets) {
  InventoryRun r;
  const auto aceton = RecordNamed(r.Substances(), "Aceton");
  ASSERT_TRUE(aceton);
  Container room = Make("Aceton", "B 1"), store = Make("Aceton", "Lager"), cabinet = Make("Aceton", "C 2");
  room.stoffNr = store.stoffNr = cabinet.stoffNr = *aceton;
  room.menge = 2.5;
  room.anzahl = 12;  // 30 l, counted as 30 kg
  store.menge = cabinet.menge = 30;
  cabinet.schrank = "Sicherheitsschrank";
  r.Seed({room, store, cabinet});
  r.SeedSql("INSERT INTO einstellung (name, wert) VALUES ('lagerraeume', 'Lager, C 2/Sicherheitsschrank')");
  r.input.Key(key::wF(9)).Key(key::wEnd);
  r.Run();
  const int row = RowShowing(r, "Raum B 1: entzündbare Flüssigkeiten (H224/H225) 30 kg, außerhalb eines");
  ASSERT_GT(row, 0) << r.Screen();
  // Continued four columns further in.
  EXPECT_EQ(r.Row(row + 1).find("Lagers höchstens 20 kg (TRGS 510 Nr. 4.3.1); 1 l als 1 kg gerechnet"),
            r.Row(row).find("Raum B 1") + 4)
      << r.Row(row + 1);
  EXPECT_EQ(r.Attr(row, 5), 0x1F);  // inside the summary window
  EXPECT_TRUE(r.Shows("Raum B 1: Aceton: 2,5 l je Gebinde, mehr als 1 l außerhalb des Lagers"));
  EXPECT_TRUE(r.Shows("Mengengrenzen außerhalb der Lager (Lager, Sicherheitsschränke: Taste E):"));
  EXPECT_FALSE(r.Shows("Raum LAGER:"));  // the store room and the safety cabinet hold theirs
  EXPECT_FALSE(r.Shows("Raum C 2: entz"));
  EXPECT_FALSE(r.Shows("Raum C 2: Aceton"));
}

TEST(RegisterQuantities, TheSummarySaysWhenNoLimitIsExceeded) {
  InventoryRun r;
  Container bottle = Make("Aceton", "B 1");
  bottle.stoffNr = RecordNamed(r.Substances(), "Aceton");
  bottle.menge = 0.5;
  r.Seed({bottle});
  r.input.Key(key::wF(9)).Key(key::wEnd);
  r.Run();
  const int row = RowShowing(r, "Mengengrenzen außerhalb der Lager");
  ASSERT_GT(row, 0) << r.Screen();
  EXPECT_NE(r.Row(row + 1).find("  keine Grenze überschritten"), std::string::npos) << r.Row(row + 1);
}

}  // namespace
}  // namespace stk::inventory::testing
