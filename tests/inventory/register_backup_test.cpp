// F6 "Sicherung": a copy of the register through SQLite's backup API, with
// the changes of the moment in it (the write-ahead log included), readable
// as a register of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "inventory/register_backup.h"
#include "tests/inventory/inventory_fixture.h"

namespace stk::inventory::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RegisterBackup, F6WritesTodaysCopyWithEveryContainer) {
  InventoryRun r;
  r.Seed({Make("Aceton", "B 1"), Make("Benzin", "A 1")});
  r.input.Key(key::wF(6));
  r.Run();
  EXPECT_TRUE(r.Shows("Sicherung geschrieben: INVENTAR-2024-06-15.DB")) << r.Screen();
  const std::string copy = r.workDir.path() + "INVENTAR-2024-06-15.DB";
  Database db = OpenInventoryFile(copy);
  const auto stored = ContainerRepository(db).All();
  ASSERT_EQ(stored.size(), 2u);
  // Only the copy and the register's own files: no temporary file left.
  for (const auto& name : NamesIn(r.workDir.path()))
    EXPECT_TRUE(name.rfind("INVENTAR", 0) == 0 || name == "SIM_HELP.BCT") << name;
}

TEST(RegisterBackup, ALaterCopyOfTheDayReplacesTheEarlier) {
  InventoryRun r;
  r.Seed({Make("Aceton")});
  r.input.Key(key::wF(6)).Key(key::wEnter);
  r.input.trigger = key::wEnter;
  r.input.hook = [&] { r.Seed({Make("Benzin")}); };
  r.input.Key(key::wF(6));
  r.Run();
  Database db = OpenInventoryFile(r.workDir.path() + "INVENTAR-2024-06-15.DB");
  EXPECT_EQ(ContainerRepository(db).All().size(), 2u);
}

TEST(RegisterBackup, ALinkInTheCopysPlaceIsNotFollowedAndTheFailureIsShown) {
  InventoryRun r;
  r.Seed({Make("Aceton")});
  r.workDir.Write("elsewhere", "not yours");
  fs::create_symlink(r.workDir.path() + "elsewhere", r.workDir.path() + "INVENTAR-2024-06-15.DB");
  r.input.Key(key::wF(6));
  EXPECT_FALSE(r.Run());
  EXPECT_TRUE(r.Shows("Die Sicherung INVENTAR-2024-06-15.DB konnte nicht geschrieben werden.")) << r.Screen();
  EXPECT_EQ(r.workDir.Read("elsewhere"), "not yours");
}

}  // namespace
}  // namespace stk::inventory::testing
