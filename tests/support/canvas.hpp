// What the screen ought to show, composed pixel by pixel from the content. It shares no code with
// the show or the PC.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/content.hpp"
#include "platform/frame.hpp"

using Pixels = std::vector<pc::Pixel>;

constexpr PaletteTarget expected_photo_ramp = {
    0,  0,  0,  2,  4,  4,  4,  8,  8,  6,  12, 12, 8,  16, 16, 11, 21, 21, 13, 25, 25, 15, 29, 29,
    17, 33, 33, 19, 37, 37, 22, 42, 42, 24, 46, 46, 26, 50, 50, 28, 54, 54, 30, 58, 58, 33, 63, 63};

constexpr std::string_view expected_credits =
    "\r\n\r\n You have just seen the official invitation intro for Frostmoot 1999.\r\n\r\n"
    "   Code, gfx, design & music: Sleet (Joren Askvik) - sleet@frostmoot.example.\r\n"
    "   Introtext, rules & stuff : Mittens & the rest of the Chilblain crew.\r\n\r\n\r\n\r\n"
    "                       Fanmail to: sleet@frostmoot.example\r\n";

class Canvas {
 public:
  Canvas() = default;
  explicit Canvas(std::span<const std::uint8_t> image, int top = 0) { picture(image, top); }

  std::uint8_t& at(int x, int y) { return values_[y * screen_width + x]; }
  const std::uint8_t& at(int x, int y) const { return values_[y * screen_width + x]; }

  Canvas& picture(std::span<const std::uint8_t> image, int top);
  // Sets the bits of `planes` under the ink.
  Canvas& text(pc::Point corner, std::string_view characters, int planes);
  // As much of a page as falls within the text window, its first row on line `top`.
  Canvas& page(int index, int top = 90);
  Canvas& menu(std::optional<int> highlighted = std::nullopt);
  // Clears the bits of `planes` on the lines from `first` to `last`.
  Canvas& erase(int planes, int first, int last);

  Pixels in(const PaletteTarget& palette) const;

  bool operator==(const Canvas&) const = default;

 private:
  std::vector<std::uint8_t> values_ =
      std::vector<std::uint8_t>(std::size_t{screen_width} * screen_height);
};

// The reader's background. Once the menu has been up, the heading's shadow lacks its last line.
Canvas reader(bool after_menu = false);

// The text screen after printing `text`, whose lines end in CR LF.
Pixels text_screen(std::string_view text, bool cursor_lit);

// The first place where two screens differ. The arrow, if one is expected at `pointer`, may cover
// what lies under it.
std::optional<pc::Point> first_difference(std::span<const pc::Pixel> seen,
                                          std::span<const pc::Pixel> expected,
                                          std::optional<pc::Point> pointer);
