/*
 * Tests the map and the about picture, which replace the reader until Esc or a button ends them.
 * Going there and back takes four fades of 63 frames each, and the tests time their input and
 * count waits by that. Keys are queued and so last through a fade, whereas a button counts only if
 * it is down once the fades are over.
 */
#include "show/picture_screens.hpp"

#include <algorithm>

#include "tests/support/fixtures.hpp"
#include "tests/support/scripted_host.hpp"
#include "tests/support/spy.hpp"

namespace {

class PictureScreens : public ReaderVisit {
 protected:
  void type(std::initializer_list<pc::Input> keys) {
    scripted::send(keys);
    settle();
  }

  static constexpr pc::Keystroke escape{27};
};

TEST_F(PictureScreens, EscOrAButtonBringsBackThePageThatWasOpen) {
  turn_to(6);
  for (const bool by_key : {true, false}) {
    click(button::previous);
    click(button::map, 6);
    type({pc::Keystroke{' '}, pc::Keystroke{.scan_code = 0x48}});
    EXPECT_TRUE(shows(Canvas(map_picture), map_palette));
    by_key ? type({escape}) : click({20, 20});
    EXPECT_TRUE(shows(reader().page(5)));

    click(button::about, 6);
    EXPECT_TRUE(shows(Canvas(about_picture), about_palette));
    by_key ? type({escape}) : click(button::exit, 6, pc::MouseButton::right);
    EXPECT_TRUE(shows(reader().page(5)));
    // Undoes the click on previous, so that the second round also starts from page 6.
    click(button::next);
  }
}

TEST_F(PictureScreens, TheReaderComesBackWholeAndEmptyBeforeThePageRises) {
  click(button::index);
  click(menu_line(2));
  click(button::map);
  scripted::send({escape});
  const int waits = spy::record.frame_waits;
  // The first 63 waits fade the map out; the next one belongs to the reader, still black.
  visit.wait_until([&] { return spy::record.frame_waits > waits + 63; });
  for (int step = 0; step < 63; ++step) {
    PaletteTarget so_far = reader_palette;
    for (std::uint16_t& intensity : so_far) {
      intensity = std::min<int>(intensity, step);
    }
    ASSERT_TRUE(shows(reader(), so_far)) << step;
    visit.wait(1);
  }
  EXPECT_TRUE(shows(reader().page(2, 407).erase(2, 414, 415)));
  settle();
  EXPECT_TRUE(shows(reader().page(2)));
}

TEST_F(PictureScreens, WaitsHidesAndSelectsPlanesInOrder) {
  std::string fade;
  for (int step = 0; step < 63; ++step) {
    fade += "wait ";
  }
  const std::string blit = "3CE:0005 3CE:FF08 3C4:0102 3C4:0202 3C4:0402 3C4:0802 ";
  EXPECT_EQ(spy::calls_of([&] { click(button::about); }) + " ",
            fade + "hide " + blit + "show " + fade);
  // The blit ends with plane 3 selected, so coming back also has to select plane 1 again.
  EXPECT_EQ(spy::calls_of([&] { type({escape}); }),
            fade + "hide " + blit + "3C4:0202 show hide show " + fade + "hide show");
}

TEST_F(PictureScreens, EachQueuedEscEndsOneScreen) {
  // The map takes 'a' and the first Esc, the about screen 'b' and the second; the 'c' left over
  // cannot end the third.
  type({pc::Keystroke{'a'}, escape, pc::Keystroke{'b'}, escape, pc::Keystroke{'c'}});
  for (const pc::Point place : {button::map, button::about}) {
    const int waits = spy::record.frame_waits;
    click(place);
    EXPECT_EQ(spy::record.frame_waits - waits, 252);
    EXPECT_TRUE(shows(reader().page(0)));
  }
  click(button::map);
  EXPECT_TRUE(shows(Canvas(map_picture), map_palette));
}

TEST_F(PictureScreens, AClickDuringTheFadeIsLostButAButtonStillHeldCounts) {
  visit.click(button::map);
  // Fading out and in takes 126 frames. A press of 6 frames from here is over before that, but the
  // one of 140 below is not.
  visit.wait(100);
  click({20, 20}, 6);
  EXPECT_TRUE(shows(Canvas(map_picture), map_palette));
  type({escape});

  click(button::map, 140);
  EXPECT_TRUE(shows(reader().page(0)));
}

}  // namespace
