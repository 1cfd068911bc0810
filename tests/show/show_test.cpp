/*
 * Plays a visitor to the whole show through scripted clicks, moves and keys, and judges it by the
 * screen, the standard output and the exit code. The `Show` tests begin with the reader already at
 * rest. The failure cases make a `Visit` of their own, so that memory, mouse or output can be
 * spoilt before the program gets its first turn. Counters and a hook in `spy::record` tell how
 * long the show waited and let a check run inside its polling loop.
 */
#include "show/show.hpp"

#include <unistd.h>

#include <algorithm>
#include <random>

#include "platform/machine.hpp"
#include "screen/palette.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/process.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"
#include "text/text_window.hpp"

namespace {

using Show = ReaderVisit;

// Long enough for the closing fade, and to be sure that the show then waits.
constexpr int ten_seconds = 600;

// The cursor may be lit or dark at the moment of the look, so either will do.
bool shows_text(std::string_view text) {
  return !first_difference(scripted::screen(), text_screen(text, true), {}) ||
         !first_difference(scripted::screen(), text_screen(text, false), {});
}

TEST_F(Show, AWholeVisitEndsWithTheCreditsAKeyAndExitCodeZero) {
  click(button::next);
  click(button::index);
  click(menu_line(9));
  click(button::about);
  click({20, 20});
  EXPECT_TRUE(shows(reader().page(9)));

  Output terminal(Output::Kind::terminal);
  // Earlier frames have been counted too, so only the increase is compared.
  const int waits = spy::record.frame_waits;
  terminal.capture(STDOUT_FILENO, [&] {
    visit.click({490, 444});
    visit.wait(ten_seconds);
  });
  EXPECT_EQ(spy::record.frame_waits - waits, 189);
  EXPECT_TRUE(eventually([&] { return terminal.text() == expected_credits; })) << terminal.text();
  EXPECT_TRUE(shows_text(expected_credits));

  // A click does not end the final wait; the keystroke below does, within two frames.
  visit.click(button::exit);
  EXPECT_EQ(visit.exit_code(), std::nullopt);
  scripted::send({pc::Keystroke{.scan_code = 0x48}});
  visit.wait(2);
  EXPECT_EQ(visit.exit_code(), 0);
  EXPECT_EQ(text_plane_buffer, nullptr);
}

TEST_F(Show, AKeyTypedEarlierEndsTheFinalWaitAtOnce) {
  scripted::send({pc::Keystroke{'x'}});
  Output file;
  file.capture(STDOUT_FILENO, [&] {
    visit.click({521, 461});
    // The way out took 189 frame waits in the test above, so 190 frames suffice only if no further
    // key is needed.
    visit.wait(190);
  });
  EXPECT_EQ(file.text(), expected_credits);
  EXPECT_EQ(visit.exit_code(), 0);
}

TEST(Failure, EndsInTextModeWithOneLineAndExitCodeOne) {
  using enum Output::Kind;
  const struct {
    bool memory, mouse;
    Output::Kind output;
    const char* complaint;
  } cases[] = {
      {false, true, file, "memory"},      {true, false, file, "mouse"},
      {true, true, full_disk, "credits"}, {true, true, broken_pipe, "credits"},
      {true, true, closed, "credits"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.complaint);
    // Making the visit switches the PC on, which sets `has_mouse` to true again, so the faults
    // must be set after it. The program does not start until the first wait.
    Visit visit(run_show);
    spy::record = {};
    spy::record.refuse_memory = !failure.memory;
    scripted::has_mouse = failure.mouse;
    Output errors;
    errors.capture(STDERR_FILENO, [&] {
      Output(failure.output).capture(STDOUT_FILENO, [&] {
        // Where the show has already failed, these waits return at once.
        visit.wait(intro_frames + 60);
        visit.click(button::exit);
        visit.wait(ten_seconds);
      });
    });
    EXPECT_EQ(visit.exit_code(), 1);
    EXPECT_TRUE(pc::inspect().text_screen);
    EXPECT_NE(errors.text().find(failure.complaint), std::string::npos) << errors.text();
    EXPECT_EQ(std::ranges::count(errors.text(), '\n'), 1);
  }
}

// The spy calls this on the show's thread, in the middle of a poll, while the test's thread waits
// for its turn.
void expect_reader_in_order() {
  EXPECT_LE(current_page, 27);
  EXPECT_EQ(pc::inspect().vga.registers().map_mask, 2);
  EXPECT_TRUE(pc::inspect().mouse.pointer());
  read_palette();
  EXPECT_TRUE(std::ranges::equal(working_palette, reader_palette));
}

TEST_F(Show, SurvivesAnHourOfRandomClicksMovesAndKeys) {
  // The fixed seed gives the same numbers on every run, so that a failure can be repeated.
  std::mt19937 random(1999);
  const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
  // Anywhere but on `exit`, and half of the time near the bar.
  const auto somewhere = [&] {
    // Lines end at 442 here and columns at 489 below, so neither range reaches {490, 444}, which
    // the first test clicks to leave.
    return below(2) == 0 ? pc::Point{below(640), below(443)}
                         : pc::Point{below(490), 440 + below(25)};
  };

  spy::record.on_reader_poll = expect_reader_in_order;
  // At 60 frames a second, an hour is 216,000 frames.
  const int end = scripted::frames_shown() + 60 * 60 * 60;
  while (scripted::frames_shown() < end && !visit.exit_code() && !HasFailure()) {
    const int choice = below(10);
    if (choice < 5) {
      visit.click(somewhere(), choice == 0 ? below(200) : below(12),
                  static_cast<pc::MouseButton>(1 << below(3)));
    } else if (choice < 9) {
      visit.move_to(somewhere());
    } else {
      scripted::send({pc::Keystroke{static_cast<std::uint8_t>(below(4) * 9), 0x50}});
    }
    visit.wait(1 + below(40));
  }
  EXPECT_EQ(visit.exit_code(), std::nullopt);
  EXPECT_GT(spy::record.reader_polls, 10'000);

  // It still answers.
  settle();
  click({0, 479});
  click(button::index);
  click(menu_line(2));
  click(button::map);
  click({0, 479});
  EXPECT_TRUE(shows(reader().page(2)));
}

}  // namespace
