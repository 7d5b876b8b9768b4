#include "inventory/register_pdf.h"

namespace stk::inventory {

bool PdfAvailable() { return false; }

int WriteRegisterPdf(const std::string&, const std::vector<LegalRow>&, const std::string&, const std::string&,
                     std::string& error, const std::vector<std::string>&) {
  error = "no PDF in the browser edition";
  return 0;
}

}  // namespace stk::inventory
