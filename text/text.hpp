// The glyph table, and lines of text drawn straight into display memory.
#pragma once

#include <array>
#include <cstdint>

#include "content/formats.hpp"
#include "screen/registers.hpp"

// Pixel rows from one line of text to the next.
constexpr int line_pitch = 13;

// For each character code, where its cell starts in `font_glyphs`.
extern std::array<std::uint16_t, 256> glyph_offsets;
void build_glyph_table();

std::uint8_t glyph_row(char character, int row);

// Replaces a block of 78 bytes by 12 lines in the planes of `colour_mask`. Needs write mode 0 and
// the full bit mask, and leaves all planes selected.
void draw_text_line(int x_byte, int y, PlaneMask colour_mask, const TextLine& text_line);
