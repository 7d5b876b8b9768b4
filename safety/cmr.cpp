#include "safety/cmr.h"

namespace stk::safety {
namespace {

// The category of "Carc. 1B", "Repr. 2" ...; the most severe one wins when a
// record names a class twice (Repr. 1B for fertility, Repr. 2 for the child).
void Take(std::string& mark, const std::string& category) {
  if (category != "1A" && category != "1B" && category != "2") return;
  if (mark.empty() || category < mark) mark = category;  // "1A" < "1B" < "2"
}

bool IsCategory1(const std::string& mark) { return mark == "1A" || mark == "1B"; }

}  // namespace

bool CmrMarks::Category1() const {
  return IsCategory1(carcinogenic) || IsCategory1(mutagenic) || IsCategory1(reproductive);
}

CmrMarks CmrOf(const std::vector<std::string>& classes) {
  CmrMarks marks;
  for (const auto& c : classes) {
    // "Carc. 1B", "Repr. 1A (F)", "Muta. 2"
    auto category = [&](std::size_t from) {
      auto end = c.find_first_of(" (", from);
      return c.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    if (c.rfind("Carc. ", 0) == 0) Take(marks.carcinogenic, category(6));
    if (c.rfind("Muta. ", 0) == 0) Take(marks.mutagenic, category(6));
    if (c.rfind("Repr. ", 0) == 0) Take(marks.reproductive, category(6));
    if (c.rfind("Lact.", 0) == 0 || c.rfind("Repr. Lact.", 0) == 0) marks.lactation = true;
  }
  return marks;
}

std::string CmrText(const CmrMarks& marks) {
  auto part = [](const char* letter, const std::string& mark) {
    return std::string(letter) + " " + (mark.empty() ? "-" : mark);
  };
  return part("C", marks.carcinogenic) + "  " + part("M", marks.mutagenic) + "  " +
         part("R", marks.reproductive);
}

}  // namespace stk::safety
