#pragma once
// What the program needs of the operating system besides the screen: its
// directories, today's date, the country code, the printer, the command
// interpreter and the hand-over to another program. A test fills one in with
// its own values and doubles.
#include <functional>
#include <memory>
#include <string>

#include "dos/date.h"
#include "dos/printer.h"

namespace stk::dos {

struct Host {
  std::string programDirectory;  // ends in "/": data files are opened there
  std::string currentDirectory;  // ends in "/": help and save files
  Date today;
  int countryCode = 49;
  std::shared_ptr<PrinterPort> printer;  // may be null: no printer service
  // Runs the user's command interpreter interactively (the screen backend is
  // suspended around it by the caller); why it could not start, or nothing.
  std::function<std::string()> runShell;
  // Replaces the process by the program at path; returns only on failure.
  std::function<void(const std::string& path)> execProgram;

  // The real system: /proc/self/exe, the working directory, the clock, locale.
  static Host FromSystem();
};

}  // namespace stk::dos
