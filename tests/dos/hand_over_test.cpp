#include "dos/hand_over.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace stk::dos {
namespace {

namespace fs = std::filesystem;

// The program's own directory decides, under the exact name; a program
// another user could have put or changed there is refused with its reason.
TEST(HandOver, OnlyAnUnchangeableProgramOfTheExactNameIsRun) {
  const fs::perms mine = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  struct Case {
    const char* name;
    const char* file;  // as written; "" for none
    fs::perms perms;
    bool otherOwner;
    bool runs, missing;
    const char* refusal;
  } cases[] = {
      {"plain", "STKT_SET.OVL", mine, false, true, false, ""},
      {"other case", "stkt_set.ovl", mine, false, false, true, ""},
      {"none", "", mine, false, false, true, ""},
      {"group may write", "STKT_SET.OVL", mine | fs::perms::group_write, false, false, false, "Andere Benutzer"},
      {"others may write", "STKT_SET.OVL", mine | fs::perms::others_write, false, false, false, "Andere Benutzer"},
      {"not executable", "STKT_SET.OVL", fs::perms::owner_read | fs::perms::owner_write, false, false, false,
       "kein ausführbares"},
      {"another owner", "STKT_SET.OVL", mine, true, false, false, "weder Ihnen noch root"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    if (*c.file) {
      dir.Write(c.file, "#!/bin/sh\n");
      fs::permissions(dir.path() + c.file, c.perms);
      if (c.otherOwner) {
        if (geteuid() != 0) continue;  // only root may give a file away
        ASSERT_EQ(::chown((dir.path() + c.file).c_str(), 65534, 65534), 0);
      }
    }
    const auto t = FindHandOverProgram(dir.path(), "STKT_SET.OVL");
    EXPECT_EQ(t.path.has_value(), c.runs) << c.name;
    if (c.runs) {
      EXPECT_EQ(*t.path, dir.path() + "STKT_SET.OVL") << c.name;
    }
    EXPECT_EQ(t.missing, c.missing) << c.name;
    EXPECT_NE(t.refusal.find(c.refusal), std::string::npos) << c.name << ": " << t.refusal;
  }
  test::TempDir dir;
  fs::create_directory(dir.path() + "STKT_SET.OVL");
  EXPECT_NE(FindHandOverProgram(dir.path(), "STKT_SET.OVL").refusal.find("kein ausführbares"), std::string::npos);
}

}  // namespace
}  // namespace stk::dos
