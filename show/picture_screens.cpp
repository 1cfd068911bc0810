/*
 * Swaps the reader for a full-screen picture and back, with the screen faded to black before each
 * exchange. `saved_page` keeps the visitor's place, because `current_page` is borrowed on the way
 * back to scroll a blank page through the window.
 */
#include "show/picture_screens.hpp"

#include "content/content.hpp"
#include "platform/pc.hpp"
#include "screen/palette.hpp"
#include "screen/registers.hpp"
#include "screen/screen.hpp"
#include "show/mouse.hpp"
#include "text/text_window.hpp"

std::uint8_t saved_page;

namespace {

constexpr std::uint8_t escape_key = 27;

std::uint8_t last_key;

// Keys typed before the wait are still queued, and count.
void wait_for_escape_or_button() {
  // Without this, the Esc that closed an earlier picture would end the new wait after one pass.
  last_key = 0;
  do {
    read_mouse_state();
    if (pc::key_waiting()) {
      last_key = pc::read_key();
    }
  } while (last_key != escape_key && mouse_buttons == 0);
}

void return_to_reader() {
  pc::hide_pointer();
  blit_picture(line_address(0), reader_background, screen_height);
  // The scrolls that follow need the text plane selected, and so does the caller afterwards.
  select_planes(text_plane);
  pc::show_pointer();

  // The buffer still holds the old page. Push it out while the screen is black.
  current_page = blank_page;
  scroll_page_in_from_below();
  fade<fade_step_to_reader_palette>(1);

  current_page = saved_page;
  scroll_page_in_from_below();
}

template <void (&fade_step_to_target)()>
void show_picture_screen(const PlanarImage<screen_height>& picture) {
  fade<fade_step_to_black>(1);
  pc::hide_pointer();
  blit_picture(line_address(0), picture, screen_height);
  pc::show_pointer();
  fade<fade_step_to_target>(1);

  wait_for_escape_or_button();

  fade<fade_step_to_black>(1);
  return_to_reader();
}

}  // namespace

void show_map_screen() {
  show_picture_screen<fade_step_to_map_palette>(map_picture);
}

void show_about_screen() {
  show_picture_screen<fade_step_to_about_palette>(about_picture);
}
