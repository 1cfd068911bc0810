/*
 * Runs the scrolls on the scripted host and compares display memory with pages expected at exact
 * rows, both after a scroll and, through the frame hook, in the middle of one.
 */
#include "text/text_window.hpp"

#include "platform/machine.hpp"
#include "show/reader.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"

namespace {

// Page index 0 in the window, at the very start of a frame.
class TextWindow : public StartedPc {
 protected:
  TextWindow() {
    blit_picture(0xA0000, reader_background, 480);
    start_reader();
    next_frame();
  }
};

TEST_F(TextWindow, APageFromAboveStandsOneRowLower) {
  const struct {
    void (*scroll)();
    int page, top;
    const char* pointer_requests;
  } scrolls[] = {
      {scroll_page_in_from_below, 27, 90, "hide show"},
      {scroll_page_in_from_above, 9, 91, "hide show"},
      {scroll_page_in_from_below, 9, 90, "hide show"},
      {scroll_page_in_from_above_unhidden, 4, 91, ""},
      {scroll_page_in_from_above, 28, 91, "hide show"},
  };
  for (const auto& [scroll, page, top, pointer_requests] : scrolls) {
    pc::fill_display(0xA0000, 0xFF, 38'400);  // A scroll renews the whole plane.
    current_page = page;
    EXPECT_EQ(spy::calls_of(scroll), pointer_requests);
    EXPECT_TRUE(display_memory() == reader().page(page, top)) << page;
  }
}

TEST_F(TextWindow, FromBelowTheTextRisesEightRowsAFrameAndThePointerHidesForTheLastLine) {
  int rows = 0;
  scripted::on_frame = [&] {
    rows += 8;
    const Canvas expected = reader().page(0, 90 - rows).page(1, 415 - rows).erase(2, 414, 415);
    EXPECT_TRUE(display_memory() == expected) << rows;
    // The pointer is hidden at step 325 - 13 = 312, so the frame at 312 still shows it and the one
    // at 320 does not.
    EXPECT_EQ(pc::inspect().mouse.pointer().has_value(), rows <= 312) << rows;
  };
  current_page = 1;
  scroll_page_in_from_below();
  // At 8 steps a frame, 325 steps fill 40 frames; the last 5 end inside the next.
  EXPECT_EQ(rows, 320);
}

TEST_F(TextWindow, FromAboveTheTextSinksEightRowsAFrame) {
  int rows = 0;
  scripted::on_frame = [&] {
    rows += 8;
    const Canvas expected = reader().page(0, 90 + rows).page(1, rows - 235).erase(2, 90, 90);
    EXPECT_TRUE(display_memory() == expected) << rows;
    EXPECT_TRUE(pc::inspect().mouse.pointer()) << rows;
  };
  current_page = 1;
  scroll_page_in_from_above();
  EXPECT_EQ(rows, 320);
}

TEST_F(TextWindow, TheSyncedScrollWaitsAFrameForEveryLineMoved) {
  current_page = 2;
  const std::string calls = spy::calls_of(scroll_page_in_from_below_synced);
  // 325 rows, each moving 325 lines with a wait apiece.
  EXPECT_EQ(spy::record.frame_waits, 105'625);
  EXPECT_EQ(calls.find("hide"), std::string::npos);
  EXPECT_TRUE(display_memory() == reader().page(2));
}

}  // namespace
