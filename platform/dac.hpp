// The VGA's colour table: 256 registers of 6-bit red, green and blue, with one index for writing
// and one for reading. The pixel mask is left out.
#pragma once

#include <array>
#include <cstdint>

#include "platform/frame.hpp"

namespace pc {

class Dac {
 public:
  void start_writing_at(std::uint8_t dac_register);
  void start_reading_at(std::uint8_t dac_register);

  // Red, green, blue, and on to the next register.
  void write(std::uint8_t intensity);
  std::uint8_t read();

  Pixel colour(std::uint8_t dac_register) const;

 private:
  static constexpr std::size_t components = 3;

  std::array<std::uint8_t, 256 * components> intensities_{};
  std::size_t write_position_ = 0;
  std::size_t read_position_ = 0;
};

}  // namespace pc
