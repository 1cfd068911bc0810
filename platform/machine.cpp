/*
 * Moves the clock on and stops at every frame boundary to meet the host, which waits, gives its
 * input to the mouse and keyboard, and is then shown the new signal.
 */
#include "platform/machine.hpp"

#include "platform/host.hpp"

namespace pc {
namespace {

constexpr int frames_per_cursor_phase = 16;

void meet_host(Machine& machine) {
  host::wait_until(machine.clock.start_of_frame());

  const std::vector<Input> inputs = host::take_input();
  // Needed even when there is no input, since it ends the presses of the frame before.
  machine.mouse.follow(inputs);
  machine.keyboard.follow(inputs);

  // Lit for frames 0 to 15, dark for 16 to 31, and so on.
  const bool cursor_phase = machine.clock.frame() / frames_per_cursor_phase % 2 == 0;
  machine.monitor.receive({.vga_revision = machine.vga.revision(),
                           .text = machine.text_screen,
                           .cursor_lit = machine.text_screen && cursor_phase,
                           .pointer = machine.mouse.pointer()});
  host::show(machine.monitor);
}

}  // namespace

void Machine::spend(Ticks ticks) {
  while (ticks >= clock.until_next_frame()) {
    // Must come before the clock advances, because at the boundary until_next_frame is a whole
    // frame again.
    ticks -= clock.until_next_frame();
    clock.advance(clock.until_next_frame());
    meet_host(*this);
  }
  clock.advance(ticks);
}

}  // namespace pc
