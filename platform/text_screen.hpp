// Mode 03h as a teletype: 80 x 25 characters, light grey on black, and a cursor. Attributes and the
// memory at 0xB8000 are left out.
#pragma once

#include <array>
#include <string_view>

#include "platform/frame.hpp"

namespace pc {

class TextScreen {
 public:
  // Obeys CR and LF, wraps at the right edge and scrolls at the bottom.
  void write(std::string_view text);

  void scan_out(Frame& frame, bool cursor_lit) const;

  bool operator==(const TextScreen&) const = default;

 private:
  static constexpr int columns = 80;
  static constexpr int rows = 25;

  void feed_line();

  std::array<std::array<char, columns>, rows> characters_{};
  Point cursor_;
};

}  // namespace pc
