/*
 * Moves the 16 colours of the DAC towards a target, one unit a step. Each step reads the DAC into
 * the working palette, changes it there and writes it back, so no progress is kept between steps
 * and a fade can change its target midway. The steps without arguments exist for `fade`, which
 * takes such a function as its template argument.
 */
#include "screen/palette.hpp"

#include "content/content.hpp"
#include "platform/pc.hpp"

std::array<std::uint8_t, std::tuple_size_v<PaletteTarget>> working_palette;
PaletteTarget photo_ramp_palette;

namespace {

constexpr pc::Port dac_read_index_port = 0x3C7;
constexpr pc::Port dac_write_index_port = 0x3C8;
constexpr pc::Port dac_data_port = 0x3C9;

}  // namespace

// Has to run before the first fade to the photo ramp; until then that target is all zeros, which
// is black.
void build_photo_ramp_palette() {
  photo_ramp_palette = photo_ramp();
}

void set_dac_color(std::uint8_t dac_register, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue) {
  pc::out(dac_write_index_port, dac_register);
  pc::out(dac_data_port, red);
  pc::out(dac_data_port, green);
  pc::out(dac_data_port, blue);
}

// The 16 registers are not consecutive, so each colour names its own.
void read_palette() {
  // Three reads after one index give red, green and blue, so colour 2 fills elements 6 to 8.
  for (std::size_t colour = 0; colour < colour_count; ++colour) {
    pc::out(dac_read_index_port, colour_dac_map[colour]);
    for (std::size_t component = 0; component < 3; ++component) {
      working_palette[3 * colour + component] = pc::in(dac_data_port);
    }
  }
}

void write_palette() {
  for (std::size_t colour = 0; colour < colour_count; ++colour) {
    set_dac_color(colour_dac_map[colour], working_palette[3 * colour],
                  working_palette[3 * colour + 1], working_palette[3 * colour + 2]);
  }
}

void fade_step_toward(const PaletteTarget& target) {
  read_palette();
  // A component that has arrived stays put: from 10 towards 12 it goes 11, 12, 12. Extra steps do
  // no harm.
  for (std::size_t i = 0; i < working_palette.size(); ++i) {
    if (working_palette[i] > target[i]) {
      --working_palette[i];
    } else if (working_palette[i] < target[i]) {
      ++working_palette[i];
    }
  }
  write_palette();
}

void fade_step_to_black() {
  fade_step_toward(PaletteTarget{});
}

void fade_step_to_low_grey() {
  fade_step_toward(low_grey_palette);
}

void fade_step_to_high_grey() {
  fade_step_toward(high_grey_palette);
}

void fade_step_to_photo_ramp() {
  fade_step_toward(photo_ramp_palette);
}

void fade_step_to_map_palette() {
  fade_step_toward(map_palette);
}

void fade_step_to_about_palette() {
  fade_step_toward(about_palette);
}

void fade_step_to_reader_palette() {
  fade_step_toward(reader_palette);
}
