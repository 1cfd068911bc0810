/*
 * Drives the emulated VGA through its ports and its 64 KB window at 0xA0000, and checks the
 * planes, the latches and the DAC. A word written to 0x3C4 or 0x3CE carries a register's index in
 * its low byte and the value in its high byte. Reads follow the read map and writes the map mask,
 * so the order of port and memory accesses matters.
 */
#include <array>
#include <vector>

#include "platform/pc.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/same_screen.hpp"

namespace {

using Vga = StartedPc;
using Bytes = std::vector<std::uint8_t>;

Bytes read(pc::Address address, std::size_t count) {
  Bytes bytes(count);
  pc::read_display(address, bytes);
  return bytes;
}

// Reads one address through each read map, plane 0 first, and leaves plane 3 selected for whatever
// reads next.
Bytes planes_at(pc::Address address) {
  Bytes planes;
  for (const std::uint16_t read_map : {0x0004, 0x0104, 0x0204, 0x0304}) {
    pc::out_word(0x3CE, read_map);
    planes.push_back(read(address, 1)[0]);
  }
  return planes;
}

TEST_F(Vga, ModeSetClearsThePlanesAndLoadsTheDefaultColours) {
  pc::fill_display(0xA0000, 0xFF, 0x10000);
  pc::out(0x3C8, 0);
  pc::out(0x3C9, 63);
  pc::set_video_mode(pc::VideoMode::graphics);
  EXPECT_EQ(planes_at(0xAFFFF), Bytes(4, 0));

  // Values 0 to 15 in the first 16 pixels.
  const std::array<Bytes, 4> planes = {{{0x55, 0x55}, {0x33, 0x33}, {0x0F, 0x0F}, {0x00, 0xFF}}};
  for (int plane = 0; plane < 4; ++plane) {
    // Gives one plane at a time its bit of each pixel value: pixel 5 is set in planes 0 and 2, and
    // 1 + 4 = 5.
    pc::out_word(0x3C4, 0x0100 << plane | 2);
    pc::write_display(0xA0000, planes[plane]);
  }
  Pixels expected = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                     0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                     0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  expected.resize(std::tuple_size_v<pc::Frame>);
  EXPECT_TRUE(same_screen(next_frame(), expected));
}

TEST_F(Vga, AWriteGoesThroughTheMapMaskTheModeAndTheBitMask) {
  const struct {
    std::uint16_t map_mask, mode, bit_mask;
    std::uint8_t written;
    Bytes planes;
  } cases[] = {
      // Over 0x11 in every plane, with 0xCC in the latches.
      {0x0502, 0x0005, 0xFF08, 0xA5, {0xA5, 0x11, 0xA5, 0x11}},
      {0x0002, 0x0005, 0xFF08, 0xA5, {0x11, 0x11, 0x11, 0x11}},
      {0x0302, 0x0005, 0xF008, 0xA5, {0xAC, 0xAC, 0x11, 0x11}},
      {0x0F02, 0x0205, 0xFF08, 0xF6, {0x00, 0xFF, 0xFF, 0x00}},
      {0x0702, 0x0205, 0x0F08, 0x09, {0xCF, 0xC0, 0xC0, 0x11}},
  };
  for (const auto& [map_mask, mode, bit_mask, written, planes] : cases) {
    pc::set_video_mode(pc::VideoMode::graphics);
    pc::write_display(0xA0000, Bytes{0x11, 0xCC});
    // The result is unused; the read leaves its last byte, 0xCC, in the latches.
    read(0xA0000, 2);
    pc::out_word(0x3C4, map_mask);
    pc::out_word(0x3CE, mode);
    pc::out_word(0x3CE, bit_mask);
    // In the third case the upper half comes from 0xA5 and the lower from the latches: 0xA0 | 0x0C
    // = 0xAC. In mode 2 the low four bits written pick planes instead, so 0xF6 fills planes 1 and
    // 2.
    pc::fill_display(0xA0000, written, 1);
    EXPECT_EQ(planes_at(0xA0000), planes);
  }
}

TEST_F(Vga, NothingOutsideTheWindowIsWrittenOrRead) {
  pc::out_word(0x3C4, 0x0202);
  pc::write_display(0x9FFFE, Bytes{1, 2, 3, 4});
  pc::write_display(0xAFFFE, Bytes{5, 6, 7, 8});
  for (const pc::Address far_away : {0U, 0xB0000U, 0xFFFFFFFFU}) {
    pc::fill_display(far_away, 9, 4);
    EXPECT_EQ(read(far_away, 4), Bytes(4, 0xFF));
  }
  EXPECT_EQ(planes_at(0xA0000), (Bytes{0, 3, 0, 0}));
  EXPECT_EQ(planes_at(0xAFFFF), (Bytes{0, 6, 0, 0}));
  // planes_at left plane 3 selected, but the bytes went to plane 1.
  pc::out_word(0x3CE, 0x0104);
  EXPECT_EQ(read(0x9FFFE, 4), (Bytes{0xFF, 0xFF, 3, 4}));
  EXPECT_EQ(read(0xAFFFE, 4), (Bytes{5, 6, 0xFF, 0xFF}));
}

TEST_F(Vga, TheDacKeepsSixBitsAndStepsThroughItsRegistersWithTwoIndexes) {
  pc::out(0x3C8, 255);
  pc::out(0x3C7, 255);
  Bytes read_back;
  // Writes and reads alternate, yet each side steps from register 255 on to 0 by itself. Register
  // 0 ends as 63, 0, 21, which shows as 0xFF0055.
  for (const std::uint8_t intensity : {1, 2, 3, 0xFF, 0x40, 21}) {
    pc::out(0x3C9, intensity);
    read_back.push_back(pc::in(0x3C9));
  }
  EXPECT_EQ(read_back, (Bytes{1, 2, 3, 63, 0, 21}));
  EXPECT_EQ(next_frame()[0], 0xFF0055);
}

}  // namespace
