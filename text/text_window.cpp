#include "text/text_window.hpp"

#include <algorithm>
#include <span>

#include "content/content.hpp"
#include "text/text.hpp"

std::unique_ptr<PlaneCopy> text_plane_buffer;
std::uint8_t current_page;

namespace {

constexpr int page_rows = lines_per_page * line_pitch;

constexpr struct {
  int x_byte = 1;
  int first_line = 90;
  int last_line = first_line + page_rows - 1;
} text_window;

std::uint8_t* buffer_line(int line) {
  return &(*text_plane_buffer)[line_offsets[line]];
}

void move_line(int from, int to) {
  std::copy_n(buffer_line(from), bytes_per_line, buffer_line(to));
}

void shift_up() {
  for (int line = text_window.first_line; line <= text_window.last_line; ++line) {
    move_line(line + 1, line);
  }
}

void shift_down() {
  for (int line = text_window.last_line; line >= text_window.first_line - 1; --line) {
    move_line(line, line + 1);
  }
}

void copy_to_display() {
  pc::write_display(display_window, std::span(*text_plane_buffer).first(visible_plane_bytes));
}

// Puts one of the current page's 325 pixel rows on a line of the buffer.
void write_page_row(int page_row, int line) {
  const TextLine& text = text_pages[current_page][page_row / line_pitch];
  std::uint8_t* const pixels = buffer_line(line) + text_window.x_byte;
  for (int column = 0; column < characters_per_line; ++column) {
    pixels[column] = glyph_row(text[column], page_row % line_pitch);
  }
}

}  // namespace

void scroll_page_in_from_below() {
  for (int row = 0; row < page_rows; ++row) {
    if (row == page_rows - line_pitch) {
      pc::hide_pointer();
    }
    shift_up();
    copy_to_display();
    write_page_row(row, text_window.last_line);
  }
  // The last row is still only in the buffer; it is blank in every glyph, so nobody misses it.
  pc::show_pointer();
}

void scroll_page_in_from_above() {
  for (int row = page_rows - 1; row >= 0; --row) {
    shift_down();
    copy_to_display();
    write_page_row(row, text_window.first_line);
  }
  // The top row has ink, so it needs a step more; the page ends one row lower than from below.
  shift_down();
  pc::hide_pointer();
  copy_to_display();
  pc::show_pointer();
}

void scroll_window_up() {
  for (int line = text_window.first_line; line <= text_window.last_line; ++line) {
    wait_vertical_retrace();
    move_line(line + 1, line);
  }
  copy_to_display();
}

void scroll_window_down() {
  shift_down();
  copy_to_display();
}

void scroll_page_in_from_below_synced() {
  for (int row = 0; row < page_rows; ++row) {
    scroll_window_up();
    write_page_row(row, text_window.last_line);
  }
}

void scroll_page_in_from_above_unhidden() {
  for (int row = page_rows - 1; row >= 0; --row) {
    scroll_window_down();
    write_page_row(row, text_window.first_line);
  }
  scroll_window_down();
}
