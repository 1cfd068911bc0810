// The PC, as a program sees it: ports, display memory, the video BIOS, the mouse driver, the
// keyboard, the clock and the console. docs/pc-layer.md tells how it keeps time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pc {

// Starts the host and puts every device in its first state. Comes before any other call.
void power_on();

using Port = std::uint16_t;

std::uint8_t in(Port port);
void out(Port port, std::uint8_t value);
// The low byte goes to `port` and the high byte to the port after it.
void out_word(Port port, std::uint16_t word);

// A linear address. Outside the display window writes are lost and reads give 0xFF.
using Address = std::uint32_t;

void read_display(Address source, std::span<std::uint8_t> bytes);
void write_display(Address destination, std::span<const std::uint8_t> bytes);
void fill_display(Address destination, std::uint8_t value, std::size_t count);

// Interrupt 10h, function 0.
enum class VideoMode : std::uint8_t { text = 0x03, graphics = 0x12 };
void set_video_mode(VideoMode mode);

// Interrupt 33h, functions 0 to 3.
struct MouseState {
  std::uint16_t buttons;  // 1 left, 2 right, 4 middle
  std::uint16_t x;
  std::uint16_t y;
};
constexpr std::uint16_t mouse_driver_installed = 0xFFFF;

[[nodiscard]] std::uint16_t reset_mouse();
void show_pointer();
void hide_pointer();
MouseState read_mouse();

// Leaves the key queued.
bool key_waiting();
// Waits for a key. One without a character arrives as 0, and at the next call as its scan code.
std::uint8_t read_key();

void pause(int seconds);

// To standard output, "\n" as CR LF. False if the text could not be written.
[[nodiscard]] bool print(std::string_view text);

}  // namespace pc
