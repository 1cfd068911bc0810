#include "platform/pc.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.hpp"
#include "platform/machine.hpp"
#include "platform/standard_output.hpp"

namespace pc {
namespace {

constexpr Port input_status_port = 0x3DA;
constexpr std::uint8_t retrace_bit = 0x08;

std::unique_ptr<Machine> machine;

// When the program last asked each question. If it asks again before the answer can have changed,
// it is in a busy loop, and we let the time pass that the loop would have burnt.
struct LastPolls {
  std::optional<Ticks> retrace_tick;
  std::optional<std::int64_t> mouse_frame;
  std::optional<std::int64_t> keyboard_frame;
} last_polls;

std::uint8_t read_input_status() {
  const Clock& clock = machine->clock;
  if (last_polls.retrace_tick == clock.now()) {
    machine->spend(clock.until_retrace_changes());
  }
  last_polls.retrace_tick = clock.now();
  return clock.in_retrace() ? retrace_bit : 0;
}

// Input arrives once a frame.
void await_fresh_input(std::optional<std::int64_t>& last_polled_frame) {
  if (last_polled_frame == machine->clock.frame()) {
    machine->finish_frame();
  }
  last_polled_frame = machine->clock.frame();
}

}  // namespace

void power_on() {
  guard_standard_streams();
  host::open();
  machine = std::make_unique<Machine>();
  last_polls = {};
}

const Machine& inspect() {
  return *machine;
}

std::uint8_t in(Port port) {
  return port == input_status_port ? read_input_status() : machine->vga.in(port);
}

void out(Port port, std::uint8_t value) {
  machine->vga.out(port, value);
}

void out_word(Port port, std::uint16_t word) {
  out(port, word & 0xFF);
  out(port + 1, word >> 8);
}

void read_display(Address source, std::span<std::uint8_t> bytes) {
  machine->vga.read(source, bytes);
  machine->spend(std::ssize(bytes));
}

// The bytes land at once and are paid for afterwards, so no frame shows half of them.
void write_display(Address destination, std::span<const std::uint8_t> bytes) {
  machine->vga.write(destination, bytes);
  machine->spend(std::ssize(bytes));
}

void fill_display(Address destination, std::uint8_t value, std::size_t count) {
  write_display(destination, std::vector(count, value));
}

void set_video_mode(VideoMode mode) {
  machine->vga.reset();
  if (mode == VideoMode::text) {
    machine->text_screen.emplace();
    machine->mouse.reset();
  } else {
    machine->text_screen.reset();
  }
}

std::uint16_t reset_mouse() {
  machine->mouse.reset();
  return host::has_mouse() ? mouse_driver_installed : 0;
}

void show_pointer() {
  machine->mouse.show();
}

void hide_pointer() {
  machine->mouse.hide();
}

MouseState read_mouse() {
  await_fresh_input(last_polls.mouse_frame);
  return machine->mouse.state();
}

bool key_waiting() {
  if (!machine->keyboard.has_code()) {
    await_fresh_input(last_polls.keyboard_frame);
  }
  return machine->keyboard.has_code();
}

std::uint8_t read_key() {
  while (!machine->keyboard.has_code()) {
    machine->finish_frame();
  }
  last_polls = {};  // A loop that works through the queue is not idle.
  return machine->keyboard.take_code();
}

void pause(int seconds) {
  machine->spend(ticks_per_frame * frames_per_second * seconds);
}

bool print(std::string_view text) {
  std::string bytes;
  for (const char character : text) {
    if (character == '\n') {
      bytes += '\r';
    }
    bytes += character;
  }
  if (machine->text_screen && !output_is_redirected()) {
    machine->text_screen->write(bytes);
  }
  return write_output(bytes);
}

}  // namespace pc
