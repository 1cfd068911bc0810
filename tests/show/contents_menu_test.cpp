#include "show/contents_menu.hpp"

#include <string>

#include "tests/support/fixtures.hpp"
#include "tests/support/same_screen.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"
#include "text/text_window.hpp"

namespace {

using ContentsMenu = ReaderVisit;

std::string times(int count, const std::string& calls) {
  std::string all;
  for (int time = 0; time < count; ++time) {
    all += calls;
  }
  return all;
}

TEST_F(ContentsMenu, TheHighlightFollowsThePointersLineButSkipsTheRememberedEntry) {
  click(button::index);
  const std::pair<pc::Point, std::optional<int>> moves[] = {
      {{300, 390}, {}}, {{300, 139}, {}}, {{300, 412}, {}}, {{300, 140}, 2},  {{300, 152}, 2},
      {{0, 153}, 3},    {{300, 151}, 2},  {{639, 411}, 22}, {{300, 442}, 22}, {{300, 390}, 21},
  };
  for (const auto& [place, highlighted] : moves) {
    visit.move_to(place);
    settle();
    EXPECT_TRUE(shows(reader().menu(highlighted))) << place.y;
  }
}

TEST_F(ContentsMenu, EveryEntryOpensThePageThatItNames) {
  int line = 2;
  // Pages 15, 18 and 20 have no entry, so line and page number drift apart.
  for (const int number :
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 22, 23, 24, 25, 26}) {
    click(button::index, 6);
    click(menu_line(line++), 6);
    EXPECT_TRUE(shows(reader(true).page(number - 1))) << number;
  }
}

TEST_F(ContentsMenu, AClickOffTheEntriesChoosesTheRememberedOne) {
  click(button::index);
  click({300, 442}, 0, pc::MouseButton::right);
  EXPECT_EQ(current_page, 24);

  // It is remembered past a cancel, though not highlighted again.
  click(button::index);
  visit.move_to(menu_line(5));
  settle();
  click({0, 479});
  click(button::index);
  visit.move_to(menu_line(5));
  settle();
  EXPECT_TRUE(shows(reader(true).menu()));
  click({0, 0}, 0, pc::MouseButton::middle);
  EXPECT_EQ(current_page, 5);
}

TEST_F(ContentsMenu, CancellingLeavesAnEmptyWindowAtTheSecondPage) {
  for (const pc::Point cancel : {pc::Point{300, 443}, button::exit}) {
    turn_to(4);
    click(button::index);
    click(cancel);
    EXPECT_TRUE(shows(reader(true)));
    // Next lands on page 2, so the cancel has made page 1 current in place of page 4.
    click(button::next);
    EXPECT_TRUE(shows(reader(true).page(2)));
  }
}

TEST_F(ContentsMenu, WaitsHidesAndSelectsPlanesInOrder) {
  const std::string dim = "3C4:0602 3C4:0F02 ";
  const std::string bright = "3C4:0202 3C4:0F02 ";
  const std::string scroll = "hide show";
  EXPECT_EQ(spy::calls_of([&] { click(button::index); }) + " ",
            scroll + " " + times(23, "wait " + dim));

  const std::string highlight = "wait hide " + times(43, dim) + bright + "show ";
  const std::string blink = "hide wait " + bright + "wait " + dim + "wait " + dim + "wait show ";
  const std::string erase = "hide 3CE:0005 3C4:0602 3C4:0202 show ";
  EXPECT_EQ(spy::calls_of([&] { click(menu_line(7)); }),
            highlight + times(5, blink) + erase + scroll);
}

TEST_F(ContentsMenu, TheChosenEntryBlinksFiveTimes) {
  click(button::index);
  visit.click(menu_line(7));
  const Canvas erased = reader().menu().erase(6, 204, 215);
  const Canvas bright = reader().menu(7);
  const Canvas dim = reader().menu();
  for (int cycle = 0; cycle < 5; ++cycle) {
    // Each blink takes four frames. The first begins with the highlight still standing, the others
    // with the erased line that ended the one before.
    for (const Canvas* expected : {cycle == 0 ? &bright : &erased, &bright, &dim, &erased}) {
      visit.wait(1);
      ASSERT_TRUE(same_screen(scripted::screen(), expected->in(reader_palette))) << cycle;
    }
  }
}

}  // namespace
