#include "dos/hand_over.h"

#include <sys/stat.h>
#include <unistd.h>

namespace stk::dos {

HandOverTarget FindHandOverProgram(const std::string& dir, const std::string& name) {
  HandOverTarget t;
  const std::string path = dir + name;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    t.missing = true;
    return t;
  }
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
    t.refusal = "Die Datei ist kein ausführbares Programm.";
  else if (st.st_mode & (S_IWGRP | S_IWOTH))
    t.refusal = "Andere Benutzer dürfen die Datei ändern.";
  else if (st.st_uid != ::geteuid() && st.st_uid != 0)
    t.refusal = "Die Datei gehört weder Ihnen noch root.";
  else
    t.path = path;
  return t;
}

}  // namespace stk::dos
