/*
 * Keeps the registers as one flat run of intensities, three to a register; writing and reading
 * each step through it with an index of their own, and looking up a colour moves neither.
 */
#include "platform/dac.hpp"

namespace pc {
namespace {

constexpr std::uint8_t full_intensity = 63;

}  // namespace

void Dac::start_writing_at(std::uint8_t dac_register) {
  write_position_ = dac_register * components;
}

void Dac::start_reading_at(std::uint8_t dac_register) {
  read_position_ = dac_register * components;
}

void Dac::write(std::uint8_t intensity) {
  intensities_[write_position_] = intensity & full_intensity;
  // After the blue of register 255, at 767, comes the red of register 0.
  write_position_ = (write_position_ + 1) % intensities_.size();
}

std::uint8_t Dac::read() {
  const std::uint8_t intensity = intensities_[read_position_];
  read_position_ = (read_position_ + 1) % intensities_.size();
  return intensity;
}

Pixel Dac::colour(std::uint8_t dac_register) const {
  Pixel pixel = 0;
  for (std::size_t component = 0; component < components; ++component) {
    const Pixel intensity = intensities_[dac_register * components + component];
    // Rounds to the nearest 8-bit level: 63 gives 255, and 32 gives (8160 + 31) / 63 = 130.
    pixel = pixel << 8 | (intensity * 255 + full_intensity / 2) / full_intensity;
  }
  return pixel;
}

}  // namespace pc
