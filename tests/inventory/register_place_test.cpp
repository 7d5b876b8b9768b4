// Where the register lives: its own INVENTAR.DB, or the shared one that a
// setting names (INVENTAR.CFG beside the user's programs, else the
// system's /etc/stoffkit/inventar.conf).
#include <gtest/gtest.h>

#include "inventory/register_place.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

TEST(RegisterPlace, TheSettingNamesTheFileOrTheUsersOwnIsTaken) {
  struct Case {
    const char* name;
    const char* local;   // INVENTAR.CFG, nullptr: none
    const char* system;  // the system's setting, nullptr: none
    std::string path;    // relative to the test's folders: "W/" current, "S/" the system's
    bool shared;
    bool notice;
  } cases[] = {
      {"no setting at all", nullptr, nullptr, "W/INVENTAR.DB", false, false},
      {"the system's", nullptr, "# shared\ndatei = /srv/stoffkit/INVENTAR.DB\n", "/srv/stoffkit/INVENTAR.DB", true, false},
      {"the user's own before the system's", "datei=/home/anna/chemie.db\r\n", "datei = /srv/x.db\n",
       "/home/anna/chemie.db", true, false},
      {"a name without folder, beside the setting", nullptr, "DATEI = gemeinsam.db\n", "S/gemeinsam.db", true, false},
      {"comments only", nullptr, "# datei = /srv/x.db\n\n", "W/INVENTAR.DB", false, false},
      {"an empty name", nullptr, "datei =\n", "W/INVENTAR.DB", false, true},
      {"another key", nullptr, "ort = /srv/x.db\n", "W/INVENTAR.DB", false, false},
  };
  for (const auto& c : cases) {
    test::TempDir work, system;
    if (c.local) work.Write("INVENTAR.CFG", c.local);
    if (c.system) system.Write("inventar.conf", c.system);
    const RegisterPlace place = FindRegisterPlace(work.path(), system.path() + "inventar.conf");
    std::string want = c.path;
    if (want.rfind("W/", 0) == 0) want = work.path() + want.substr(2);
    if (want.rfind("S/", 0) == 0) want = system.path() + want.substr(2);
    EXPECT_EQ(place.path, want) << c.name;
    EXPECT_EQ(place.shared, c.shared) << c.name;
    EXPECT_EQ(!place.notice.empty(), c.notice) << c.name;
  }
}

}  // namespace
}  // namespace stk::inventory
