#include "inventory/register_printout.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/register_view.h"

namespace stk::inventory {

std::string RegisterPrintout(const std::vector<Container>& containers,
                             const std::vector<std::string>& carcinogenic, const std::string& germanDate) {
  const int count = static_cast<int>(containers.size());
  const int pages = std::max(1, (count + kPrintLinesPerPage - 1) / kPrintLinesPerPage);
  std::string text;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) text += "\f";
    std::string title = Cp437("Gefahrstoffverzeichnis - Stand ") + germanDate;
    std::string number = "Seite " + std::to_string(page) + " von " + std::to_string(pages);
    title.resize(std::max<std::size_t>(title.size() + 1, kLineWidth - number.size()), ' ');
    text += Utf8FromCp437(title + number) + "\n\n";
    text += Utf8FromCp437(ListHeader()) + "\n" + Utf8FromCp437(std::string(kLineWidth, '\xC4')) + "\n";
    const int first = (page - 1) * kPrintLinesPerPage;
    for (int i = first; i < std::min(count, first + kPrintLinesPerPage); ++i) {
      const std::string line = TrimRight(ListLine(containers[static_cast<std::size_t>(i)],
                                  i < static_cast<int>(carcinogenic.size()) ? carcinogenic[static_cast<std::size_t>(i)] : ""));
      text += Utf8FromCp437(line) + "\n";
    }
    if (count == 0) text += Utf8FromCp437(Cp437("(keine Gebinde erfasst)")) + "\n";
  }
  return text;
}

}  // namespace stk::inventory
