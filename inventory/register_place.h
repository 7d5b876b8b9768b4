#pragma once
// Where the register lives: INVENTAR.DB in the current directory (the user's
// program directory), unless a setting names one file for a whole group on a
// school server. The setting is the line "datei = /path/INVENTAR.DB" in
// INVENTAR.CFG of the current directory, else in /etc/stoffkit/inventar.conf;
// "#" starts a comment line.
#include <string>

namespace stk::inventory {

inline constexpr const char* kRegisterSettingName = "INVENTAR.CFG";
inline constexpr const char* kSystemRegisterSetting = "/etc/stoffkit/inventar.conf";

struct RegisterPlace {
  std::string path;     // the database file
  bool shared = false;  // named by a setting: group access, change log
  std::string notice;   // UTF-8: a setting that could not be used, and why
};

RegisterPlace FindRegisterPlace(const std::string& currentDirectory,
                                const std::string& systemSetting = kSystemRegisterSetting);

// A register file this program just created for a group: readable and
// writable for the group (with its log files), as the folder's setgid
// group wants it.
void OpenToGroup(const std::string& path);

}  // namespace stk::inventory
