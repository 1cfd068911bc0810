#include "show/intro.hpp"

#include "content/content.hpp"
#include "platform/pc.hpp"
#include "screen/palette.hpp"
#include "screen/screen.hpp"

namespace {

void set_colours_from(int first_colour, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  for (int colour = first_colour; colour < colour_count; ++colour) {
    set_dac_color(colour_dac_map[colour], red, green, blue);
  }
}

// The words lie in two layers, and each grey palette shows one of them. A word is drawn and cleared
// while its layer is dark, so a single fade takes one word out and brings the next in.
void play_tag_line() {
  // YOU SHALL, and SOON beside it.
  blit_strip(line_address(60), tagline_strips[0]);
  set_colours_from(0, 0, 0, 0);
  pc::pause(2);
  fade<fade_step_to_low_grey>(2);
  fade<fade_step_to_high_grey>(3);

  // SOON gives way to ENTER THE NEXT.
  clear_band(0, 60, 52, 100);
  blit_strip(line_address(100), tagline_strips[1]);
  fade<fade_step_to_low_grey>(3);

  // MILLENNIUM...
  clear_band(52, 60, 80, 100);
  blit_strip(line_address(140), tagline_strips[2]);
  fade<fade_step_to_high_grey>(3);
  fade<fade_step_to_black>(3);

  // IN CYBERSPACE,
  clear_band(3, 100, 80, 180);
  blit_strip(line_address(260), tagline_strips[3]);
  fade<fade_step_to_low_grey>(3);

  // NO ONE CAN HEAR
  blit_strip(line_address(300), tagline_strips[4]);
  fade<fade_step_to_high_grey>(3);

  // YOU SCREAM...
  clear_band(0, 260, 80, 300);
  blit_strip(line_address(340), tagline_strips[5]);
  fade<fade_step_to_low_grey>(3);
  fade<fade_step_to_black>(3);
  clear_screen();
  pc::pause(1);
}

// The whole screen flashes white, and the white drains away from the letters.
void play_logotype() {
  blit_picture(line_address(175), logo_picture, logo_height);
  wait_vertical_retrace();
  set_colours_from(0, 63, 63, 63);
  fade<fade_step_to_photo_ramp>(3);
  pc::pause(1);
  fade<fade_step_to_black>(3);
  clear_screen();
}

// A photo flashes up as a flat silhouette on black, and develops.
void develop(const PlanarImage<photo_height>& photo) {
  blit_picture(line_address(120), photo, photo_height);
  wait_vertical_retrace();
  set_colours_from(1, 33, 63, 53);
  fade<fade_step_to_photo_ramp>(3);
  pc::pause(2);
}

void play_photos() {
  develop(photo_pictures[0]);
  wait_vertical_retrace();
  develop(photo_pictures[1]);
  wait_vertical_retrace();
  develop(photo_pictures[2]);
  fade<fade_step_to_black>(3);
  clear_screen();
}

}  // namespace

// It reads no input: the intro is not to be skipped.
void play_intro() {
  play_tag_line();
  play_logotype();
  play_photos();
  blit_picture(line_address(0), reader_background, screen_height);
  fade<fade_step_to_reader_palette>(2);
}
