// The summary (F9) of the whole program on the headless backend: per room
// and cabinet the pairs the table of storing together keeps apart or
// restricts, the storage class a container carries itself before its
// record's, and a missing table named instead of "nothing to store apart".
#include <gtest/gtest.h>

#include <cstdlib>

#include "inventory/substance_link.h"
#include "tests/inventory/inventory_fixture.h"

namespace stk::inventory::testing {
namespace {

int RecordOf(InventoryRun& r, const std::string& name) {
  const int number = RecordNamed(r.Substances(), Cp437(name)).value_or(0);
  EXPECT_GT(number, 0) << name;
  return number;
}

Container In(InventoryRun& r, const std::string& name, const std::string& cabinet, bool linked) {
  Container c = Make(name, "Lager");
  c.schrank = cabinet;
  if (linked) c.stoffNr = RecordOf(r, name);
  return c;
}

// The summary paged through to its end: every line it showed.
void ShowWholeSummary(InventoryRun& r) {
  r.input.Key(key::wF(9));
  for (int i = 0; i < 4; ++i) r.input.Key(key::wPgDn);
  r.Run();
}

TEST(StorageSummary, ThePairsOfTheTableStandUnderTheirCabinet) {
  InventoryRun r;
  Container sodium = In(r, "Natrium", "S1", false);
  sodium.lagerklasse = "4.3";
  // Diluted below its class: the container's own class counts.
  Container weak = In(r, "Kaliumpermanganat", "S2", true);
  weak.lagerklasse = "13";
  r.Seed({In(r, "Aceton", "S1", true), In(r, "Kaliumpermanganat", "S1", true), sodium, In(r, "Mischung", "S1", false),
          In(r, "Aceton", "S2", true), weak});
  ShowWholeSummary(r);
  for (const char* line : {"Getrennt oder eingeschränkt zu lagern (je Raum und Schrank):",
                           "Raum Lager, Schrank S1:", "  Aceton / Natrium",
                           "    LGK 3 / LGK 4.3: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)",
                           "  Kaliumpermanganat / Natrium",
                           "    LGK 5.1B / LGK 4.3: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)",
                           "  Aceton / Kaliumpermanganat",
                           "    LGK 3 / LGK 5.1B: nur eingeschränkt, Bedingung 4 (TRGS 510 Nr. 13.3)",
                           "  nicht beurteilt, Lagerklasse unbestimmt: Mischung",
                           "Bedingungen der Tabelle (der Text der TRGS 510 entscheidet):",
                           "  4: Bis 1 t ohne weitere Bedingung, darüber nur mit"})
    EXPECT_TRUE(r.input.EverShowed(Cp437(line))) << line << "\n" << r.Screen();
  EXPECT_FALSE(r.input.EverShowed(Cp437("Schrank S2")));
  EXPECT_FALSE(r.input.EverShowed(Cp437("keine Gebinde, die getrennt zu lagern sind")));
  // The amounts are known and small: the note of TRGS 510 Nr. 13.1.
  EXPECT_TRUE(r.input.EverShowed(Cp437("  Hinweis: 4 kg im Schrank. Bis 200 kg Gefahrstoffe")));
}

TEST(StorageSummary, WithoutTheTableTheSummarySaysTheClassesWereNotChecked) {
  InventoryRun r;
  r.programDir.Remove("LAGERTAB.PSE");
  r.Seed({In(r, "Aceton", "S1", true), In(r, "Benzoylperoxid", "S1", true)});
  ShowWholeSummary(r);
  EXPECT_TRUE(r.input.EverShowed(Cp437("  Lagerklassen nicht geprüft: LAGERTAB.PSE fehlt im Programmverzeichnis")))
      << r.Screen();
  EXPECT_FALSE(r.input.EverShowed(Cp437("keine Gebinde, die getrennt zu lagern sind")));
  EXPECT_FALSE(r.input.EverShowed(Cp437("Aceton / Benzoylperoxid")));
}

// The printout through the service and, without a printer, the PDF carry
// the same pairs below the register's rows.
TEST(StorageSummary, ThePrintoutAndThePdfNameThePairs) {
  InventoryRun r;
  Container sodium = In(r, "Natrium", "S1", false);
  sodium.lagerklasse = "4.3";
  r.Seed({In(r, "Aceton", "S1", true), sodium});
  r.input.Key(key::wF(8)).Wait(0.1).Key(key::wEnter).Key(key::wF(8)).Wait(0.1).Key(key::wEnter).Type("J");
  r.input.trigger = key::wEnter;
  r.input.hook = [&] { r.printer->set_status(0x08); };  // no print service for the second F8
  r.Run();
  ASSERT_EQ(r.printer->jobs.size(), 1u);
  const std::string& job = r.printer->jobs[0];
  for (const char* line : {"Getrennt oder eingeschränkt zu lagern (je Raum und Schrank):\n",
                           "\nRaum Lager, Schrank S1:\n  Aceton / Natrium\n"
                           "    LGK 3 / LGK 4.3: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)\n"})
    EXPECT_NE(job.find(line), std::string::npos) << line << "\n" << job;
  EXPECT_NE(job.find("Seite 1 von 1"), std::string::npos);
  ASSERT_TRUE(r.Shows("GEFSTOFF.PDF: 1 Seite geschrieben.")) << r.Screen();
  const std::string text = r.workDir.path() + "GEFSTOFF.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + r.workDir.path() + "GEFSTOFF.PDF' '" + text + "'").c_str()), 0);
  const std::string read = r.workDir.Read("GEFSTOFF.txt");
  for (const char* line : {"Raum Lager, Schrank S1:", "Aceton / Natrium",
                           "LGK 3 / LGK 4.3: Separatlagerung erforderlich (TRGS 510 Nr. 13.3)"})
    EXPECT_NE(read.find(line), std::string::npos) << line << "\n" << read;
}

}  // namespace
}  // namespace stk::inventory::testing
