// The VGA registers that drawing depends on. Nobody saves or restores them: whoever draws next sets
// what it needs.
#pragma once

#include <cstdint>

#include "platform/pc.hpp"

constexpr pc::Port sequencer_port = 0x3C4;
constexpr pc::Port graphics_controller_port = 0x3CE;

// Bit k stands for plane k.
using PlaneMask = std::uint8_t;
constexpr PlaneMask all_planes = 0x0F;

constexpr PlaneMask only_plane(int plane) {
  return static_cast<PlaneMask>(1 << plane);
}

constexpr std::uint8_t all_pixels = 0xFF;

inline void write_register(pc::Port port, std::uint8_t index, int value) {
  pc::out_word(port, static_cast<std::uint16_t>(value << 8 | index));
}

// The map mask: the planes that a write reaches.
inline void select_planes(PlaneMask planes) {
  write_register(sequencer_port, 2, planes);
}

// Read map select: the plane that a read comes from.
inline void select_read_plane(int plane) {
  write_register(graphics_controller_port, 4, plane);
}

// Write mode 0 and read mode 0: bytes go to and from the planes as they are.
inline void select_plain_mode() {
  write_register(graphics_controller_port, 5, 0);
}

// The bit mask: the pixels of a byte that a write changes.
inline void select_pixels(std::uint8_t pixels) {
  write_register(graphics_controller_port, 8, pixels);
}
