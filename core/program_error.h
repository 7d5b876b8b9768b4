#pragma once
// Every failure of the program is one numbered error that reaches the single
// error report. The numbers below 100 are those the report tells apart; the
// others are ours and only appear in the generic message.
#include <stdexcept>
#include <string>

namespace stk {

namespace err {
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int InputPastEnd = 62;
inline constexpr int NoVga = 80;
// Our own numbers for write and device failures.
inline constexpr int WriteFailed = 101;      // a save file could not be written
inline constexpr int PrinterFailed = 102;    // the print service refused the job
inline constexpr int MissingField = 103;     // a record lacks the "#" of a field asked for
inline constexpr int BadRecord = 104;        // a cell record shorter than asked for
inline constexpr int HandOverFailed = 105;   // the separate program could not be started
inline constexpr int ShellFailed = 106;      // the command interpreter could not be started
}  // namespace err

class ProgramError : public std::runtime_error {
 public:
  // detail: what is wrong, for the user (German, UTF-8, one line), where
  // the number alone would leave them guessing.
  explicit ProgramError(int number, const std::string& what = {}, std::string detail = {})
      : std::runtime_error(what.empty() ? "program error " + std::to_string(number) : what),
        number_(number),
        detail_(std::move(detail)) {}
  int number() const { return number_; }
  const std::string& detail() const { return detail_; }

 private:
  int number_;
  std::string detail_;
};

}  // namespace stk
