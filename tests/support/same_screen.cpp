/*
 * Turns a difference between two screens into a test failure that can be looked into: the message
 * names the first place, and both screens are saved whole.
 */
#include "tests/support/same_screen.hpp"

#include <string>

#include "tests/support/canvas.hpp"
#include "tests/support/png_file.hpp"

testing::AssertionResult same_screen(std::span<const pc::Pixel> seen,
                                     std::span<const pc::Pixel> expected,
                                     std::optional<pc::Point> pointer) {
  const std::optional<pc::Point> place = first_difference(seen, expected, pointer);
  if (!place) {
    return testing::AssertionSuccess();
  }
  // Counts on through the whole run, so that several differences in one test do not overwrite each
  // other's pictures.
  static int differences = 0;
  const std::string stem = std::string(BUILD_FOLDER "/") +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                           std::to_string(++differences);
  write_png(stem + "-seen.png", seen, pc::frame_width);
  write_png(stem + "-expected.png", expected, pc::frame_width);
  return testing::AssertionFailure() << "the screens differ first at x " << place->x << ", y "
                                     << place->y << "; see " << stem << "-*.png";
}
