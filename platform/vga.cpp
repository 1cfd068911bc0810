/*
 * Models the planes, latches, registers and DAC of the display adapter, and turns them into a
 * picture. Port writes come in pairs: an index port chooses a register, and the data port then
 * fills it. Those registers steer later memory accesses, so they must be set before the bytes are
 * read or written. A read also loads the latches, from which a masked write takes the pixels it
 * must not change. Painting a frame only looks at this state, and the revision tells when a new
 * frame may differ.
 */
#include "platform/vga.hpp"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

constexpr Port sequencer_index_port = 0x3C4;
constexpr Port sequencer_data_port = 0x3C5;
constexpr Port dac_read_index_port = 0x3C7;
constexpr Port dac_write_index_port = 0x3C8;
constexpr Port dac_data_port = 0x3C9;
constexpr Port graphics_index_port = 0x3CE;
constexpr Port graphics_data_port = 0x3CF;

constexpr std::uint8_t map_mask_index = 2;
constexpr std::uint8_t read_map_index = 4;
constexpr std::uint8_t mode_index = 5;
constexpr std::uint8_t bit_mask_index = 8;

// What a read finds where no device answers.
constexpr std::uint8_t open_bus = 0xFF;

// The attribute controller as the BIOS loads it: the DAC register of each pixel value.
constexpr std::array<std::uint8_t, 16> attribute_palette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                            56, 57, 58, 59, 60, 61, 62, 63};

// Six bits to a component, red in the high byte: 0x2A1500 is red 42, green 21, blue 0.
constexpr std::array<std::uint32_t, 16> default_colours = {
    0x000000, 0x00002A, 0x002A00, 0x002A2A, 0x2A0000, 0x2A002A, 0x2A1500, 0x2A2A2A,
    0x151515, 0x15153F, 0x153F15, 0x153F3F, 0x3F1515, 0x3F153F, 0x3F3F15, 0x3F3F3F};

// The share of an access that falls within the display window.
struct Overlap {
  std::size_t skipped = 0;
  std::size_t plane_offset = 0;
  std::size_t count = 0;
};

// Clips an access to the window. Four bytes from 0x9FFFE give skipped 2, plane_offset 0 and count
// 2. The sum is taken in 64 bits, so an address near the top of its range cannot wrap round into
// the window.
Overlap within_window(Address address, std::size_t count) {
  constexpr std::uint64_t window_start = 0xA0000;
  constexpr std::uint64_t window_end = 0xB0000;
  const std::uint64_t start = std::max(std::uint64_t{address}, window_start);
  const std::uint64_t end = std::min(std::uint64_t{address} + count, window_end);
  if (start >= end) {
    return {};
  }
  return {.skipped = start - address, .plane_offset = start - window_start, .count = end - start};
}

// A plane's byte with each pixel's bit in a nibble of its own, the leftmost pixel lowest.
constexpr auto spread_to_nibbles = [] {
  // Bit 7, the leftmost pixel, goes to bit 0, and bit 0 goes to bit 28: 0x81 becomes 0x10000001.
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    for (int pixel = 0; pixel < 8; ++pixel) {
      table[byte] |= (byte >> (7 - pixel) & 1) << (4 * pixel);
    }
  }
  return table;
}();

}  // namespace

void Vga::reset() {
  planes_ = {};
  latches_ = {};
  registers_ = {};
  dac_ = {};
  for (std::size_t value = 0; value < attribute_palette.size(); ++value) {
    dac_.start_writing_at(attribute_palette[value]);
    for (const int shift : {16, 8, 0}) {
      dac_.write(static_cast<std::uint8_t>(default_colours[value] >> shift));
    }
  }
  // The count goes on from its old value, so a reset also shows as a change.
  ++revision_;
}

std::uint8_t Vga::in(Port port) {
  return port == dac_data_port ? dac_.read() : open_bus;
}

void Vga::out(Port port, std::uint8_t value) {
  switch (port) {
    case sequencer_index_port:
      registers_.sequencer_index = value;
      break;
    case sequencer_data_port:
      if (registers_.sequencer_index == map_mask_index) {
        registers_.map_mask = value & 0x0F;
      }
      break;
    case graphics_index_port:
      registers_.graphics_index = value;
      break;
    case graphics_data_port:
      set_graphics_register(value);
      break;
    case dac_read_index_port:
      dac_.start_reading_at(value);
      break;
    case dac_write_index_port:
      dac_.start_writing_at(value);
      break;
    case dac_data_port:
      dac_.write(value);
      ++revision_;
      break;
    default:
      break;
  }
}

void Vga::set_graphics_register(std::uint8_t value) {
  switch (registers_.graphics_index) {
    case read_map_index:
      registers_.read_map = value & 3;
      break;
    case mode_index:
      registers_.write_mode = value & 3;
      break;
    case bit_mask_index:
      registers_.bit_mask = value;
      break;
    default:
      break;
  }
}

void Vga::read(Address source, std::span<std::uint8_t> bytes) {
  std::ranges::fill(bytes, open_bus);
  const auto [skipped, offset, count] = within_window(source, bytes.size());
  // Without a byte in the window the latches keep their contents, and the index of the last byte
  // below would be out of range.
  if (count == 0) {
    return;
  }
  std::copy_n(&planes_[registers_.read_map][offset], count, &bytes[skipped]);
  // The latches take all four planes, whatever the read map says. Each byte read would replace
  // them, so after a run only its last byte matters.
  for (std::size_t plane = 0; plane < plane_count; ++plane) {
    latches_[plane] = planes_[plane][offset + count - 1];
  }
}

void Vga::write(Address destination, std::span<const std::uint8_t> bytes) {
  const auto [skipped, offset, count] = within_window(destination, bytes.size());
  for (std::size_t plane = 0; plane < plane_count; ++plane) {
    if ((registers_.map_mask >> plane & 1) != 0) {
      write_plane(plane, offset, bytes.subspan(skipped, count));
    }
  }
  ++revision_;
}

// In write mode 2 bit `plane` of the byte is stretched over all eight pixels: colour 5 gives 0xFF
// in planes 0 and 2, and 0 in planes 1 and 3. Pixels outside the bit mask come from the latches,
// which are the same for every byte of the run.
void Vga::write_plane(std::size_t plane, std::size_t offset, std::span<const std::uint8_t> bytes) {
  std::uint8_t* const destination = &planes_[plane][offset];
  const bool byte_is_a_colour = registers_.write_mode == 2;
  const std::uint8_t mask = registers_.bit_mask;
  // With a full mask the latches have no part in the result, so a plain copy does.
  if (!byte_is_a_colour && mask == 0xFF) {
    std::copy_n(bytes.data(), bytes.size(), destination);
    return;
  }
  std::ranges::transform(bytes, destination, [&](std::uint8_t byte) {
    const int bits = byte_is_a_colour ? (byte >> plane & 1) * 0xFF : byte;
    return static_cast<std::uint8_t>((bits & mask) | (latches_[plane] & ~mask));
  });
}

// Eight pixels at a time: the four planes' bytes become eight nibbles, and each two nibbles become
// two pixels with one look-up.
void Vga::scan_out(Frame& frame) const {
  using PixelPair = std::array<Pixel, 2>;
  std::array<Pixel, 16> colours{};
  std::ranges::transform(attribute_palette, colours.begin(),
                         [this](std::uint8_t dac_register) { return dac_.colour(dac_register); });
  std::array<PixelPair, 256> pairs{};
  for (std::size_t nibbles = 0; nibbles < pairs.size(); ++nibbles) {
    // The low nibble is the left pixel of the two, as in `spread_to_nibbles`.
    pairs[nibbles] = {colours[nibbles % 16], colours[nibbles / 16]};
  }

  for (std::size_t offset = 0; offset < frame.size() / 8; ++offset) {
    std::uint32_t values = 0;
    for (std::size_t plane = 0; plane < plane_count; ++plane) {
      // Shifted by its number, each plane fills its own bit of every nibble, so a nibble ends up
      // as the pixel's value from 0 to 15.
      values |= spread_to_nibbles[planes_[plane][offset]] << plane;
    }
    for (std::size_t x = 0; x < 8; x += 2) {
      std::memcpy(&frame[8 * offset + x], &pairs[values >> (4 * x) & 0xFF], sizeof(PixelPair));
    }
  }
}

}  // namespace pc
