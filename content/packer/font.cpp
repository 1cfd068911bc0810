// The font is a sheet of # and . in bands of 13 lines, with the glyphs side by side in the order of
// their cells. A line that starts with ; is a comment.
#include <algorithm>
#include <span>
#include <string_view>

#include "content/glyph_cells.hpp"
#include "content/packer/packer.hpp"
#include "content/packer/source.hpp"

namespace {

// Only the first 11 of these rows may hold ink. A cell has 20 bytes, so its rows 13 to 19 are
// never written here and stay zero.
constexpr std::size_t band_height = 13;
constexpr std::size_t glyph_width = 8;
constexpr std::size_t glyph_pitch = glyph_width + 2;
constexpr std::size_t ink_rows = 11;
constexpr std::size_t ink_columns = 7;

// Adds one pixel row to each glyph of a band.
void read_row(const std::filesystem::path& file, const SourceLine& line, std::size_t row,
              std::span<GlyphCell> glyphs) {
  // The last glyph has no gap after it, so 26 glyphs make a line of 26 * 10 - 2 = 258.
  const std::size_t width = glyphs.size() * glyph_pitch - (glyph_pitch - glyph_width);
  if (line.text.size() != width) {
    throw SourceError(file, line.number, words("is ", line.text.size(), " wide, not ", width));
  }
  for (std::size_t position = 0; position < width; ++position) {
    const char dot = line.text[position];
    const std::size_t column = position % glyph_pitch;
    const std::string_view allowed = column < glyph_width ? "#." : " ";
    if (allowed.find(dot) == std::string_view::npos) {
      throw SourceError(file, line.number, position + 1, "a glyph is 8 of # or ., then 2 blanks");
    }
    if (dot == '#') {
      if (row >= ink_rows || column >= ink_columns) {
        throw SourceError(file, line.number, position + 1, "ink outside the glyph's box of 7 x 11");
      }
      // A # at position 23 belongs to glyph 2, column 3, and sets bit 0x80 >> 3 = 0x10.
      glyphs[position / glyph_pitch][row] |= 0x80 >> column;
    }
  }
}

std::vector<GlyphCell> read_glyphs(const std::filesystem::path& file) {
  std::vector<SourceLine> lines = read_lines(file);
  // Each line carries its own number, so dropping comments and empty lines does not shift the
  // places that errors name.
  std::erase_if(lines, [](const auto& line) { return line.text.empty() || line.text[0] == ';'; });

  std::vector<GlyphCell> glyphs;
  for (std::size_t top = 0; top < lines.size(); top += band_height) {
    if (top + band_height > lines.size()) {
      throw SourceError(file, lines[top].number, words("this band has not ", band_height, " rows"));
    }
    // The band's first line sets the number of glyphs: 258 / 10 + 1 = 26. A width that fits no
    // whole number of glyphs, such as 255, also gives 26 here, and read_row then rejects it.
    std::vector<GlyphCell> band(lines[top].text.size() / glyph_pitch + 1);
    for (std::size_t row = 0; row < band_height; ++row) {
      read_row(file, lines[top + row], row, band);
    }
    glyphs.insert(glyphs.end(), band.begin(), band.end());
  }
  return glyphs;
}

}  // namespace

void pack_font(const std::filesystem::path& content, ContentBlock& block) {
  const std::filesystem::path file = content / "font.txt";
  const std::vector<GlyphCell> glyphs = read_glyphs(file);
  // An exact count matters, because a glyph too many or too few would shift the cells after it
  // away from their characters. The cells past these 91 stay zero, as the block started, and the
  // blank cell 94 is one of them.
  if (glyphs.size() != inked_cell_count) {
    throw SourceError(file, words("has ", glyphs.size(), " glyphs, not ", inked_cell_count));
  }
  auto* next = block.font_glyphs.data();
  for (const GlyphCell& glyph : glyphs) {
    next = std::ranges::copy(glyph, next).out;
  }
}
