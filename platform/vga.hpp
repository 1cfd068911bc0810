// A VGA in mode 12h: four planes of 64 KB behind the window at 0xA0000, the map mask, read map
// select, write modes 0 and 2, the bit mask, the latches and the DAC.
//
// Left out, because nothing changes them after the mode set: set/reset, rotation and the logical
// operations, write modes 1 and 3, read mode 1, the CRT controller, and writes to the attribute
// controller. The retrace bit is the clock's.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/dac.hpp"
#include "platform/frame.hpp"
#include "platform/pc.hpp"

namespace pc {

class Vga {
 public:
  struct Registers {
    std::uint8_t sequencer_index = 0;
    std::uint8_t map_mask = 0x0F;
    std::uint8_t graphics_index = 0;
    std::uint8_t read_map = 0;
    std::uint8_t write_mode = 0;
    std::uint8_t bit_mask = 0xFF;
  };

  // What the BIOS does for mode 12h: empty planes, default registers, default colours.
  void reset();

  std::uint8_t in(Port port);
  void out(Port port, std::uint8_t value);

  void read(Address source, std::span<std::uint8_t> bytes);
  void write(Address destination, std::span<const std::uint8_t> bytes);

  void scan_out(Frame& frame) const;

  const Registers& registers() const { return registers_; }
  // Rises whenever the picture may have changed.
  std::uint64_t revision() const { return revision_; }

 private:
  static constexpr std::size_t plane_count = 4;
  using Plane = std::array<std::uint8_t, 0x10000>;

  void set_graphics_register(std::uint8_t value);
  void write_plane(std::size_t plane, std::size_t offset, std::span<const std::uint8_t> bytes);

  std::array<Plane, plane_count> planes_{};
  std::array<std::uint8_t, plane_count> latches_{};
  Registers registers_;
  Dac dac_;
  std::uint64_t revision_ = 0;
};

}  // namespace pc
