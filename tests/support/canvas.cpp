/*
 * Composes expected screens as one value per pixel, with one bit for each of the four planes, and
 * turns them into colours only at the end. The drawing methods return the canvas so that calls can
 * be chained. Their order matters: picture() replaces values, while text, pages and the menu add
 * bits to what is there and erase() takes bits away. in() then looks the values up in a palette,
 * and first_difference() holds the result against the screen that was seen.
 */
#include "tests/support/canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/console_font.hpp"

namespace {

// The font's cells in order, with a blank for those that no character draws.
constexpr std::string_view cells =
    "abcdefghijklmnopqrstuvwxyz   ABCDEFGHIJKLMNOPQRSTUVWXYZ   "
    "0123456789!\"#$%&'()*+-?\\.,:;/><\x80@";

struct MenuEntry {
  std::string_view title;
  std::string_view number;
};

constexpr std::array<MenuEntry, 21> menu_entries = {{
    {"Vital stats", "3"},
    {"Transmission details", "4"},
    {"Time and entrance", "5"},
    {"Tickets", "6"},
    {"How to get there", "7"},
    {"Party network", "8"},
    {"Special happenings", "9"},
    {"Compo list", "10"},
    {"Greetings", "11"},
    {"How to get in touch with us", "12"},
    {"The people on the top", "13"},
    {"General compo rules", "14"},
    {"Additional compo rules", "16"},
    {"General Amiga rules", "17"},
    {"General PC rules", "19"},
    {"Music - 4 Ch / Multi", "21"},
    {"Music - Fast / Quality", "22"},
    {"Gfx compo", "23"},
    {"Animation", "24"},
    {"Pixeled / Raytraced", "25"},
    {"HTML & Java", "26"},
}};

// The highest bit is the leftmost pixel: for `x` 10 the mask is 0x80 >> 2, or 0x20.
bool has_pixel(std::uint8_t byte, int x) {
  return (byte & 0x80 >> x % 8) != 0;
}

// Draws a single pixel row of a line of text. Each glyph has 20 bytes, one for each row, so row 3
// of `b`, cell 1, is byte 23. Spaces and characters without a cell draw nothing but still advance
// by 8 pixels.
void ink_row(Canvas& canvas, pc::Point start, std::string_view characters, int row, int planes) {
  for (const char character : characters) {
    const std::size_t cell = cells.find(character);
    const bool inked = character != ' ' && cell != std::string_view::npos;
    for (int x = 0; inked && x < 8; ++x) {
      if (has_pixel(font_glyphs[20 * cell + row], x)) {
        canvas.at(start.x + x, start.y) |= planes;
      }
    }
    start.x += 8;
  }
}

}  // namespace

Canvas& Canvas::picture(std::span<const std::uint8_t> image, int top) {
  const std::size_t height = image.size() / 320;
  for (std::size_t pixel = 0; pixel < 640 * height; ++pixel) {
    const int x = static_cast<int>(pixel % 640);
    int value = 0;
    for (std::size_t plane = 0; plane < 4; ++plane) {
      value |= has_pixel(image[plane * height * 80 + pixel / 8], x) ? 1 << plane : 0;
    }
    at(x, top + static_cast<int>(pixel / 640)) = value;
  }
  return *this;
}

Canvas& Canvas::text(pc::Point corner, std::string_view characters, int planes) {
  for (int row = 0; row < 11; ++row) {
    ink_row(*this, {corner.x, corner.y + row}, characters, row, planes);
  }
  return *this;
}

Canvas& Canvas::page(int index, int top) {
  for (int y = std::max(top, 90); y < std::min(top + 325, 416); ++y) {
    ink_row(*this, {8, y}, text_pages[index][(y - top) / 13].data(), (y - top) % 13, 2);
  }
  return *this;
}

Canvas& Canvas::menu(std::optional<int> highlighted) {
  text({29 * 8, 113}, "TabLe Of ConTentS", 6);
  int line = 2;
  for (const auto& [title, number] : menu_entries) {
    std::string field(title);
    // Title, dots and number always fill 32 characters: `Tickets` gets 24 dots before its `6`.
    field.resize(32 - number.size(), '.');
    text({23 * 8, 113 + 13 * line}, field.append(number), line == highlighted ? 2 : 6);
    ++line;
  }
  return *this;
}

Canvas& Canvas::erase(int planes, int first, int last) {
  // Lines follow one another in memory, so full-width lines are one unbroken run. With `planes` 0
  // nothing changes.
  std::for_each(&at(0, first), &at(639, last) + 1, [&](std::uint8_t& value) { value &= ~planes; });
  return *this;
}

Pixels Canvas::in(const PaletteTarget& palette) const {
  std::array<pc::Pixel, 16> colours{};
  for (std::size_t word = 0; word < palette.size(); ++word) {
    // Three 6-bit levels, red first, are shifted into each colour. Scaling takes 63 to 255 and 42
    // to 170.
    colours[word / 3] = colours[word / 3] << 8 | std::lround(palette[word] * 255.0 / 63);
  }
  Pixels pixels(values_.size());
  std::ranges::transform(values_, pixels.begin(), [&](int value) { return colours[value]; });
  return pixels;
}

Canvas reader(bool after_menu) {
  return Canvas(reader_background).erase(after_menu ? 6 : 0, 64, 64);
}

Pixels text_screen(std::string_view text, bool cursor_lit) {
  Canvas canvas;
  pc::Point corner{0, 4};
  const auto draw = [&](int row, std::uint8_t bits) {
    for (int x = 0; x < 8; ++x) {
      canvas.at(corner.x + x, corner.y + row) = has_pixel(bits, x) ? 1 : 0;
    }
  };
  for (const char character : text) {
    if (character == '\n') {
      // Text lines are 19 pixels apart, so the second one starts at 23. A line feed also returns
      // to the left edge, which is why CR can be ignored.
      corner = {0, corner.y + 19};
    } else if (character != '\r') {
      for (int row = 0; row < 16; ++row) {
        draw(row, pc::console_glyph_row(character, row));
      }
      corner.x += 8;
    }
  }
  if (cursor_lit) {
    // The cursor is two full rows in the cell after the last character.
    draw(13, 0xFF);
    draw(14, 0xFF);
  }
  return canvas.in({0, 0, 0, 42, 42, 42});
}

std::optional<pc::Point> first_difference(std::span<const pc::Pixel> seen,
                                          std::span<const pc::Pixel> expected,
                                          std::optional<pc::Point> pointer) {
  // `expected` is read as far as `seen` goes, so it must be at least as long.
  if (!pointer && std::equal(seen.begin(), seen.end(), expected.begin())) {
    return std::nullopt;
  }
  for (int pixel = 0; pixel < std::ssize(seen); ++pixel) {
    const pc::Point at{pixel % 640, pixel / 640};
    // Without a pointer, {-1, -1} matches none of the arrow's cases below.
    const pc::Point in_arrow =
        pointer ? pc::Point{at.x - pointer->x, at.y - pointer->y} : pc::Point{-1, -1};
    bool right = seen[pixel] == expected[pixel];
    // The arrow's tip must be black and the point {2, 5} white, which proves that it was drawn.
    // Elsewhere in its 12 by 17 box, black, white or the expected colour will do.
    if (in_arrow == pc::Point{0, 0}) {
      right = seen[pixel] == 0;
    } else if (in_arrow == pc::Point{2, 5}) {
      right = seen[pixel] == 0xFFFFFF;
    } else if (in_arrow.x >= 0 && in_arrow.x < 12 && in_arrow.y >= 0 && in_arrow.y < 17) {
      right = right || seen[pixel] == 0 || seen[pixel] == 0xFFFFFF;
    }
    if (!right) {
      return at;
    }
  }
  return std::nullopt;
}
