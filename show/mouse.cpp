/*
 * Copies one poll of the driver into the shared variables, so buttons and position belong
 * together.
 */
#include "show/mouse.hpp"

#include "platform/pc.hpp"

std::uint16_t mouse_buttons;
std::uint16_t mouse_x;
std::uint16_t mouse_y;

void read_mouse_state() {
  const pc::MouseState state = pc::read_mouse();
  mouse_buttons = state.buttons;
  mouse_x = state.x;
  mouse_y = state.y;
}
