/*
 * Keeps a grid of characters with a cursor and paints it into a frame. Text goes in at the cursor,
 * which wraps, and scrolls the grid when it is already on the last row. Painting draws each cell
 * from the console font and changes nothing in the grid.
 */
#include "platform/text_screen.hpp"

#include <algorithm>

#include "platform/console_font.hpp"

namespace pc {
namespace {

constexpr Pixel light_grey = 0xAAAAAA;

// Spaced so that 25 rows fill the same frame as the graphics do.
constexpr int cell_width = 8;
constexpr int cell_height = 19;
constexpr int top_margin = 4;

void draw_cell_row(Frame& frame, Point cell, int row, std::uint8_t bits) {
  const int start = (top_margin + cell.y * cell_height + row) * frame_width + cell.x * cell_width;
  for (int x = 0; x < cell_width; ++x) {
    if ((bits & 0x80 >> x) != 0) {
      frame[start + x] = light_grey;
    }
  }
}

}  // namespace

void TextScreen::write(std::string_view text) {
  for (const char character : text) {
    if (character == '\r') {
      cursor_.x = 0;
    } else if (character == '\n') {
      feed_line();
    } else {
      characters_[cursor_.y][cursor_.x] = character;
      // The wrap comes with the 80th character, not the 81st, so a CR LF after a full line leaves
      // an empty row.
      if (++cursor_.x == columns) {
        cursor_.x = 0;
        feed_line();
      }
    }
  }
}

void TextScreen::feed_line() {
  if (cursor_.y < rows - 1) {
    ++cursor_.y;
  } else {
    // The shift leaves the old characters in the last row, so that row has to be emptied
    // separately.
    std::shift_left(characters_.begin(), characters_.end(), 1);
    characters_.back() = {};
  }
}

void TextScreen::scan_out(Frame& frame, bool cursor_lit) const {
  frame.fill(0);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      for (int row = 0; row < console_glyph_height; ++row) {
        draw_cell_row(frame, {x, y}, row, console_glyph_row(characters_[y][x], row));
      }
    }
  }
  if (cursor_lit) {
    draw_cell_row(frame, cursor_, console_glyph_height - 3, 0xFF);
    draw_cell_row(frame, cursor_, console_glyph_height - 2, 0xFF);
  }
}

}  // namespace pc
