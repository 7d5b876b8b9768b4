#include "inventory/register_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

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

// The body font's glyph for every CP437 byte, asked of cairo once per file:
// tens of thousands of lines are then measured and set without turning each
// into UTF-8 and looking its characters up again. Advances are summed from
// the line's start in the order cairo sums them, so widths and places are
// those of cairo_text_extents and cairo_show_text.
class BodyFont {
 public:
  struct Glyph {
    unsigned long index = 0;
    double advance = 0;
  };

  explicit BodyFont(cairo_scaled_font_t* font) {
    for (int b = 0; b < 256; ++b) {
      Glyph& g = glyphs_[static_cast<std::size_t>(b)];
      const std::string utf8 = Utf8FromCp437(std::string(1, static_cast<char>(b)));
      cairo_glyph_t* found = nullptr;
      int count = 0;
      if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &found, &count,
                                           nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
          count > 0) {
        g.index = found[0].index;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, found, 1, &e);
        g.advance = e.x_advance;
      }
      cairo_glyph_free(found);
    }
  }

  const Glyph& Of(char c) const { return glyphs_[static_cast<unsigned char>(c)]; }

  double Width(std::string_view cp437) const {
    double x = 0;
    for (char c : cp437) x += Of(c).advance;
    return x;
  }

 private:
  std::array<Glyph, 256> glyphs_;
};

// Every row's cells wrapped into lines, all in one block: tens of thousands
// of cells need no string or vector of their own.
class WrappedRows {
 public:
  // The CP437 text as the next cell, in lines no wider than width points,
  // broken at blanks; a word wider than a line is divided by characters. A
  // line's width is the sum of its words and blanks. At least one line.
  void AddCell(const BodyFont& font, std::string_view text, double width);

  std::size_t Cells() const { return cellStarts_.size(); }
  // The cell's lines are FirstLine up to, not including, EndLine.
  std::size_t FirstLine(std::size_t cell) const { return cellStarts_[cell]; }
  std::size_t EndLine(std::size_t cell) const { return cell + 1 < Cells() ? cellStarts_[cell + 1] : lineEnds_.size(); }
  std::string_view Line(std::size_t line) const {
    const std::size_t from = line == 0 ? 0 : lineEnds_[line - 1];
    return std::string_view(text_).substr(from, lineEnds_[line] - from);
  }

 private:
  void CloseLine() { lineEnds_.push_back(text_.size()); }
  std::string text_;
  std::vector<std::size_t> lineEnds_, cellStarts_;
};

void WrappedRows::AddCell(const BodyFont& font, std::string_view text, double width) {
  cellStarts_.push_back(lineEnds_.size());
  const double blank = font.Width(" ");
  std::size_t lineStart = text_.size();
  double lineWidth = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    // Byte 0 is shown as a blank and breaks like one.
    std::size_t end = text.find_first_of(std::string_view(" \0", 2), pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    double w = font.Width(word);
    const bool lineEmpty = text_.size() == lineStart;
    if (!lineEmpty && lineWidth + blank + w <= width) {
      text_ += ' ';
      text_ += word;
      lineWidth += blank + w;
      continue;
    }
    if (!lineEmpty) CloseLine();
    // A word too wide on its own line goes by characters.
    while (w > width) {
      std::size_t cut = 0;
      double prefix = 0;
      while (cut < word.size()) {
        prefix += font.Of(word[cut]).advance;
        if (prefix > width && cut > 0) break;
        ++cut;
      }
      text_ += word.substr(0, cut);
      CloseLine();
      word = word.substr(cut);
      w = font.Width(word);
    }
    lineStart = text_.size();
    text_ += word;
    lineWidth = w;
  }
  CloseLine();
}

// The body text of a page as one glyph run. The PDF surface records every
// drawing call and replays it at the page's end; one call per page instead
// of one per line spares most of that. No text goes along: the file maps
// the glyphs back to characters through the font, which gives every CP437
// character as it was and saves looking each glyph's text up again.
class PageText {
 public:
  explicit PageText(const BodyFont& font) : font_(font) {}

  void Add(double x, double y, std::string_view cp437) {
    // cairo_show_text starts at the current point, which cairo keeps in
    // 24.8 fixed point: the same start to the last bit.
    x = std::nearbyint(x * 256) / 256;
    y = std::nearbyint(y * 256) / 256;
    for (char c : cp437) {
      const BodyFont::Glyph& g = font_.Of(c);
      glyphs_.push_back({g.index, x, y});
      x += g.advance;
    }
  }

  // Draws what was added and starts anew.
  void Show(cairo_t* cr) {
    if (!glyphs_.empty()) cairo_show_glyphs(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
    glyphs_.clear();
  }

 private:
  const BodyFont& font_;
  std::vector<cairo_glyph_t> glyphs_;
};

struct Columns {
  double x[kLegalColumns], width[kLegalColumns];
};

Columns LayColumns() {
  Columns c;
  const double textWidth = kPageWidth - 2 * kMargin;
  double at = kMargin;
  for (int i = 0; i < kLegalColumns; ++i) {
    c.x[i] = at;
    c.width[i] = textWidth * kShares[i] - kGap;
    at += textWidth * kShares[i];
  }
  return c;
}

constexpr double kTop = kMargin + 62, kBottom = kPageHeight - kMargin - 20;

// The row's height: its longest cell and the space below it.
double RowHeight(const WrappedRows& wrapped, std::size_t row) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < kLegalColumns; ++i) {
    const std::size_t cell = row * kLegalColumns + i;
    n = std::max(n, wrapped.EndLine(cell) - wrapped.FirstLine(cell));
  }
  return static_cast<double>(n) * kLine + 3;
}

// The first row of every page.
std::vector<std::size_t> PageStarts(const WrappedRows& wrapped, std::size_t rows) {
  std::vector<std::size_t> starts = {0};
  double y = kTop;
  for (std::size_t r = 0; r < rows; ++r) {
    const double h = RowHeight(wrapped, r);
    if (y + h > kBottom && y > kTop) {
      starts.push_back(r);
      y = kTop;
    }
    y += h;
  }
  return starts;
}

// The title and page number; the columns' header on a page with rows.
void DrawPageHead(cairo_t* cr, const Columns& columns, const std::string& title, const std::string& stand,
                  bool withColumns) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  Font(cr, true, 13);
  cairo_move_to(cr, kMargin, kMargin + 12);
  cairo_show_text(cr, title.c_str());
  Font(cr, false, 9);
  cairo_move_to(cr, kPageWidth - kMargin - Width(cr, stand), kMargin + 12);
  cairo_show_text(cr, stand.c_str());
  if (!withColumns) return;
  Font(cr, true, kFontSize);
  const auto header = LegalHeader();
  for (int i = 0; i < kLegalColumns; ++i) {
    cairo_move_to(cr, columns.x[i], kMargin + 44);
    cairo_show_text(cr, Utf8FromCp437(header[static_cast<std::size_t>(i)]).c_str());
  }
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, kMargin, kMargin + 49);
  cairo_line_to(cr, kPageWidth - kMargin, kMargin + 49);
  cairo_stroke(cr);
}

// Rows [from, to) in the page's body.
void DrawPageBody(cairo_t* cr, PageText& body, const Columns& columns, const WrappedRows& wrapped, std::size_t from,
                  std::size_t to) {
  Font(cr, false, kFontSize);
  double y = kTop;
  for (std::size_t r = from; r < to; ++r) {
    for (int i = 0; i < kLegalColumns; ++i) {
      const std::size_t cell = r * kLegalColumns + static_cast<std::size_t>(i);
      double ly = y;
      for (std::size_t line = wrapped.FirstLine(cell); line < wrapped.EndLine(cell); ++line) {
        body.Add(columns.x[i], ly, wrapped.Line(line));
        ly += kLine;
      }
    }
    y += RowHeight(wrapped, r);
  }
  body.Show(cr);
}

}  // namespace

bool PdfAvailable() { return true; }

int WriteRegisterPdf(const std::string& path, const std::vector<LegalRow>& rows, const std::string& school,
                     const std::string& germanDate, std::string& error, const std::vector<std::string>& storage) {
  Surface surface(cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return 0;
  }
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Gefahrstoffverzeichnis");
  Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  const Columns columns = LayColumns();
  // Every row wrapped first: the page count stands on every page.
  Font(cr, false, kFontSize);
  const BodyFont font(cairo_get_scaled_font(cr));
  WrappedRows wrapped;
  for (const auto& row : rows)
    for (int i = 0; i < kLegalColumns; ++i)
      wrapped.AddCell(font, row.cells[static_cast<std::size_t>(i)], columns.width[i]);
  const std::vector<std::size_t> pageStarts = PageStarts(wrapped, rows.size());
  const std::size_t tablePages = pageStarts.size();
  // The section on storing together below the last row; on a page of its
  // own it starts where the columns' header stands.
  constexpr double kStorageTop = kMargin + 44;
  double y = kTop;
  for (std::size_t r = pageStarts.back(); r < rows.size(); ++r) y += RowHeight(wrapped, r);
  std::vector<std::pair<std::size_t, double>> storageAt;  // page and baseline of each line
  std::size_t pages = tablePages;
  y += rows.empty() ? 2 * kLine : kLine;
  for (std::size_t i = 0; i < storage.size(); ++i) {
    if (y > kBottom) {
      ++pages;
      y = kStorageTop;
    }
    storageAt.push_back({pages - 1, y});
    y += kLine;
  }
  const std::string title = Utf8FromCp437(Cp437("Gefahrstoffverzeichnis") + (school.empty() ? "" : " - " + school));
  const std::string note = Utf8FromCp437(SdsNote());
  PageText body(font);
  std::size_t nextStorage = 0;  // the lines come page by page
  for (std::size_t p = 0; p < pages; ++p) {
    DrawPageHead(cr, columns, title,
                 "Stand " + germanDate + "   Seite " + std::to_string(p + 1) + " von " + std::to_string(pages),
                 p < tablePages);
    if (rows.empty() && p == 0) {
      Font(cr, false, kFontSize);
      cairo_move_to(cr, kMargin, kTop);
      cairo_show_text(cr, "(keine Gebinde erfasst)");
    }
    if (p < tablePages)
      DrawPageBody(cr, body, columns, wrapped, pageStarts[p], p + 1 < tablePages ? pageStarts[p + 1] : rows.size());
    // The glyphs are the body font's, also on a page without rows.
    Font(cr, false, kFontSize);
    for (; nextStorage < storage.size() && storageAt[nextStorage].first == p; ++nextStorage)
      body.Add(kMargin, storageAt[nextStorage].second, storage[nextStorage]);
    body.Show(cr);
    Font(cr, false, 8);
    cairo_move_to(cr, kMargin, kPageHeight - kMargin);
    cairo_show_text(cr, note.c_str());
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
