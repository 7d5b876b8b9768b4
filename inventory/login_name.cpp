#include "inventory/login_name.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace stk::inventory {

std::string LoginName() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "unbekannt";
}

}  // namespace stk::inventory
