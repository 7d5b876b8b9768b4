#pragma once
// Who makes a change, for the change log: the login name of the account
// (getpwuid), else $USER, else "unbekannt".
#include <string>

namespace stk::inventory {

std::string LoginName();

}  // namespace stk::inventory
