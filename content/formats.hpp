// The formats of the content: pictures, palettes, glyphs and text.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

constexpr int screen_width = 640;
constexpr int screen_height = 480;
constexpr int plane_count = 4;
constexpr int bytes_per_line = screen_width / 8;  // In each plane.

// A picture as wide as the screen: four plane blocks, plane 0 first, each the bytes that the plane
// holds for those lines. Bit 7 of a byte is its leftmost pixel.
template <int height>
using PlanarImage = std::array<std::uint8_t, std::size_t{plane_count} * height * bytes_per_line>;

constexpr int strip_height = 40;
constexpr int logo_height = 90;
constexpr int photo_height = 240;

constexpr int colour_count = 16;
constexpr int full_intensity = 63;

// Red, green and blue, 0 to 63, of each pixel value in turn.
using PaletteTarget = std::array<std::uint16_t, std::size_t{3} * colour_count>;
static_assert(sizeof(PaletteTarget) == 96);
static_assert(std::endian::native == std::endian::little, "a PaletteTarget's words are stored so");

// The palette of the logotype and the photos, black to light cyan. It is computed, not stored.
constexpr PaletteTarget photo_ramp() {
  PaletteTarget ramp{};
  for (std::size_t k = 0; k < colour_count; ++k) {
    ramp[3 * k] = static_cast<std::uint16_t>(2 * k + k / 5);
    ramp[3 * k + 1] = ramp[3 * k + 2] = static_cast<std::uint16_t>(4 * k + k / 5);
  }
  return ramp;
}

// One byte a pixel row, top first. Ink lies only in rows 0 to 10, and never in bit 0.
using GlyphCell = std::array<std::uint8_t, 20>;
constexpr int glyph_cell_count = 100;

constexpr int characters_per_line = 78;
constexpr int lines_per_page = 25;

// 78 characters and two zero bytes.
using TextLine = std::array<char, characters_per_line + 2>;
using TextPage = std::array<TextLine, lines_per_page>;
static_assert(sizeof(TextLine) == 80 && sizeof(TextPage) == 2'000);

constexpr int page_count = 28;
// The page after the last one: scrolling it in empties the window.
constexpr std::uint8_t blank_page = page_count;
