// The executable that ships, on a virtual X display.
#include <csignal>
#include <string>

#include "tests/support/canvas.hpp"
#include "tests/support/process.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/visit.hpp"
#include "tests/support/x_server.hpp"

namespace {

// Twice the frame's size, with a black bar at each side.
class RealWindow : public testing::Test {
 protected:
  // The doubled picture takes 1280 of the display's 1600 pixels, which leaves 160 on each side.
  static constexpr int bar = 160;

  // Marks in red any pixel that is not an exact 2 x 2 block.
  Pixels screen() const {
    // Keeps one pixel of each block, row by row, so the result is 640 by 480 and compares directly
    // with a Canvas.
    Pixels pixels;
    for (int y = 0; y < 960; y += 2) {
      for (int x = bar; x < bar + 1280; x += 2) {
        const pc::Pixel pixel = server.pixel(x, y);
        const bool exact = server.pixel(x + 1, y) == pixel && server.pixel(x, y + 1) == pixel &&
                           server.pixel(x + 1, y + 1) == pixel;
        pixels.push_back(exact ? pixel : 0xFF0000);
      }
    }
    return pixels;
  }

  // Looks again until the screen matches or 60 seconds are up, as the show runs in a process of
  // its own. The last screen seen is kept, so a failure can report where it differs.
  testing::AssertionResult comes_to_show(const Pixels& expected) const {
    Pixels seen;
    eventually(
        [&] {
          seen = screen();
          return !first_difference(seen, expected, pointer);
        },
        std::chrono::seconds{60});
    return same_screen(seen, expected, pointer);
  }

  void move_to(pc::Point place) {
    // Kept so that later comparisons expect the arrow here. Frame position 20, 30 is 200, 60 on
    // the display.
    pointer = place;
    XServer::xdotool({"mousemove", std::to_string(bar + 2 * place.x), std::to_string(2 * place.y)});
  }

  void click(pc::Point place, const char* which = "1") {
    move_to(place);
    XServer::xdotool({"click", which});
  }

  XServer server{1280 + 2 * bar, 960};
  std::optional<pc::Point> pointer;
};

TEST_F(RealWindow, AWholeVisit) {
  Process show({FROSTMOOT}, Output::Kind::terminal);
  // The show does not wait for the test: the logo stands in full colour for about one second and
  // each photo for two.
  ASSERT_TRUE(comes_to_show(Canvas(logo_picture, 175).in(expected_photo_ramp)));
  for (const auto& photo : photo_pictures) {
    ASSERT_TRUE(comes_to_show(Canvas(photo, 120).in(expected_photo_ramp)));
  }
  move_to({20, 30});
  ASSERT_TRUE(comes_to_show(reader().page(0).in(reader_palette)));
  EXPECT_TRUE(server.covered());

  click(button::next);
  ASSERT_TRUE(comes_to_show(reader().page(1).in(reader_palette)));

  click(button::index, "3");
  ASSERT_TRUE(comes_to_show(reader().menu().in(reader_palette)));
  click(menu_line(4), "5");  // The wheel, which is no button.
  move_to(menu_line(9));
  ASSERT_TRUE(comes_to_show(reader().menu(9).in(reader_palette)));
  click(menu_line(9));
  ASSERT_TRUE(comes_to_show(reader(true).page(9).in(reader_palette)));

  click(button::map);
  ASSERT_TRUE(comes_to_show(Canvas(map_picture).in(map_palette)));
  XServer::xdotool({"key", "Escape"});
  ASSERT_TRUE(comes_to_show(reader().page(9).in(reader_palette)));

  XServer::xdotool({"key", "shift", "ctrl", "alt"});  // None of which may end the final wait.
  click(button::exit);
  pointer.reset();
  // Both forms must turn up, so the text screen has to change while it waits for a key.
  ASSERT_TRUE(comes_to_show(text_screen(expected_credits, true)));
  ASSERT_TRUE(comes_to_show(text_screen(expected_credits, false)));
  EXPECT_TRUE(show.running());
  XServer::xdotool({"key", "space"});
  EXPECT_EQ(show.await_exit_code(), 0);
  EXPECT_EQ(show.output.text(), expected_credits);
}

TEST_F(RealWindow, ABreakEndsTheIntro) {
  // A signal gives 128 plus its number: 128 + 2 = 130 and 128 + 15 = 143. Ctrl-C typed into the
  // window ends like SIGINT, while closing the window is an ordinary end.
  const struct {
    const char* what;
    void (*interrupt)(const Process& show);
    int exit_code;
  } breaks[] = {
      {"SIGINT", [](const Process& show) { show.signal(SIGINT); }, 130},
      {"SIGTERM", [](const Process& show) { show.signal(SIGTERM); }, 143},
      {"Ctrl-C",
       [](const Process&) {
         XServer::xdotool({"key", "ctrl+c"});
       },
       130},
      {"closing", [](const Process&) { XServer::ask_to_close_window(); }, 0},
  };
  for (const auto& [what, interrupt, exit_code] : breaks) {
    // The window of the round before must be gone, or it would satisfy the next wait.
    ASSERT_TRUE(eventually([&] { return !server.covered(); }));
    Process show({FROSTMOOT});
    ASSERT_TRUE(eventually([&] { return server.covered(); })) << show.errors.text();
    interrupt(show);
    EXPECT_EQ(show.await_exit_code(), exit_code) << what;
    EXPECT_EQ(show.output.text(), "");
  }
}

TEST_F(RealWindow, IsRepaintedAfterHidingAndLetsGoOfAButtonWithTheFocus) {
  // Samples the top left pixel of the frame, which is expected blue with no button down and red
  // with one.
  const auto turns = [&](pc::Pixel colour) {
    return eventually([&] { return server.pixel(bar, 0) == colour; });
  };
  constexpr pc::Pixel red = 0xFF0000;
  constexpr pc::Pixel blue = 0x0000FF;
  const Process lamp({BUTTON_LAMP});
  ASSERT_TRUE(turns(blue));

  XServer::xdotool({"search", "--name", "^Frostmoot$", "windowunmap"});
  ASSERT_TRUE(eventually([&] { return !server.covered(); }));
  // No input arrives between hiding and showing, so only a repaint can bring the blue back.
  XServer::xdotool({"search", "--name", "^Frostmoot$", "windowmap"});
  ASSERT_TRUE(turns(blue));

  XServer::xdotool({"search", "--name", "^Frostmoot$", "windowfocus", "mousedown", "1"});
  ASSERT_TRUE(turns(red));
  // The button is never released; losing the focus alone has to turn the pixel blue.
  XServer::xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus"});  // The desktop.
  EXPECT_TRUE(turns(blue));
}

TEST(LostDisplay, EndsTheShowWithAComplaintAndExitCodeOne) {
  for (const std::string renderer : {"software", "opengl"}) {
    for (const bool server_stays : {true, false}) {
      SCOPED_TRACE(renderer + (server_stays ? ", thrown out" : ", shut down"));
      // Optional, so that the server can be shut down while the show is still running.
      std::optional<XServer> server(std::in_place, 800, 480);
      Process show({"env", "SDL_RENDER_DRIVER=" + renderer, FROSTMOOT});
      ASSERT_TRUE(eventually([&] { return server->covered(); })) << show.errors.text();
      // Killing the window cuts the show off from a server that lives on; the reset takes the
      // server itself away.
      if (server_stays) {
        XServer::xdotool({"search", "--name", "^Frostmoot$", "windowkill"});
      } else {
        server.reset();
      }
      ASSERT_EQ(show.await_exit_code(), 1);
      EXPECT_NE(show.errors.text(), "");
      // A sanitizer's report also ends with 1.
      EXPECT_EQ(show.errors.text().find("Sanitizer"), std::string::npos) << show.errors.text();
    }
  }
}

TEST(NoDisplay, IsOneLineAndExitCodeOne) {
  for (const char* setting :
       {"XDG_RUNTIME_DIR=", "XDG_RUNTIME_DIR=/", "DISPLAY=:9999", "SDL_VIDEODRIVER=offscreen"}) {
    // -i keeps the tester's own display out, so any variable the show is to see has to be given
    // here. The offscreen driver needs no display, yet it must be refused as well.
    Process show({"env", "-i", "ASAN_OPTIONS=detect_leaks=0", setting, FROSTMOOT});
    EXPECT_EQ(show.await_exit_code(), 1) << setting;
    EXPECT_EQ(show.errors.text(),
              "frostmoot: no display found; the show needs a graphical desktop\n");
  }
}

}  // namespace
