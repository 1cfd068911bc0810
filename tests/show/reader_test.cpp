/*
 * Tests turning pages with the mouse and the clickable zones below the text. Turning back leaves a
 * different screen from turning on, so a page reached by previous is compared with page(n, 91).
 * The expected screen also depends on whether the menu was used before, which makes the route of
 * clicks part of each test.
 */
#include "show/reader.hpp"

#include "tests/support/fixtures.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"
#include "text/text_window.hpp"

namespace {

using ReaderSetUp = StartedPc;
using Reader = ReaderVisit;

TEST_F(ReaderSetUp, SetsItsRegistersAndBringsUpTheMouseAfterTheFirstPage) {
  // Plane 1 is selected for both writing and reading. The first hide and show belong to the page,
  // and the last show brings up the pointer.
  EXPECT_EQ(spy::calls_of(start_reader), "3CE:0005 3CE:FF08 3C4:0202 3CE:0104 hide show show");
}

TEST_F(Reader, TurnsThroughEveryPageAndStopsAtBothEnds) {
  click(button::previous);
  for (int page = 0; page < 28; ++page) {
    ASSERT_TRUE(shows(reader().page(page))) << page;
    click(button::next);
  }
  EXPECT_TRUE(shows(reader().page(27)));
  for (int page = 26; page >= 0; --page) {
    click(button::previous);
    ASSERT_TRUE(shows(reader().page(page, 91))) << page;
  }
}

TEST_F(Reader, AnOrdinaryClickOfAnyButtonTurnsExactlyOnePage) {
  using enum pc::MouseButton;
  int page = 0;
  for (const auto& [frames_down, which] :
       {std::pair{0, left}, {1, right}, {6, middle}, {18, left}}) {
    click(button::next, frames_down, which);
    EXPECT_EQ(current_page, ++page);
  }
}

TEST_F(Reader, AHeldButtonRepeatsToTheEnd) {
  click(button::next, 100);
  EXPECT_EQ(current_page, 3);
  // At three pages in 100 frames, the 27 turns from end to end take about 900, so 1,230 reach
  // either end.
  click(button::next, 30 * 41);
  EXPECT_TRUE(shows(reader().page(27)));
  click(button::previous, 30 * 41);
  EXPECT_TRUE(shows(reader().page(0, 91)));
}

TEST_F(Reader, NothingHappensJustOutsideAZoneOrWithoutAButton) {
  turn_to(5);
  const int polls = spy::record.reader_polls;
  const int frames = scripted::frames_shown();
  for (const int x : {0, 137, 174, 194, 258, 296, 337, 354, 388, 408, 451, 489, 522, 639}) {
    click({x, 450});
  }
  for (const int y : {200, 443, 462}) {
    click({150, y});
  }
  scripted::send({pc::Keystroke{27}, pc::Keystroke{.scan_code = 0x51}});
  visit.move_to(button::next);
  settle();
  // One poll for each frame means that the reader never left its own loop.
  EXPECT_EQ(spy::record.reader_polls - polls, scripted::frames_shown() - frames);
  EXPECT_TRUE(shows(reader().page(5)));
}

TEST_F(Reader, EveryZoneActsInItsCorners) {
  turn_to(5);
  const struct {
    int left, right;
    Canvas shown;
    const PaletteTarget& palette;
    pc::Point way_back;
  } zones[] = {
      {138, 173, reader().page(6), reader_palette, button::previous},
      {195, 257, reader().page(4, 91), reader_palette, button::next},
      {355, 387, Canvas(map_picture), map_palette, {}},
      {409, 450, Canvas(about_picture), about_palette, {}},
  };
  for (const auto& [left, right, shown, palette, way_back] : zones) {
    // Two opposite corners will do. way_back returns to page 5 each time; {} is a click at 0, 0,
    // which ends a picture.
    for (const pc::Point corner : {pc::Point{left, 444}, {right, 461}}) {
      click(corner);
      EXPECT_TRUE(shows(shown, palette)) << corner.x;
      click(way_back);
    }
  }
  // Cancelling the first menu alters the reader, so the second is compared with the after-menu
  // screen.
  for (const auto& [x, after_menu] : {std::pair{297, false}, {336, true}}) {
    click({x, 450});
    EXPECT_TRUE(shows(reader(after_menu).menu())) << x;
    click({0, 479});
  }
}

}  // namespace
