/*
 * Runs the whole intro and predicts each of its frames. The test body sets picture and palette to
 * what should be seen next, and hold, fade_to and flash step the visit frame by frame while
 * comparing. Timing is part of the expectation, so a picture that changes one frame early or late
 * fails.
 */
#include "show/intro.hpp"

#include <algorithm>

#include "platform/pc.hpp"
#include "show/show.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"

namespace {

// Follows the intro as a viewer would describe it, and holds every frame to that. It knows nothing
// of draws and clears, so one that shows is a difference. All the while it types and clicks.
class Intro : public testing::Test {
 protected:
  Intro()
      : visit([] {
          start_up();
          play_intro();
          // Keeps the machine running after the intro, so that the last hold has a frame to look
          // at.
          pc::pause(1);
          return 0;
        }) {
    spy::record = {};
  }

  void hold(int frames) {
    const Pixels expected = picture.in(palette);
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
      scripted::send({pc::Keystroke{27}, pc::ButtonPressed{pc::MouseButton::left}});
      visit.move_to(frame % 2 == 0 ? button::exit : button::next);
      visit.wait(1);
      EXPECT_TRUE(same_screen(scripted::screen(), expected)) << scripted::frames_shown();
    }
  }

  // Holds the old colours first, then moves every intensity one unit nearer its target: from 0 to
  // 42 it is 10 after ten steps and rests at 42 from the 42nd. 63 steps cover the whole range. The
  // colours of the last step are seen only by the next hold.
  void fade_to(const PaletteTarget& target, int frames_per_step = 3) {
    const PaletteTarget start = palette;
    for (int steps = 1; steps <= 63; ++steps) {
      hold(frames_per_step);
      for (std::size_t i = 0; i < 48; ++i) {
        palette[i] = std::clamp<int>(target[i], start[i] - steps, start[i] + steps);
      }
    }
  }

  void flash(std::size_t first_colour, std::array<int, 3> colour) {
    // The new picture stands for one frame in the old colours.
    hold(1);
    for (std::size_t i = 3 * first_colour; i < 48; ++i) {
      palette[i] = colour[i % 3];
    }
  }

  static Canvas soon_alone() {
    Canvas canvas(tagline_strips[0], 60);
    for (int y = 60; y < 100; ++y) {
      std::fill_n(&canvas.at(0, y), 416, 0);
    }
    return canvas;
  }

  Visit visit;
  Canvas picture;
  PaletteTarget palette{};
};

TEST_F(Intro, ShowsTheSameFramesWhateverIsTypedOrClicked) {
  constexpr PaletteTarget black{};
  const auto& strips = tagline_strips;

  hold(120);
  picture = Canvas(strips[0], 60);
  fade_to(low_grey_palette, 2);
  fade_to(high_grey_palette);
  picture = soon_alone().picture(strips[1], 100);
  fade_to(low_grey_palette);
  picture = Canvas(strips[1], 100).picture(strips[2], 140);
  fade_to(high_grey_palette);
  picture = Canvas(strips[2], 140);
  fade_to(black);

  picture = Canvas(strips[3], 260);
  fade_to(low_grey_palette);
  picture.picture(strips[4], 300);
  fade_to(high_grey_palette);
  picture = Canvas(strips[4], 300).picture(strips[5], 340);
  fade_to(low_grey_palette);
  picture = Canvas(strips[5], 340);
  fade_to(black);
  hold(60);

  picture = Canvas(logo_picture, 175);
  flash(0, {63, 63, 63});
  fade_to(expected_photo_ramp);
  hold(60);
  fade_to(black);

  for (const auto& [photo, frames_standing] : {std::pair{0, 121}, {1, 121}, {2, 120}}) {
    picture = Canvas(photo_pictures[photo], 120);
    flash(1, {33, 63, 53});
    fade_to(expected_photo_ramp);
    hold(frames_standing);
  }
  fade_to(black);

  picture = reader();
  fade_to(reader_palette, 2);
  EXPECT_EQ(scripted::frames_shown(), intro_frames);
  EXPECT_EQ(spy::record.seconds_paused, 10);
  hold(1);
  // The holds before the last one add up to 3,504 frames. Ten seconds of pauses make 600 of them,
  // and the other 2,904 are waits.
  EXPECT_EQ(spy::record.frame_waits, 2'904);
  EXPECT_EQ(spy::record.polls, 0);
}

}  // namespace
