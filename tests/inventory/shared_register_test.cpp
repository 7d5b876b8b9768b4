// A register shared by a group: the inventory works in the file that
// INVENTAR.CFG names, opens a new one to the group, and logs each change
// with the login name; the user's own folder gets no register of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "inventory/login_name.h"
#include "tests/inventory/inventory_fixture.h"

namespace stk::inventory::testing {
namespace {

TEST(SharedRegister, AContainerGoesIntoTheNamedFileOpenToTheGroupAndIsLogged) {
  test::TempDir shared;
  const std::string file = shared.path() + "INVENTAR.DB";
  InventoryRun anna;
  anna.workDir.Write("INVENTAR.CFG", "# the school's register\ndatei = " + file + "\n");
  anna.input.Key(key::wF(3));
  anna.Type("Aceton");
  anna.input.Key(key::wF(6)).Key(key::wChar('J'));
  anna.Run();
  EXPECT_FALSE(std::filesystem::exists(anna.dbPath));
  Database db = OpenInventoryFile(file);
  EXPECT_EQ(db.QueryText("SELECT stoff FROM gebinde"), "Aceton");
  EXPECT_EQ(db.QueryText("SELECT benutzer FROM protokoll"), LoginName());
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u);

  // A second user's copy, with the same setting, sees it.
  InventoryRun bert;
  bert.workDir.Write("INVENTAR.CFG", "datei = " + file + "\n");
  bert.Run();
  EXPECT_TRUE(bert.Shows("Aceton")) << bert.Screen();
}

TEST(SharedRegister, AnExistingFileKeepsTheAccessItHas) {
  test::TempDir shared;
  const std::string file = shared.path() + "INVENTAR.DB";
  { Database db = OpenInventoryFile(file); }
  ::chmod(file.c_str(), 0640);
  InventoryRun r;
  r.workDir.Write("INVENTAR.CFG", "datei = " + file + "\n");
  r.Run();
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SharedRegister, ASettingWithoutAFileIsSaidAndTheOwnRegisterTaken) {
  InventoryRun r;
  r.workDir.Write("INVENTAR.CFG", "datei =\n");
  r.Run();
  EXPECT_TRUE(r.Shows("nennt keine Datei")) << r.Screen();
}

}  // namespace
}  // namespace stk::inventory::testing
