// The 16 colours and their fades. Nothing else talks to the DAC.
#pragma once

#include <array>
#include <cstdint>

#include "content/formats.hpp"
#include "screen/screen.hpp"

// The colours as last read or written, in the order of a PaletteTarget.
extern std::array<std::uint8_t, std::tuple_size_v<PaletteTarget>> working_palette;

extern PaletteTarget photo_ramp_palette;
void build_photo_ramp_palette();

// The register of a pixel value is in `colour_dac_map`.
void set_dac_color(std::uint8_t dac_register, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue);

void read_palette();
void write_palette();

// A step moves each component one unit, from whatever the DAC holds. It does not wait.
void fade_step_toward(const PaletteTarget& target);
void fade_step_to_black();
void fade_step_to_low_grey();
void fade_step_to_high_grey();
void fade_step_to_photo_ramp();
void fade_step_to_map_palette();
void fade_step_to_about_palette();
void fade_step_to_reader_palette();

// A whole fade: enough steps to reach any target from any start.
template <void (&fade_step)()>
void fade(int frames_per_step) {
  for (int step = 0; step < full_intensity; ++step) {
    for (int frame = 0; frame < frames_per_step; ++frame) {
      wait_vertical_retrace();
    }
    fade_step();
  }
}
