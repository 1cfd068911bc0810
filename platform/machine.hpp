// The devices of the PC, and the passing of time among them.
#pragma once

#include <optional>

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/monitor.hpp"
#include "platform/mouse_driver.hpp"
#include "platform/text_screen.hpp"
#include "platform/vga.hpp"

namespace pc {

struct Machine {
  // Lets time pass. Whenever a frame ends, the host gets the picture and we get the input.
  void spend(Ticks ticks);
  void finish_frame() { spend(clock.until_next_frame()); }

  Clock clock;
  Vga vga;
  std::optional<TextScreen> text_screen = TextScreen{};  // Absent in graphics mode.
  MouseDriver mouse;
  Keyboard keyboard;
  Monitor monitor{vga};
};

// The one behind pc.hpp, for those who want to look inside.
const Machine& inspect();

}  // namespace pc
