#pragma once
// The change log of INVENTAR.DB (table protokoll): one entry per change of a
// container, with the time, the login name and what changed. Entries are
// only ever added; the file's triggers refuse to change or delete one.
#include <string>
#include <vector>

#include "inventory/container.h"

namespace stk::inventory {

struct LogEntry {
  std::string zeit;  // ISO date and time, local
  std::string benutzer;
  long long gebinde = 0;
  std::string aenderung;  // CP437, lines divided by '\n'
};

// The fields of a container as the log and the detail line name them:
// label and value (dates as TT.MM.JJJJ), in the form's order.
struct FieldText {
  const char* label;  // UTF-8
  std::string text;   // CP437
};
std::vector<FieldText> ContainerFieldTexts(const Container& c);

// What changed from before to after, one line a field: "Raum: B 1 -> Lager".
std::string DescribeChange(const Container& before, const Container& after);
// The entry of a new container: its fields that hold a value.
std::string DescribeNew(const Container& c);

}  // namespace stk::inventory
