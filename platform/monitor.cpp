/*
 * Builds the picture from the signal last received: the text screen if the signal holds one,
 * otherwise the VGA, and the arrow on top. The text is the signal's own copy, while the VGA is
 * read as it stands when scan_out is called.
 */
#include "platform/monitor.hpp"

#include <array>
#include <string_view>

namespace pc {
namespace {

// White within black, whatever the palette, so that it shows on any picture.
// clang-format off
constexpr std::array<std::string_view, 17> arrow = {
    "##",
    "#.#",
    "#..#",
    "#...#",
    "#....#",
    "#.....#",
    "#......#",
    "#.......#",
    "#........#",
    "#.........#",
    "#..........#",
    "#......#####",
    "#...#..#",
    "#..# #..#",
    "#.#  #..#",
    "##    #..#",
    "       ##",
};
// clang-format on

void draw_arrow(Frame& frame, Point tip) {
  // Clips at the bottom and right only, so the tip must not be negative; the mouse driver clamps
  // it to the frame. At (639, 479) a single dot is drawn.
  for (int row = 0; row < std::ssize(arrow) && tip.y + row < frame_height; ++row) {
    const std::string_view dots = arrow[row];
    for (int column = 0; column < std::ssize(dots) && tip.x + column < frame_width; ++column) {
      // A space leaves the picture as it is, which shows between the arrow's head and its tail.
      if (dots[column] != ' ') {
        frame[(tip.y + row) * frame_width + tip.x + column] = dots[column] == '.' ? 0xFFFFFF : 0;
      }
    }
  }
}

}  // namespace

void Monitor::scan_out(Frame& frame) const {
  if (signal_.text) {
    signal_.text->scan_out(frame, signal_.cursor_lit);
  } else {
    vga_.scan_out(frame);
  }
  if (signal_.pointer) {
    draw_arrow(frame, *signal_.pointer);
  }
}

}  // namespace pc
