/*
 * Tests the drawing routines against a Canvas of the visible 640 by 480 pixels and against the
 * spy's log of port writes. Several tests first leave registers in an awkward state, since a
 * routine has to set up what it needs itself. Display memory runs on past the 38,400 visible bytes
 * of a plane, so bytes below the picture are checked too.
 */
#include "screen/screen.hpp"

#include "tests/support/fixtures.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"

namespace {

using Screen = StartedPc;

std::uint8_t byte_at(pc::Address address) {
  std::uint8_t byte = 0;
  pc::read_display(address, {&byte, 1});
  return byte;
}

TEST_F(Screen, ABlitReplacesItsLinesPlaneByPlaneWhateverTheRegistersHeld) {
  blit_picture(0xA0000, map_picture, 480);
  pc::out_word(0x3CE, 0x0205);
  pc::out_word(0x3CE, 0x1008);
  // The log must show write mode 0 and the full bit mask restored before the planes are written
  // one by one.
  EXPECT_EQ(spy::calls_of([] { blit_strip(0xA0000 + 80 * 60, tagline_strips[0]); }),
            "3CE:0005 3CE:FF08 3C4:0102 3C4:0202 3C4:0402 3C4:0802");
  EXPECT_TRUE(display_memory() == Canvas(map_picture).picture(tagline_strips[0], 60));
}

TEST_F(Screen, AClearedBandRunsOnIntoTheNextLine) {
  struct Bytes {
    int first_line, last_line, first_byte, last_byte;
  };
  const struct {
    std::uint32_t x_byte, first_line, length, end_line;
    std::vector<Bytes> cleared;
  } cases[] = {
      {0, 60, 52, 100, {{60, 99, 0, 51}}},
      {52, 60, 80, 100, {{60, 99, 52, 79}, {61, 100, 0, 51}}},
      {0, 479, 80, 480, {{479, 479, 0, 79}}},
      {0, 100, 80, 100, {}},
      {0, 100, 80, 60, {}},
  };
  for (const auto& [x_byte, first_line, length, end_line, cleared] : cases) {
    blit_picture(0xA0000, map_picture, 480);
    clear_band(x_byte, first_line, length, end_line);
    Canvas expected(map_picture);
    for (const Bytes& bytes : cleared) {
      for (int y = bytes.first_line; y <= bytes.last_line; ++y) {
        // last_byte is inclusive and a byte is 8 pixels, hence the 8 added to the end.
        std::fill(&expected.at(8 * bytes.first_byte, y), &expected.at(8 * bytes.last_byte, y) + 8,
                  0);
      }
    }
    EXPECT_TRUE(display_memory() == expected) << x_byte << ", " << first_line << ", " << end_line;
  }
}

TEST_F(Screen, ClearingTheScreenSparesWhatLiesBelowIt) {
  pc::fill_display(0xA0000, 0xFF, 0x10000);
  // Only plane 3 is open to writes here, so clear_screen has to open the others.
  pc::out_word(0x3C4, 0x0802);
  clear_screen();
  EXPECT_TRUE(display_memory() == Canvas());
  EXPECT_EQ(byte_at(0xA0000 + 38'400), 0xFF);
}

TEST_F(Screen, APixelIsPutWithoutDisturbingItsNeighbours) {
  blit_picture(0xA0000, map_picture, 480);
  pc::out_word(0x3CE, 0x0205);
  pc::out_word(0x3C4, 0x0F02);
  Canvas expected(map_picture);
  for (const auto& [x, y] : {pc::Point{9, 0}, {0, 200}, {324, 240}, {639, 479}}) {
    // Flipping all four bits makes every plane change at this pixel.
    expected.at(x, y) ^= 15;
    put_pixel(x, y, expected.at(x, y));
  }
  EXPECT_TRUE(display_memory() == expected);
}

TEST_F(Screen, ASavedScreenComesBackFromTheOneBlock) {
  save_screen();
  const SavedScreen* const block = screen_save_buffer.get();
  // The two bytes lie either side of the block's limit of 60,000 bytes a plane: the first comes
  // back, the second does not.
  pc::fill_display(0xA0000 + 59'999, 0x5A, 2);
  blit_picture(0xA0000, map_picture, 480);
  EXPECT_EQ(spy::calls_of(save_screen), "3CE:0005 3CE:0304 3CE:0204 3CE:0104 3CE:0004");
  EXPECT_EQ(screen_save_buffer.get(), block);
  // The block starts with the plane that a picture keeps last.
  EXPECT_TRUE(std::ranges::equal(std::span(block->front()).first(38'400),
                                 std::span(map_picture).last(38'400)));

  pc::set_video_mode(pc::VideoMode::graphics);
  EXPECT_EQ(spy::calls_of(restore_screen), "3CE:0005 3CE:FF08 3C4:0802 3C4:0402 3C4:0202 3C4:0102");
  EXPECT_TRUE(display_memory() == Canvas(map_picture));
  EXPECT_EQ(byte_at(0xA0000 + 59'999), 0x5A);
  EXPECT_EQ(byte_at(0xA0000 + 60'000), 0);
}

TEST_F(Screen, WithoutABlockSavingAndRestoringDoNothing) {
  screen_save_buffer.reset();
  spy::record.refuse_memory = true;
  EXPECT_EQ(spy::calls_of(save_screen), "");
  EXPECT_EQ(spy::calls_of(restore_screen), "");
  spy::record.refuse_memory = false;
}

TEST_F(Screen, AFrameWaitEndsWithTheRetraceUnderWayOrElseTheNext) {
  next_frame();  // Which leaves us in a retrace.
  pc::fill_display(0xA0000, 0, 1);
  // The first wait ends with the retrace already under way, so the count stays at 1; the others
  // each run on to the next one.
  for (const int frames : {1, 2, 3}) {
    wait_vertical_retrace();
    EXPECT_EQ(scripted::frames_shown(), frames);
  }
  clear_screen();
  wait_vertical_retrace();
  EXPECT_EQ(scripted::frames_shown(), 4);
}

}  // namespace
