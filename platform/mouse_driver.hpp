// A mouse driver with functions 0 to 3. The pointer goes where the host's goes, so there are no
// mickeys and a reset does not move it; ranges, shapes and event handlers are left out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/input.hpp"
#include "platform/pc.hpp"

namespace pc {

class MouseDriver {
 public:
  // Takes all the input of one frame. A press counts for that frame, at the place where it was
  // made, even if the release came with it.
  void follow(std::span<const Input> inputs);

  void reset() { hides_ = 1; }
  void show();
  void hide() { ++hides_; }
  MouseState state() const;

  // Where the arrow is to be drawn, unless it is hidden.
  std::optional<Point> pointer() const;

 private:
  Point position_{frame_width / 2, frame_height / 2};
  Point pressed_at_;
  std::uint8_t held_ = 0;
  std::uint8_t pressed_this_frame_ = 0;
  int hides_ = 1;
};

}  // namespace pc
