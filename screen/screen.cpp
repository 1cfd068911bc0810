/*
 * Copies, clears, saves and restores display memory through the window that all four planes share.
 * A plane is therefore chosen by register before its bytes are moved. The clears set only the map
 * mask and take the write mode and bit mask as they find them, so what ran before matters.
 */
#include "screen/screen.hpp"

#include <new>

#include "screen/registers.hpp"

std::array<std::int32_t, screen_height> line_offsets;
std::unique_ptr<SavedScreen> screen_save_buffer;

static_assert(sizeof(SavedScreen) == 240'000);

namespace {

bool in_retrace() {
  constexpr pc::Port input_status_port = 0x3DA;
  constexpr std::uint8_t retrace_bit = 0x08;
  return (pc::in(input_status_port)&retrace_bit) != 0;
}

// Plane 3 is element 0 and plane 0 is element 3. Saving and restoring both come through here,
// which keeps them in agreement.
PlaneCopy& saved_plane(int plane) {
  return (*screen_save_buffer)[plane_count - 1 - plane];
}

}  // namespace

// Has to run before `clear_band`, which would otherwise find every line at offset 0.
void build_line_offsets() {
  for (int line = 0; line < screen_height; ++line) {
    line_offsets[line] = line * bytes_per_line;
  }
}

void wait_vertical_retrace() {
  // A call during a retrace falls through this loop and returns when that same retrace ends.
  while (!in_retrace()) {
  }
  while (in_retrace()) {
  }
}

void blit_picture(pc::Address destination, std::span<const std::uint8_t> picture,
                  std::uint32_t height) {
  // The picture holds its planes one after another, plane 0 first, and must have four full blocks,
  // as `subspan` does not check.
  const std::size_t block_size = std::size_t{height} * bytes_per_line;
  select_plain_mode();
  select_pixels(all_pixels);
  for (int plane = 0; plane < plane_count; ++plane) {
    select_planes(only_plane(plane));
    pc::write_display(destination, picture.subspan(plane * block_size, block_size));
  }
}

void blit_strip(pc::Address destination, const PlanarImage<strip_height>& picture) {
  blit_picture(destination, picture, strip_height);
}

void clear_band(std::uint32_t x_byte, std::uint32_t first_line, std::uint32_t length,
                std::uint32_t end_line) {
  select_planes(all_planes);
  for (std::uint32_t line = first_line; line < end_line; ++line) {
    pc::fill_display(display_window + line_offsets[line] + x_byte, 0, length);
  }
}

void clear_screen() {
  select_planes(all_planes);
  pc::fill_display(display_window, 0, visible_plane_bytes);
}

void put_pixel(std::uint32_t x, std::uint32_t y, std::uint8_t colour) {
  const pc::Address address = display_window + y * bytes_per_line + x / 8;
  // For x = 10 the address is one byte into the line and the mask is 0x20, the third pixel from
  // the left.
  select_pixels(0x80 >> x % 8);
  // The read loads the latches, from which the other seven pixels get their colours back.
  std::uint8_t discarded = 0;
  pc::read_display(address, {&discarded, 1});
  pc::write_display(address, {&colour, 1});
}

void save_screen() {
  if (!screen_save_buffer) {
    // A failed allocation gives null here instead of an exception, so the program goes on without
    // a saved screen.
    screen_save_buffer.reset(new (std::nothrow) SavedScreen);
  }
  if (!screen_save_buffer) {
    return;
  }
  select_plain_mode();
  for (int plane = plane_count - 1; plane >= 0; --plane) {
    select_read_plane(plane);
    pc::read_display(display_window, saved_plane(plane));
  }
}

void restore_screen() {
  if (!screen_save_buffer) {
    return;
  }
  select_plain_mode();
  select_pixels(all_pixels);
  // Planes go from 3 down to 0, so the map mask is left on plane 0, not on plane 3 as after a
  // blit.
  for (int plane = plane_count - 1; plane >= 0; --plane) {
    select_planes(only_plane(plane));
    pc::write_display(display_window, saved_plane(plane));
  }
}
