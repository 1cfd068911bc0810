/*
 * Compares display memory with a Canvas drawn to match, so stray pixels beside the text or in
 * other planes fail a test too.
 */
#include "text/text.hpp"

#include "screen/screen.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/spy.hpp"

namespace {

using Text = StartedPc;

TEST_F(Text, EveryCodeDrawsItsOwnGlyphOrABlank) {
  Canvas expected;
  for (int line = 0; line < 4; ++line) {
    TextLine codes{};
    for (int column = 0; column < 78; ++column) {
      // Four lines hold 312 codes, so all 256 appear; code 256, on the last line, wraps round to
      // 0.
      codes[column] = static_cast<char>(78 * line + column);
    }
    draw_text_line(0, 13 * line, 1, codes);
    expected.text({0, 13 * line}, {codes.data(), 78}, 1);
  }
  EXPECT_TRUE(display_memory() == expected);
}

TEST_F(Text, ALineReplacesItsBlockInTheChosenPlanesOnly) {
  const TextLine& line = text_pages[0].back();
  for (const auto& [x_byte, y, planes] : {std::array{0, 113, 6}, {2, 468, 2}, {1, 0, 9}}) {
    blit_picture(0xA0000, map_picture, 480);
    draw_text_line(x_byte, y, planes, line);
    Canvas expected(map_picture);
    for (int pixel = 0; pixel < 624 * 12; ++pixel) {
      // A line is 78 * 8 = 624 pixels wide. This empties its block in the chosen planes before the
      // glyphs go in.
      expected.at(8 * x_byte + pixel % 624, y + pixel / 624) &= ~planes;
    }
    EXPECT_TRUE(display_memory() == expected.text({8 * x_byte, y}, line.data(), planes)) << y;
  }
  EXPECT_EQ(spy::calls_of([&] { draw_text_line(0, 0, 6, line); }), "3C4:0602 3C4:0F02");
}

}  // namespace
