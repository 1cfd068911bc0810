// The catalogue of the content block: its regions, back to back, in this order.
#pragma once

#include "content/formats.hpp"

struct ContentBlock {
  std::array<PlanarImage<strip_height>, 6> tagline_strips;
  PlanarImage<logo_height> logo_picture;
  std::array<PlanarImage<photo_height>, 3> photo_pictures;
  PlanarImage<screen_height> reader_background;
  // The cells, and two zero bytes.
  std::array<std::uint8_t, glyph_cell_count * sizeof(GlyphCell) + 2> font_glyphs;
  PlanarImage<screen_height> map_picture;
  PlanarImage<screen_height> about_picture;
  std::array<TextPage, page_count + 1> text_pages;
  // A line of blanks and a line of zeros, which nothing reads.
  std::array<TextLine, 2> text_pages_tail;
  std::array<std::uint8_t, colour_count> colour_dac_map;
  std::array<std::uint8_t, 26> contents_page_numbers;
  PaletteTarget about_palette;
  PaletteTarget reader_palette;
  PaletteTarget low_grey_palette;
  PaletteTarget high_grey_palette;
  PaletteTarget map_palette;
};
static_assert(sizeof(ContentBlock) == 857'484);
