// A program for the desktop host that answers at once, with no intro to sit through: the screen is
// red while a mouse button is down, and otherwise blue.
#include "platform/pc.hpp"

int main() {
  constexpr pc::Port dac_write_index = 0x3C8;
  constexpr pc::Port dac_data = 0x3C9;

  pc::power_on();
  pc::set_video_mode(pc::VideoMode::graphics);
  while (true) {
    const bool down = pc::read_mouse().buttons != 0;
    pc::out(dac_write_index, 0);
    pc::out(dac_data, down ? 63 : 0);
    pc::out(dac_data, 0);
    pc::out(dac_data, down ? 0 : 63);
  }
}
