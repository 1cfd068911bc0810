/*
 * Shows a table of contents, lets the pointer highlight an entry and turns a click into a page.
 * The text lines must be built before the menu first runs. A run draws the menu, follows the
 * pointer until a button is down, and then either cancels or blinks the entry, clears the window
 * and scrolls the chosen page in. The selection outlives the run; it is a line number of the menu
 * and also the index into the table of page numbers.
 */
#include "show/contents_menu.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/content.hpp"
#include "platform/pc.hpp"
#include "screen/registers.hpp"
#include "screen/screen.hpp"
#include "show/mouse.hpp"
#include "text/text.hpp"
#include "text/text_window.hpp"

std::uint8_t contents_selection;

namespace {

constexpr int line_count = 23;
constexpr int first_entry = 2;

// The page numbers stand again in content/tables/contents_page_numbers.txt.
constexpr std::array<std::string_view, line_count> contents_text = {
    "                             TabLe Of ConTentS                                ",
    "                                                                              ",
    "                       Vital stats....................3                       ",
    "                       Transmission details...........4                       ",
    "                       Time and entrance..............5                       ",
    "                       Tickets........................6                       ",
    "                       How to get there...............7                       ",
    "                       Party network..................8                       ",
    "                       Special happenings.............9                       ",
    "                       Compo list....................10                       ",
    "                       Greetings.....................11                       ",
    "                       How to get in touch with us...12                       ",
    "                       The people on the top.........13                       ",
    "                       General compo rules...........14                       ",
    "                       Additional compo rules........16                       ",
    "                       General Amiga rules...........17                       ",
    "                       General PC rules..............19                       ",
    "                       Music - 4 Ch / Multi..........21                       ",
    "                       Music - Fast / Quality........22                       ",
    "                       Gfx compo.....................23                       ",
    "                       Animation.....................24                       ",
    "                       Pixeled / Raytraced...........25                       ",
    "                       HTML & Java...................26                       ",
};
// A dot or space too many or too few stops the build here.
static_assert(std::ranges::all_of(contents_text, [](std::string_view text) {
  return text.size() == characters_per_line;
}));

// One line more than the text has: the last holds only spaces and serves to wipe the others.
std::array<TextLine, line_count + 1> contents_lines;
constexpr TextLine& blank_line = contents_lines.back();

// An entry is dim in planes 1 and 2; in plane 1 alone it is as bright as a page's text.
constexpr PlaneMask dim = text_plane | only_plane(2);
constexpr PlaneMask bright = text_plane;

// A click on this screen line or below it cancels.
constexpr int first_cancel_line = 443;

constexpr int top_of(int line) {
  return 113 + line * line_pitch;
}

void draw(int line, PlaneMask colour_mask) {
  draw_text_line(0, top_of(line), colour_mask, contents_lines[line]);
}

// Wipes in both planes of a dim entry, which also covers a bright one.
void wipe(int line) {
  draw_text_line(0, top_of(line), dim, blank_line);
}

void open_menu() {
  current_page = blank_page;
  scroll_page_in_from_above();
  // One line appears per frame, so the menu builds up from the top.
  for (int line = 0; line < line_count; ++line) {
    wait_vertical_retrace();
    draw(line, dim);
  }
}

void highlight(std::uint8_t entry) {
  wait_vertical_retrace();
  pc::hide_pointer();
  // All entries are drawn dim again, so it does not matter which one was bright before.
  for (int line = first_entry; line < line_count; ++line) {
    wipe(line);
    draw(line, dim);
  }
  // The dim text is also in plane 2, which drawing in the bright plane alone does not touch, so it
  // has to be wiped first.
  wipe(entry);
  draw(entry, bright);
  contents_selection = entry;
  pc::show_pointer();
}

// The buttons are tested after the entries, so a click on a new entry highlights it before the
// loop ends. A button already down at the start ends the loop after one pass.
void follow_pointer_until_click() {
  do {
    read_mouse_state();
    // Only the height of the pointer counts. Both comparisons are strict, so on the top line of an
    // entry no entry matches and the last highlight stands.
    for (std::uint8_t entry = first_entry; entry < line_count; ++entry) {
      // The remembered entry stays dim until another has been highlighted.
      if (top_of(entry) < mouse_y && mouse_y < top_of(entry + 1) && entry != contents_selection) {
        highlight(entry);
      }
    }
  } while (mouse_buttons == 0);
}

// Each of the five cycles takes four frames: one bright, one dim and two empty. The entry is left
// wiped.
void blink(int entry) {
  for (int cycle = 0; cycle < 5; ++cycle) {
    pc::hide_pointer();
    wait_vertical_retrace();
    draw(entry, bright);
    wait_vertical_retrace();
    draw(entry, dim);
    wait_vertical_retrace();
    wipe(entry);
    wait_vertical_retrace();
    pc::show_pointer();
  }
}

// Line 64 is the last of the heading's shadow, which loses seven pixels here.
void erase_contents_menu() {
  constexpr int first_line = 64;
  constexpr std::size_t lines = 350;
  pc::hide_pointer();
  select_plain_mode();
  select_planes(dim);
  pc::fill_display(line_address(first_line), 0, lines * bytes_per_line);
  select_planes(text_plane);
  pc::show_pointer();
}

}  // namespace

void build_contents_lines() {
  for (int line = 0; line < line_count; ++line) {
    std::ranges::copy(contents_text[line], contents_lines[line].begin());
  }
  std::ranges::copy(contents_text[1], blank_line.begin());
}

void run_contents_menu() {
  open_menu();
  follow_pointer_until_click();

  // Any click above this line, even on the heading, takes the entry highlighted last.
  if (mouse_y >= first_cancel_line) {
    // The window stays empty, and the reader goes on as if from the second page.
    erase_contents_menu();
    current_page = 1;
    return;
  }
  blink(contents_selection);
  erase_contents_menu();
  // Pages count from 0 here and from 1 in the table, so a 3 in the table makes `current_page` 2.
  // It has to be set before the scroll, as in `open_menu`.
  current_page = contents_page_numbers[contents_selection] - 1;
  scroll_page_in_from_below();
}
