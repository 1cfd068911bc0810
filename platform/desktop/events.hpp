// SDL's keys and buttons in the PC's terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input.hpp"

namespace desktop {

// Nothing for a key that a PC does not queue, such as Shift.
std::optional<pc::Keystroke> keystroke_of(const SDL_Keysym& key);

// Nothing for a fourth or fifth button.
std::optional<pc::MouseButton> mouse_button_of(Uint8 button);

bool is_ctrl_c(const SDL_Keysym& key);

}  // namespace desktop
