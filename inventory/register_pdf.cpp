#include "inventory/register_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::inventory {
namespace {

// A4 landscape in points; the columns' shares of the text width.
constexpr double kPageWidth = 841.89, kPageHeight = 595.28, kMargin = 36;
constexpr double kShares[kLegalColumns] = {0.25, 0.27, 0.12, 0.15, 0.21};
constexpr double kGap = 6, kFontSize = 8, kLine = 10.5;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void Font(cairo_t* cr, bool bold, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Width(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  return e.x_advance;
}

// The text in lines no wider than width points, broken at blanks; a word
// wider than a line is divided by characters. Each word is measured once
// and a line's width is the sum of its words and blanks.
// Words recur (suppliers, units, classes): their widths are kept.
using WidthCache = std::unordered_map<std::string, double>;

std::vector<std::string> Wrap(cairo_t* cr, WidthCache& cache, const std::string& utf8, double width) {
  std::vector<std::string> lines;
  auto measure = [&](const std::string& word) {
    auto [it, fresh] = cache.try_emplace(word, 0.0);
    if (fresh) it->second = Width(cr, word);
    return it->second;
  };
  const double blank = measure(" ");
  std::string line;
  double lineWidth = 0;
  std::size_t pos = 0;
  while (pos <= utf8.size()) {
    std::size_t end = utf8.find(' ', pos);
    if (end == std::string::npos) end = utf8.size();
    std::string word = utf8.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    double w = measure(word);
    if (!line.empty() && lineWidth + blank + w <= width) {
      line += " " + word;
      lineWidth += blank + w;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // A word too wide on its own line goes by characters (whole UTF-8 sequences).
    while (w > width) {
      std::size_t cut = 0, next = 0;
      while (next < word.size()) {
        std::size_t n = next + 1;
        while (n < word.size() && (static_cast<unsigned char>(word[n]) & 0xC0) == 0x80) ++n;
        if (Width(cr, word.substr(0, n)) > width && cut > 0) break;
        cut = next = n;
      }
      lines.push_back(word.substr(0, cut));
      word = word.substr(cut);
      w = Width(cr, word);
    }
    line = word;
    lineWidth = w;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

bool PdfAvailable() { return true; }

int WriteRegisterPdf(const std::string& path, const std::vector<LegalRow>& rows, const std::string& school,
                     const std::string& germanDate, std::string& error) {
  Surface surface(cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return 0;
  }
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Gefahrstoffverzeichnis");
  Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  const double textWidth = kPageWidth - 2 * kMargin;
  double x[kLegalColumns], w[kLegalColumns];
  double at = kMargin;
  for (int i = 0; i < kLegalColumns; ++i) {
    x[i] = at;
    w[i] = textWidth * kShares[i] - kGap;
    at += textWidth * kShares[i];
  }
  // Every row wrapped first: the page count stands on every page.
  Font(cr, false, kFontSize);
  WidthCache cache;
  std::vector<std::vector<std::vector<std::string>>> wrapped;
  wrapped.reserve(rows.size());
  for (const auto& row : rows) {
    auto& cells = wrapped.emplace_back();
    for (int i = 0; i < kLegalColumns; ++i)
      cells.push_back(Wrap(cr, cache, Utf8FromCp437(row.cells[static_cast<std::size_t>(i)]), w[i]));
  }
  auto height = [](const std::vector<std::vector<std::string>>& cells) {
    std::size_t n = 1;
    for (const auto& c : cells) n = std::max(n, c.size());
    return static_cast<double>(n) * kLine;
  };
  const double top = kMargin + 62, bottom = kPageHeight - kMargin - 20;
  std::vector<std::size_t> pageStarts = {0};
  double y = top;
  for (std::size_t r = 0; r < wrapped.size(); ++r) {
    const double h = height(wrapped[r]) + 3;
    if (y + h > bottom && y > top) {
      pageStarts.push_back(r);
      y = top;
    }
    y += h;
  }
  const std::size_t pages = pageStarts.size();
  const std::string title = Utf8FromCp437(Cp437("Gefahrstoffverzeichnis") + (school.empty() ? "" : " - " + school));
  const auto header = LegalHeader();
  for (std::size_t p = 0; p < pages; ++p) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    Font(cr, true, 13);
    cairo_move_to(cr, kMargin, kMargin + 12);
    cairo_show_text(cr, title.c_str());
    Font(cr, false, 9);
    const std::string stand = "Stand " + germanDate + "   Seite " + std::to_string(p + 1) + " von " + std::to_string(pages);
    cairo_move_to(cr, kPageWidth - kMargin - Width(cr, stand), kMargin + 12);
    cairo_show_text(cr, stand.c_str());
    Font(cr, true, kFontSize);
    for (int i = 0; i < kLegalColumns; ++i) {
      cairo_move_to(cr, x[i], kMargin + 44);
      cairo_show_text(cr, Utf8FromCp437(header[static_cast<std::size_t>(i)]).c_str());
    }
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, kMargin, kMargin + 49);
    cairo_line_to(cr, kPageWidth - kMargin, kMargin + 49);
    cairo_stroke(cr);
    Font(cr, false, kFontSize);
    y = top;
    const std::size_t end = p + 1 < pages ? pageStarts[p + 1] : wrapped.size();
    if (rows.empty()) {
      cairo_move_to(cr, kMargin, y);
      cairo_show_text(cr, "(keine Gebinde erfasst)");
    }
    for (std::size_t r = pageStarts[p]; r < end; ++r) {
      for (int i = 0; i < kLegalColumns; ++i) {
        double ly = y;
        for (const auto& line : wrapped[r][static_cast<std::size_t>(i)]) {
          cairo_move_to(cr, x[i], ly);
          cairo_show_text(cr, line.c_str());
          ly += kLine;
        }
      }
      y += height(wrapped[r]) + 3;
    }
    Font(cr, false, 8);
    cairo_move_to(cr, kMargin, kPageHeight - kMargin);
    cairo_show_text(cr, Utf8FromCp437(SdsNote()).c_str());
    cairo_show_page(cr);
  }
  context.reset();
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return 0;
  }
  return static_cast<int>(pages);
}

}  // namespace stk::inventory
