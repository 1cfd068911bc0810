// Display memory in mode 12h: pictures, clears and the frame wait.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "content/formats.hpp"
#include "platform/pc.hpp"

constexpr pc::Address display_window = 0xA0000;
constexpr int visible_plane_bytes = screen_height * bytes_per_line;

// The first 750 lines of a plane: the screen, and 270 lines below it.
using PlaneCopy = std::array<std::uint8_t, 60'000>;

constexpr pc::Address line_address(int line) {
  return display_window + line * bytes_per_line;
}

// Where each screen line starts within a plane.
extern std::array<std::int32_t, screen_height> line_offsets;
void build_line_offsets();

// Returns at the end of a retrace, so two calls in a row are one frame apart.
void wait_vertical_retrace();

// These replace all four planes of the lines they cover. They leave write mode 0 and the full bit
// mask, on which the clears and the text rely, and the map mask on plane 3.
void blit_picture(pc::Address destination, std::span<const std::uint8_t> picture,
                  std::uint32_t height);
void blit_strip(pc::Address destination, const PlanarImage<strip_height>& picture);

// Zeroes `length` bytes of each line up to, but not including, `end_line`. A run that passes the
// right edge goes on in the next line.
void clear_band(std::uint32_t x_byte, std::uint32_t first_line, std::uint32_t length,
                std::uint32_t end_line);
void clear_screen();

// Needs write mode 2 and all planes selected, and leaves the bit mask on its pixel.
void put_pixel(std::uint32_t x, std::uint32_t y, std::uint8_t colour);

// Planes 3, 2, 1 and 0. There is one block, made by the first save; without it neither call does
// anything.
using SavedScreen = std::array<PlaneCopy, plane_count>;
extern std::unique_ptr<SavedScreen> screen_save_buffer;
void save_screen();
void restore_screen();
