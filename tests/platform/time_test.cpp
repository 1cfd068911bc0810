/*
 * Measures the emulated machine's time in frames shown, which pauses, display traffic and input
 * polling all use up. The tests count frames around such calls, or hook scripted::on_frame to look
 * at each one.
 */
#include <algorithm>
#include <vector>

#include "platform/machine.hpp"
#include "platform/pc.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/scripted_host.hpp"

namespace {

using Time = StartedPc;

TEST_F(Time, APauseIsSixtyFramesASecond) {
  pc::pause(3);
  EXPECT_EQ(scripted::frames_shown(), 180);
  EXPECT_EQ(pc::inspect().clock.start_of_frame(), std::chrono::seconds{3});
}

TEST_F(Time, TheBusMoves307200BytesAFrameInEitherDirection) {
  std::vector<std::uint8_t> plane(38'400);
  for (int copy = 0; copy < 3; ++copy) {
    pc::write_display(0xA0000, plane);
    pc::read_display(0xA0000, plane);
  }
  pc::fill_display(0xA0000, 0, 38'400);
  // Six copies and a fill came to 268,800 bytes; this makes 307,199, one short of a frame.
  pc::fill_display(0xA0000, 0, 38'399);
  EXPECT_EQ(scripted::frames_shown(), 0);
  pc::fill_display(0xA0000, 0, 1);
  EXPECT_EQ(scripted::frames_shown(), 1);
}

TEST_F(Time, NoFrameShowsHalfOfABlockWrite) {
  scripted::on_frame = [] {
    const pc::Frame& frame = scripted::screen();
    // A write of 50,000 bytes more than covers the 38,400 on show, so two colours in one frame
    // would mean a write caught halfway.
    EXPECT_EQ(std::ranges::count(frame, frame[0]), frame.size());
  };
  for (int write = 0; write < 40; ++write) {
    pc::fill_display(0xA0000, write % 2 == 0 ? 0xFF : 0, 50'000);
  }
  // 40 writes of 50,000 bytes are 2,000,000, or 6.5 frames of 307,200.
  EXPECT_EQ(scripted::frames_shown(), 6);
}

TEST_F(Time, ABusyLoopTakesOnePassAFrame) {
  scripted::send({pc::ButtonPressed{pc::MouseButton::left}});
  const std::function<void()> loops[] = {pc::read_mouse, pc::key_waiting,
                                         [] { pc::read_mouse(), pc::key_waiting(); }};
  for (const auto& pass : loops) {
    // Runs once uncounted, so that the count starts with the loop already under way.
    pass();
    const int start = scripted::frames_shown();
    for (int passes = 0; passes < 10; ++passes) {
      pass();
    }
    EXPECT_EQ(scripted::frames_shown() - start, 10);
  }
}

TEST_F(Time, AStillPictureIsNotOfferedAsNew) {
  int changes = 0;
  scripted::on_frame = [&] { changes += pc::inspect().monitor.changed() ? 1 : 0; };
  pc::pause(1);
  EXPECT_EQ(changes, 1);
}

}  // namespace
