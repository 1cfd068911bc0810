// The mouse as of the latest poll, whoever made it.
#pragma once

#include <cstdint>

// Not 0 while any button is down; the show does not tell them apart.
extern std::uint16_t mouse_buttons;
extern std::uint16_t mouse_x;
extern std::uint16_t mouse_y;

void read_mouse_state();
