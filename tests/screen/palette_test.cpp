/*
 * Checks the palette fades in the DAC itself: what a single step does to one colour, and which
 * registers a whole fade touches.
 */
#include "screen/palette.hpp"

#include <set>

#include "tests/support/fixtures.hpp"

namespace {

using Palette = StartedPc;
using Colour = std::array<int, 3>;

Colour dac(int dac_register) {
  pc::out(0x3C7, dac_register);
  // Braces evaluate left to right, so the three reads come in the order red, green, blue.
  return {pc::in(0x3C9), pc::in(0x3C9), pc::in(0x3C9)};
}

TEST_F(Palette, AStepMovesEachComponentOneUnitFromWhatTheDacHolds) {
  const struct {
    void (*step)();
    Colour from, to;
  } cases[] = {
      // Pixel value 6, whose targets are 13 25 25, 42 42 42 and black.
      {fade_step_to_photo_ramp, {63, 0, 25}, {62, 1, 25}},
      {fade_step_to_photo_ramp, {14, 24, 26}, {13, 25, 25}},
      {fade_step_to_low_grey, {0, 42, 63}, {1, 42, 62}},
      {fade_step_to_high_grey, {42, 42, 42}, {41, 41, 41}},
      {fade_step_to_black, {0, 1, 63}, {0, 0, 62}},
  };
  for (const auto& [step, from, to] : cases) {
    // Pixel value 6 is looked up in register 20, not 6.
    set_dac_color(20, from[0], from[1], from[2]);
    step();
    EXPECT_EQ(dac(20), to);
  }
}

TEST_F(Palette, AFadeTouchesOnlyTheSixteenRegisters) {
  const std::set<int> used = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int dac_register = 0; dac_register < 256; ++dac_register) {
    set_dac_color(dac_register, 63, 63, 63);
  }
  // No intensity is more than 63 from black, so one whole fade brings the sixteen to 0, and the
  // other 240 must stay at 63.
  fade<fade_step_to_black>(1);
  for (int dac_register = 0; dac_register < 256; ++dac_register) {
    const int intensity = used.contains(dac_register) ? 0 : 63;
    EXPECT_EQ(dac(dac_register), (Colour{intensity, intensity, intensity})) << dac_register;
  }
}

}  // namespace
