/*
 * Runs the show from start to exit: tables and graphics mode, intro, reader, credits. A
 * std::runtime_error from any step skips the rest, and both ways out restore text mode and free
 * the text window's buffer.
 */
#include "show/show.hpp"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/pc.hpp"
#include "screen/palette.hpp"
#include "screen/screen.hpp"
#include "show/contents_menu.hpp"
#include "show/credits.hpp"
#include "show/intro.hpp"
#include "show/reader.hpp"
#include "text/text.hpp"
#include "text/text_window.hpp"

void start_up() {
  build_line_offsets();
  // The intro fades to this palette, so it must be built first.
  build_photo_ramp_palette();
  build_contents_lines();
  build_glyph_table();
  pc::set_video_mode(pc::VideoMode::graphics);
}

int run_show() {
  int exit_code = EXIT_SUCCESS;
  try {
    start_up();
    play_intro();
    start_reader();
    run_reader();
    fade<fade_step_to_black>(3);
    pc::set_video_mode(pc::VideoMode::text);
    show_credits();
  } catch (const std::runtime_error& failure) {
    // Text mode comes back before the message is printed.
    pc::set_video_mode(pc::VideoMode::text);
    std::fprintf(stderr, "frostmoot: %s\n", failure.what());
    exit_code = EXIT_FAILURE;
  }
  text_plane_buffer.reset();
  return exit_code;
}
