/*
 * Checks where printed text ends up: in the process's standard output, on the emulated text
 * screen, or both. Each case puts a chosen kind of output in place of a standard stream while it
 * prints, then compares what arrived there and the next frame with what is expected.
 */
#include <unistd.h>

#include <string>

#include "platform/pc.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/process.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/scripted_host.hpp"

namespace {

using Console = StartedPc;

// Standard output is redirected just for this one call, whose result is handed back.
bool print_to(const Output& output, std::string_view text) {
  bool written = false;
  output.capture(STDOUT_FILENO, [&] { written = pc::print(text); });
  return written;
}

TEST_F(Console, TextShowsOnTheScreenUnlessItGoesToAFileOrAPipe) {
  using enum Output::Kind;
  for (const auto& [kind, shown] : {std::pair{terminal, "a\r\n b"}, {file, ""}, {pipe, ""}}) {
    pc::show_pointer();
    pc::set_video_mode(pc::VideoMode::text);
    Output output(kind);
    EXPECT_TRUE(print_to(output, "a\n b"));
    // Polled, because the text may take a moment to arrive. Each line feed comes out as a carriage
    // return and a line feed.
    EXPECT_TRUE(eventually([&] { return output.text() == "a\r\n b"; })) << output.text();
    EXPECT_TRUE(same_screen(next_frame(), text_screen(shown, true)));
  }
}

TEST_F(Console, TextThatGoesToOneLogWithTheErrorsShowsOnTheScreenToo) {
  for (const Output::Kind kind : {Output::Kind::file, Output::Kind::pipe}) {
    for (const bool shared : {true, false}) {
      pc::set_video_mode(pc::VideoMode::text);
      Output output(kind);
      // When not shared, the errors go to a second output of the same kind, so only the sharing
      // differs.
      const Output other(kind);
      (shared ? output : other).capture(STDERR_FILENO, [&] { print_to(output, "a"); });
      EXPECT_EQ(output.text(), "a");
      EXPECT_TRUE(same_screen(next_frame(), text_screen(shared ? "a" : "", true)));
    }
  }
}

TEST_F(Console, WrapsScrollsAndBlinks) {
  pc::set_video_mode(pc::VideoMode::text);
  const std::string full_row(80, 'x');
  const std::string feeds(23, '\n');
  // After "gone" and the full row, the y wraps to row 2, and 23 feeds take the z to row 25, one
  // past the last. The screen scrolls once and "gone" is lost.
  print_to(Output(Output::Kind::terminal), "gone\n" + full_row + "y" + feeds + "z");
  const std::string shown = full_row + "\ny" + feeds + "z";
  for (const bool lit : {true, false, true}) {
    EXPECT_TRUE(same_screen(next_frame(), text_screen(shown, lit)));
    // One frame is compared and 15 are skipped, so each state of the blink lasts 16 frames.
    for (int frame = 1; frame < 16; ++frame) {
      next_frame();
    }
  }
}

TEST_F(Console, AClosedOutputStaysUnwritableWhenSomethingElseIsOpened) {
  bool written = true;
  Output(Output::Kind::closed).capture(STDOUT_FILENO, [&] {
    pc::power_on();
    // A newly opened descriptor gets the lowest free number, which can be that of the closed
    // standard output. The text must not end up there.
    const Output connection_to_the_display;
    written = pc::print("credits");
  });
  EXPECT_FALSE(written);
}

}  // namespace
