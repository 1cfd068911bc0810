/*
 * Plays a frame's input in order into a position and a set of held buttons. What state reports
 * also includes buttons pressed during that frame, and the pointer shows only while the count of
 * hides is zero.
 */
#include "platform/mouse_driver.hpp"

#include <algorithm>

namespace pc {

void MouseDriver::follow(std::span<const Input> inputs) {
  pressed_this_frame_ = 0;
  for (const Input& input : inputs) {
    if (const auto* move = std::get_if<PointerMoved>(&input)) {
      position_ = {std::clamp(move->to.x, 0, frame_width - 1),
                   std::clamp(move->to.y, 0, frame_height - 1)};
    } else if (const auto* press = std::get_if<ButtonPressed>(&input)) {
      held_ |= static_cast<std::uint8_t>(press->button);
      pressed_this_frame_ |= static_cast<std::uint8_t>(press->button);
      // Uses the position as moved so far, so a move must come before its press in the input; with
      // several presses the last one sets the place.
      pressed_at_ = position_;
    } else if (const auto* release = std::get_if<ButtonReleased>(&input)) {
      held_ &= ~static_cast<std::uint8_t>(release->button);
    } else if (std::holds_alternative<FocusLost>(input)) {
      held_ = 0;  // The release will go to another window.
    }
  }
}

void MouseDriver::show() {
  // Stops at 0, so extra calls do not add up and a single hide still hides the pointer.
  hides_ = std::max(hides_ - 1, 0);
}

MouseState MouseDriver::state() const {
  // If a press at (100, 50), a move to (300, 50) and the release share a frame, this gives the
  // button down at (100, 50), and in the next frame no button at (300, 50).
  const Point at = pressed_this_frame_ != 0 ? pressed_at_ : position_;
  return {.buttons = static_cast<std::uint16_t>(held_ | pressed_this_frame_),
          .x = static_cast<std::uint16_t>(at.x),
          .y = static_cast<std::uint16_t>(at.y)};
}

std::optional<Point> MouseDriver::pointer() const {
  return hides_ == 0 ? std::optional{position_} : std::nullopt;
}

}  // namespace pc
