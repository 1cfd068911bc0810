/*
 * Runs a program on its own thread, but in turns with the test. wait_until() hands the turn over,
 * and the frame callback hands it back once the condition holds, as does the program's end.
 */
#include "tests/support/visit.hpp"

#include <utility>

#include "platform/pc.hpp"
#include "tests/support/scripted_host.hpp"

Visit::Visit(std::function<int()> program) {
  pc::power_on();
  scripted::on_frame = [this] {
    if (!abandoned_ && waited_for_()) {
      give_turn(Turn::visitor);
      await_turn(Turn::program);
    }
    // Looked at again after the wait, because the destructor may be what gave the turn back. The
    // exception unwinds the program from inside its frame.
    if (abandoned_) {
      throw Abandoned{};
    }
  };
  thread_ = std::thread(&Visit::run, this, std::move(program));
}

Visit::~Visit() {
  abandoned_ = true;
  give_turn(Turn::program);
  thread_.join();
  scripted::on_frame = nullptr;
}

void Visit::run(const std::function<int()>& program) {
  await_turn(Turn::program);
  try {
    exit_code_ = program();
  } catch (const Abandoned&) {
    return;
  }
  // Without this, a test waiting for a frame would never learn that the program has ended.
  give_turn(Turn::visitor);
}

void Visit::wait(int frames) {
  // Both 0 and 1 wait for one frame.
  wait_until([frames]() mutable { return --frames <= 0; });
}

void Visit::wait_until(std::function<bool()> holds_after_a_frame) {
  if (!exit_code_) {
    waited_for_ = std::move(holds_after_a_frame);
    give_turn(Turn::program);
    await_turn(Turn::visitor);
  }
}

void Visit::move_to(pc::Point place) {
  pointer_ = place;
  scripted::send({pc::PointerMoved{place}});
}

void Visit::click(pc::Point place, int frames_down, pc::MouseButton button) {
  move_to(place);
  scripted::send({pc::ButtonPressed{button}});
  // With 0, the move, press and release all arrive with the same frame.
  if (frames_down > 0) {
    wait(frames_down);
  }
  scripted::send({pc::ButtonReleased{button}});
  wait(1);
}

void Visit::give_turn(Turn turn) {
  const std::lock_guard lock(mutex_);
  turn_ = turn;
  turn_changed_.notify_one();
}

void Visit::await_turn(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return turn_ == turn; });
}
