// SDL's keys and buttons in the PC's terms.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/input.hpp"

namespace desktop {

// Nothing for a key that a PC does not queue, such as Shift.
std::optional<pc::Keystroke> keystroke_of(const SDL_Keysym& key);

bool is_ctrl_c(const SDL_Keysym& key);

// If the focus goes while a button is down, SDL may miss the release. It then takes the next press
// for no news and drops it, and the visitor's first click on coming back would be lost.
class Buttons {
 public:
  void lose_focus();
  void gain_focus() { focused_ = true; }

  // Nothing for a fourth or fifth button.
  std::vector<pc::Input> inputs_for(Uint8 sdl_button, bool pressed);

 private:
  unsigned down_ = 0;
  unsigned down_when_focus_went_ = 0;
  bool focused_ = true;
};

}  // namespace desktop
