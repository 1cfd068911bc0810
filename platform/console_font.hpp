// The typeface of the text screen.
#pragma once

#include <cstdint>

namespace pc {

constexpr int console_glyph_height = 16;

// Bit 7 is the leftmost pixel. A character outside printable ASCII is blank.
std::uint8_t console_glyph_row(char character, int row);

}  // namespace pc
