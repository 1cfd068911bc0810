// Which cell of the font draws which character.
#pragma once

#include <array>
#include <string_view>

// Characters whose glyphs lie in successive cells.
struct GlyphRun {
  int first_cell;
  std::string_view characters;
};

// Cells 26 to 28 and 55 to 57 hold Nordic letters, to which no code leads.
constexpr std::array<GlyphRun, 5> glyph_runs = {{
    {0, "abcdefghijklmnopqrstuvwxyz"},
    {29, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {58, "0123456789"},
    {68, "!\"#$%&'()*+"},
    {79, "-?\\.,:;/><\x80@"},
}};

constexpr int inked_cell_count = 91;
// Draws the space, and every code without a glyph.
constexpr int blank_cell = 94;
