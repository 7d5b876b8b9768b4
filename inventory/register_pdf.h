#pragma once
// The Gefahrstoffverzeichnis as a PDF file (A4 landscape, DejaVu Sans),
// for when no printer is reachable: the same five columns as the printout,
// each value wrapped to its column by its printed width, a header with the
// school's name and the date, page numbers and the SDS note on every page;
// the section on storing together (CP437 lines) below the last row and on
// further pages.
// Made with cairo's PDF surface; the browser edition has none.
#include <string>
#include <vector>

#include "inventory/legal_table.h"

namespace stk::inventory {

inline constexpr const char* kRegisterPdfName = "GEFSTOFF.PDF";

// Whether this edition can write PDF files.
bool PdfAvailable();

// Writes the file; the number of pages, or 0 when it could not be written
// (then error says why).
int WriteRegisterPdf(const std::string& path, const std::vector<LegalRow>& rows, const std::string& school,
                     const std::string& germanDate, std::string& error, const std::vector<std::string>& storage = {});

}  // namespace stk::inventory
