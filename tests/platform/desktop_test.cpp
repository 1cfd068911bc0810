/*
 * Tests the desktop side of the platform: fitting the picture into a window, pacing frames,
 * turning SDL events into PC input, and scaling. The first three are plain calculations checked
 * against tables; the last opens a real window on an X server and reads pixels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/events.hpp"
#include "platform/desktop/pacer.hpp"
#include "platform/desktop/viewport.hpp"
#include "platform/desktop/window.hpp"
#include "tests/support/x_server.hpp"

namespace {

using namespace std::chrono_literals;

// In 1366 x 768 the height decides: 768 * 4 / 3 is 1024 wide, which leaves 171 on the left. The
// scale is then 1.6, and `whole_scale` rounds it up to 2.
TEST(Viewport, IsTheLargestFourByThreeAndMapsItsCornersToTheFrames) {
  const struct {
    desktop::Size window;
    int left, top, width, height, whole_scale;
  } cases[] = {
      {{640, 480}, 0, 0, 640, 480, 1},      {{1920, 1080}, 240, 0, 1440, 1080, 3},
      {{1366, 768}, 171, 0, 1024, 768, 2},  {{1280, 1024}, 0, 32, 1280, 960, 2},
      {{1080, 1920}, 0, 555, 1080, 810, 2}, {{3840, 2160}, 480, 0, 2880, 2160, 5},
  };
  for (const auto& [window, left, top, width, height, whole_scale] : cases) {
    const auto view = desktop::Viewport::fitted_to(window);
    EXPECT_EQ(std::tuple(view.left, view.top, view.width, view.height, view.whole_scale()),
              std::tie(left, top, width, height, whole_scale));
    // The added half aims at the middle of a window pixel, so the outermost pixels of the view
    // must map to the frame's corners.
    EXPECT_EQ(view.frame_point(left + 0.5, top + 0.5), (pc::Point{0, 0}));
    EXPECT_EQ(view.frame_point(left + width - 0.5, top + height - 0.5), (pc::Point{639, 479}));
  }
}

// The first frame ties moment 0 to 1000 ms, so moment 33 is due at 1033. At 1060 it is 27 ms late,
// which counts as behind, but the schedule holds and moment 50 is due at 1050. At 9000 the delay
// is too long to make up: the schedule restarts there, and moment 83 is due 16 ms later.
TEST(Pacer, MakesUpASmallDelayAndWritesOffAStall) {
  const struct {
    std::chrono::milliseconds moment, now, due;
    bool behind;
  } frames[] = {
      {0ms, 1000ms, 1000ms, false},  {17ms, 1003ms, 1017ms, false}, {33ms, 1060ms, 1033ms, true},
      {50ms, 1061ms, 1050ms, false}, {67ms, 9000ms, 9000ms, false}, {83ms, 9001ms, 9016ms, false},
  };
  // One pacer goes through the rows in order, since each result depends on the frames before it.
  desktop::Pacer pacer;
  for (const auto& [moment, now, due, behind] : frames) {
    EXPECT_EQ(pacer.due(moment, desktop::Pacer::Time(now)), desktop::Pacer::Time(due));
    EXPECT_EQ(pacer.behind(), behind);
  }
}

TEST(Events, KeysBecomeWhatAPcQueues) {
  // No keystroke can give this value, as a scan code and a character combine to 0 or more.
  constexpr int nothing = -1;
  // The scan code in the high byte, the character in the low.
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_ESCAPE, 27},     {SDLK_RETURN, 13},      {SDLK_a, 'a'},         {SDLK_KP_ENTER, 13},
      {SDLK_KP_0, '0'},      {0x41B, '?'},           {SDLK_UP, 0x4800},     {SDLK_F1, 0x3B00},
      {SDLK_DELETE, 0x5300}, {SDLK_LSHIFT, nothing}, {SDLK_RCTRL, nothing}, {SDLK_LALT, nothing},
  };
  // The arrow up has no character, so it gives 0x48 in the high byte and 0 in the low. The letter
  // 0x41B, outside ASCII, arrives as a question mark.
  for (const auto& [code, expected] : cases) {
    SDL_Keysym key{};
    key.sym = code;
    const auto stroke = desktop::keystroke_of(key);
    EXPECT_EQ(stroke ? stroke->scan_code << 8 | stroke->character : nothing, expected) << code;
  }
}

TEST(Events, AClickIsNotLostForAReleaseThatSdlMissed) {
  // P is a press and R a release; the focus goes at - and comes back at +.
  const std::pair<std::string, std::string> cases[] = {
      {"PR-+PR", "PRPR"}, {"P-+RPR", "PPRPR"}, {"P-R+PR", "PRPR"}, {"-P+R", "PR"}};
  for (const auto& [reported, expected] : cases) {
    desktop::Buttons buttons;
    std::string passed_on;
    for (const char event : reported) {
      if (event == '-' || event == '+') {
        event == '-' ? buttons.lose_focus() : buttons.gain_focus();
        continue;
      }
      // One event can yield several inputs: in "P-+RPR" the release after the focus returns brings
      // a press of its own, which makes PPRPR.
      for (const pc::Input& input : buttons.inputs_for(SDL_BUTTON_LEFT, event == 'P')) {
        passed_on += std::holds_alternative<pc::ButtonPressed>(input) ? 'P' : 'R';
      }
    }
    EXPECT_EQ(passed_on, expected) << reported;
  }
}

// Upright stripes a pixel wide are the hardest kind of dithering. Nearest-neighbour scaling would
// make some of them a third wider than others, and linear scaling would dim them.
void expect_sharp_and_even_stripes(desktop::Size size) {
  const auto stripes = std::make_unique<pc::Frame>();
  // Lights the even columns in full blue. The frame's width is even, so the stripes line up from
  // row to row.
  for (std::size_t pixel = 0; pixel < stripes->size(); pixel += 2) {
    (*stripes)[pixel] = 0x0000FF;
  }
  const XServer server(size.width, size.height);
  desktop::Window window;
  // The window reaches its full size through events, so they are pumped and the frame is presented
  // again until it covers the screen.
  ASSERT_TRUE(eventually([&] {
    SDL_PumpEvents();
    window.present(*stripes);
    return server.covered();
  }));

  const auto view = desktop::Viewport::fitted_to(size);
  const double scale = view.width / 640.0;
  // The outermost stripes are left out, since they have no full gap on both sides.
  for (int stripe = 2; stripe < 638; stripe += 2) {
    // From the middle of one gap to the middle of the next.
    double light = 0;
    pc::Pixel peak = 0;
    // At a scale of 2.25, stripe 2 is measured from x 3 to x 7 within the view.
    for (int x = static_cast<int>((stripe - 0.5) * scale); x < (stripe + 1.5) * scale - 0.5; ++x) {
      const pc::Pixel blue = server.pixel(view.left + x, size.height - 9);
      light += blue;
      peak = std::max(peak, blue);
    }
    // The light across a stripe must add up to one frame pixel's worth, about 2.25 fully lit
    // pixels at that scale. This catches uneven widths, and the peak below catches blur, which
    // spreads the same light thinly.
    ASSERT_NEAR(light / 255 / scale, 1, 0.1) << size.width << " wide, stripe " << stripe;
    ASSERT_GT(peak, 220) << size.width << " wide, stripe " << stripe;
  }
}

TEST(Window, ScalesSharplyAndEvenlyWithAndWithoutOpenGl) {
  for (const char* renderer : {"software", "opengl"}) {
    SCOPED_TRACE(renderer);
    // Must be set before the window is created, as SDL chooses its renderer then.
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    // The two sizes give scales of 2.25 and 1.6, neither of them whole, so stripe edges fall
    // inside window pixels.
    expect_sharp_and_even_stripes({1920, 1080});
    expect_sharp_and_even_stripes({1366, 768});
  }
  // Keeps the choice from leaking into tests that run later in the same process.
  unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
