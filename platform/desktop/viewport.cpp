/*
 * Fits a 4:3 rectangle into the window and maps window positions back through it to frame pixels.
 */
#include "platform/desktop/viewport.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

Viewport Viewport::fitted_to(Size window) {
  // A window of 1920 by 1080 gives 1440 by 1080, with 240 to the left. The floor of 1 keeps
  // frame_point from dividing by zero.
  const int width = std::max(1, std::min(window.width, window.height * 4 / 3));
  const int height = std::max(1, std::min(window.height, window.width * 3 / 4));
  return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

int Viewport::whole_scale() const {
  // Rounds up: a width of 1440 gives 3, and 1280 gives exactly 2.
  return (width + pc::frame_width - 1) / pc::frame_width;
}

pc::Point Viewport::frame_point(double x, double y) const {
  // A cast alone would round towards zero and put a place just left of the viewport in column 0
  // instead of -1.
  return {static_cast<int>(std::floor((x - left) * pc::frame_width / width)),
          static_cast<int>(std::floor((y - top) * pc::frame_height / height))};
}

}  // namespace desktop
