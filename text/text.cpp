/*
 * Turns character codes into glyph pixels through a table of offsets, and writes them to display
 * memory a byte at a time. The table starts out as zeros, so build_glyph_table must run before
 * anything is drawn.
 */
#include "text/text.hpp"

#include "content/content.hpp"
#include "content/glyph_cells.hpp"
#include "screen/screen.hpp"

std::array<std::uint16_t, 256> glyph_offsets;

namespace {

// One less than the line pitch, so the thirteenth row is left as it was.
constexpr int drawn_rows = 12;

constexpr std::uint16_t cell_offset(int cell) {
  return static_cast<std::uint16_t>(cell * sizeof(GlyphCell));
}

}  // namespace

void build_glyph_table() {
  // Codes outside every run keep the blank cell.
  glyph_offsets.fill(cell_offset(blank_cell));
  for (const GlyphRun& run : glyph_runs) {
    int cell = run.first_cell;
    for (const char character : run.characters) {
      // The cast keeps codes above 127 from becoming negative indices where char is signed.
      glyph_offsets[static_cast<std::uint8_t>(character)] = cell_offset(cell++);
    }
  }
}

std::uint8_t glyph_row(char character, int row) {
  return font_glyphs[glyph_offsets[static_cast<std::uint8_t>(character)] + row];
}

void draw_text_line(int x_byte, int y, PlaneMask colour_mask, const TextLine& text_line) {
  select_planes(colour_mask);
  for (int column = 0; column < characters_per_line; ++column) {
    const pc::Address top = display_window + line_offsets[y] + x_byte + column;
    for (int row = 0; row < drawn_rows; ++row) {
      const std::uint8_t pixels = glyph_row(text_line[column], row);
      pc::write_display(top + row * bytes_per_line, {&pixels, 1});
    }
  }
  select_planes(all_planes);
}
