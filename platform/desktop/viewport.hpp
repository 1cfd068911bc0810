// Where the frame lies in the window. The one rectangle serves for drawing and for the mouse.
#pragma once

#include "platform/frame.hpp"

namespace desktop {

struct Size {
  int width = 0;
  int height = 0;
};

// In the display's own pixels.
struct Viewport {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  // The largest 4:3 rectangle in the middle of the window.
  static Viewport fitted_to(Size window);

  // The least whole multiple of the frame that covers the viewport.
  int whole_scale() const;

  // The frame's pixel at a place in the window; in the black bars it lies outside the frame.
  pc::Point frame_point(double x, double y) const;
};

}  // namespace desktop
