#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/canvas.hpp"
#include "tests/support/visit.hpp"

// A PC just switched on, in mode 12h with the show's tables built.
class StartedPc : public testing::Test {
 protected:
  StartedPc();

  // Lets the frame end, and returns it.
  static const pc::Frame& next_frame();
  // The pixel values in display memory.
  static Canvas display_memory();
};

// The whole show, from its entry function up to the reader's first poll.
class ReaderVisit : public testing::Test {
 protected:
  ReaderVisit();

  // Waits until the show has nothing to do but poll, or has ended.
  void settle();
  void click(pc::Point place, int frames_down = 0, pc::MouseButton button = pc::MouseButton::left);
  void turn_to(int page);
  testing::AssertionResult shows(const Canvas& canvas,
                                 const PaletteTarget& palette = reader_palette) const;

  Visit visit;
};
