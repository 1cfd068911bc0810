// A visitor in front of the scripted host.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/input.hpp"

// The middle of each word of the button bar.
namespace button {
constexpr pc::Point next{155, 452};
constexpr pc::Point previous{226, 452};
constexpr pc::Point index{317, 452};
constexpr pc::Point map{371, 452};
constexpr pc::Point about{430, 452};
constexpr pc::Point exit{505, 452};
}  // namespace button

// The middle of a line of the contents menu.
constexpr pc::Point menu_line(int line) {
  return {300, 119 + 13 * line};
}

constexpr int intro_frames = 3'504;

// Switches the PC on and runs a program on it. The program has a thread of its own so that a visit
// can be written from top to bottom, but the two take turns: it runs only while we wait.
class Visit {
 public:
  explicit Visit(std::function<int()> program);
  ~Visit();
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  // Both return early if the program ends.
  void wait(int frames);
  void wait_until(std::function<bool()> holds_after_a_frame);

  void move_to(pc::Point place);
  // A tap if `frames_down` is 0. Returns a frame after the release.
  void click(pc::Point place, int frames_down = 0, pc::MouseButton button = pc::MouseButton::left);

  pc::Point pointer() const { return pointer_; }
  std::optional<int> exit_code() const { return exit_code_; }

 private:
  enum class Turn { visitor, program };
  struct Abandoned {};

  void run(const std::function<int()>& program);
  void give_turn(Turn turn);
  void await_turn(Turn turn);

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::visitor;
  std::function<bool()> waited_for_;
  bool abandoned_ = false;
  std::optional<int> exit_code_;
  pc::Point pointer_{pc::frame_width / 2, pc::frame_height / 2};
  std::thread thread_;
};
