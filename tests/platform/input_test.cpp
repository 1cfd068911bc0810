/*
 * Feeds scripted pointer, button and key events into the emulated PC and checks what a polling
 * program gets back. Events go in through scripted::send and take effect as time passes, so a
 * mouse test sends, advances the frames and then reads the state or compares the screen. The arrow
 * is expected over the shown picture only, never in display memory.
 */
#include <string>
#include <tuple>
#include <vector>

#include "platform/pc.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/scripted_host.hpp"

namespace {

using Mouse = StartedPc;
using Keyboard = StartedPc;
using enum pc::MouseButton;
using pc::ButtonPressed;
using pc::ButtonReleased;
using pc::PointerMoved;

TEST_F(Mouse, ReportsFrameByFrame) {
  // Each row starts from the state the row before left. Left counts 1, right 2 and middle 4, so
  // right and middle read 6 and releasing right leaves 4.
  const struct {
    const char* what;
    std::initializer_list<pc::Input> inputs;
    std::tuple<int, int, int> buttons_x_y;
  } frames[] = {
      {"clamped", {PointerMoved{{-5, 900}}}, {0, 0, 479}},
      {"clamped the other way", {PointerMoved{{640, -1}}}, {0, 639, 0}},
      {"a tap counts where it was made",
       {PointerMoved{{10, 20}}, ButtonPressed{left}, ButtonReleased{left}, PointerMoved{{30, 40}}},
       {1, 10, 20}},
      {"for one frame", {}, {0, 30, 40}},
      {"two buttons", {ButtonPressed{right}, ButtonPressed{middle}}, {6, 30, 40}},
      {"a drag", {ButtonReleased{right}, PointerMoved{{50, 60}}}, {4, 50, 60}},
      {"still held", {}, {4, 50, 60}},
      {"let go with the focus", {pc::FocusLost{}}, {0, 50, 60}},
  };
  for (const auto& [what, inputs, buttons_x_y] : frames) {
    scripted::send(inputs);
    next_frame();
    const auto [buttons, x, y] = pc::read_mouse();
    EXPECT_EQ(std::tuple(buttons, x, y), buttons_x_y) << what;
  }
}

TEST_F(Mouse, AClickThatIsOverBeforeThePollIsNotSeen) {
  scripted::send({ButtonPressed{left}, ButtonReleased{left}});
  pc::pause(1);
  EXPECT_EQ(pc::read_mouse().buttons, 0);
}

TEST_F(Mouse, HidesNestAndShowsDoNotAddUp) {
  const Pixels black = Canvas().in({});
  // s shows, h hides and r resets.
  const std::pair<std::string, bool> cases[] = {{"", false},     {"s", true},     {"sr", false},
                                                {"sssh", false}, {"shhs", false}, {"shhss", true}};
  for (const auto& [requests, visible] : cases) {
    // The leading r gives every row the same start. In "shhss" two hides need two shows, while in
    // "sssh" one hide undoes three shows.
    for (const char request : "r" + requests) {
      if (request == 'r') {
        EXPECT_EQ(pc::reset_mouse(), 0xFFFF);
      } else {
        request == 's' ? pc::show_pointer() : pc::hide_pointer();
      }
    }
    const auto pointer = visible ? std::optional(pc::Point{320, 240}) : std::nullopt;
    EXPECT_TRUE(same_screen(next_frame(), black, pointer)) << requests;
  }
}

TEST_F(Mouse, TheArrowFollowsToTheEdgesAndLeavesDisplayMemoryAlone) {
  pc::show_pointer();
  // 80 bytes a line by 480 lines; 0xAA sets every other pixel in all planes, giving values 15 and
  // 0.
  pc::fill_display(0xA0000, 0xAA, 38'400);
  const Canvas stripes = display_memory();
  PaletteTarget white_on_black{};
  std::ranges::fill(std::span(white_on_black).last(3), 63);
  for (const pc::Point place : {pc::Point{0, 0}, {635, 100}, {100, 470}, {639, 479}}) {
    scripted::send({PointerMoved{place}});
    EXPECT_TRUE(same_screen(next_frame(), stripes.in(white_on_black), place));
  }
  EXPECT_TRUE(display_memory() == stripes);
}

TEST_F(Keyboard, QueuesFifteenKeystrokesAndGivesAKeyWithoutACharacterAsTwoCodes) {
  scripted::send({pc::Keystroke{.scan_code = 0x48}});
  for (std::uint8_t letter = 'a'; letter <= 'z'; ++letter) {
    scripted::send({pc::Keystroke{letter}});
  }
  std::string codes(1, static_cast<char>(pc::read_key()));
  while (pc::key_waiting()) {
    codes += static_cast<char>(pc::read_key());
  }
  // One key without a character and 14 letters make 15 keystrokes but 16 codes; o to z are
  // dropped. The initializer list keeps the leading zero, at which a literal would end.
  EXPECT_EQ(codes, std::string({0, 0x48}) + "abcdefghijklmn");
}

}  // namespace
