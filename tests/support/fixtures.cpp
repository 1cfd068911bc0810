/*
 * Brings the PC, or the whole show, to a known state and lets a test look at the result.
 * `StartedPc` has no second thread, so the test itself makes frames pass. `ReaderVisit` steers a
 * `Visit` and tells from the mouse polls in `spy::record` when the show is at rest.
 */
#include "tests/support/fixtures.hpp"

#include <cstdlib>

#include "platform/machine.hpp"
#include "platform/pc.hpp"
#include "show/show.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"
#include "text/text_window.hpp"

StartedPc::StartedPc() {
  spy::record = {};
  pc::power_on();
  start_up();
}

const pc::Frame& StartedPc::next_frame() {
  // Reading the port moves the PC on until the host has been shown one more frame.
  for (const int frame = scripted::frames_shown(); scripted::frames_shown() == frame;) {
    pc::in(0x3DA);
  }
  return scripted::screen();
}

Canvas StartedPc::display_memory() {
  pc::Vga copy = pc::inspect().vga;  // So that looking disturbs no register.
  PlanarImage<screen_height> planes{};
  for (std::size_t plane = 0; plane < 4; ++plane) {
    // Register 4 of the graphics controller selects the plane to read. Each has 640 * 480 / 8 =
    // 38,400 bytes.
    copy.out(0x3CE, 4);
    copy.out(0x3CF, plane);
    copy.read(0xA0000, std::span(planes).subspan(plane * 38'400, 38'400));
  }
  return Canvas(planes);
}

ReaderVisit::ReaderVisit() : visit(run_show) {
  spy::record = {};
  visit.wait(intro_frames);
  settle();
}

void ReaderVisit::settle() {
  int polls = spy::record.polls;
  int frames_polling = 0;
  int frames_left = 60 * 60;
  visit.wait_until([&] {
    // Rest means four frames in a row with a poll in each; a frame without one starts the count
    // again. The limit is 3,600 frames.
    frames_polling = spy::record.polls > polls ? frames_polling + 1 : 0;
    polls = spy::record.polls;
    return frames_polling == 4 || --frames_left == 0;
  });
  EXPECT_GT(frames_left, 0) << "the show does not come to rest";
}

void ReaderVisit::click(pc::Point place, int frames_down, pc::MouseButton button) {
  visit.click(place, frames_down, button);
  settle();
}

void ReaderVisit::turn_to(int page) {
  // The number of clicks is settled beforehand, so a page that fails to turn cannot keep this
  // going.
  for (int turns = std::abs(page - current_page); turns > 0; --turns) {
    click(current_page < page ? button::next : button::previous);
  }
}

testing::AssertionResult ReaderVisit::shows(const Canvas& canvas,
                                            const PaletteTarget& palette) const {
  return same_screen(scripted::screen(), canvas.in(palette), visit.pointer());
}
