// What the PC needs from the world outside. The desktop host and the tests' scripted host both
// define these functions, and the linker chooses.
#pragma once

#include <chrono>
#include <vector>

#include "platform/input.hpp"
#include "platform/monitor.hpp"

namespace host {

void open();
bool has_mouse();

// The PC calls these three, in this order, at the end of every frame. `moment` is its own time
// since it was switched on.
void wait_until(std::chrono::nanoseconds moment);
std::vector<pc::Input> take_input();
void show(const pc::Monitor& monitor);

}  // namespace host
