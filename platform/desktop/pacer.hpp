// Holds the PC's clock to the wall clock.
#pragma once

#include <chrono>
#include <optional>

namespace desktop {

class Pacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // When, by the wall clock, the PC's `moment` is due. A small delay is made up; the time lost in a
  // stall is written off, so that the show goes on where it was.
  Time due(std::chrono::nanoseconds moment, Time now);

  // Whether the last moment came over a frame late. A host that is slow to draw then leaves that
  // frame out, and the show keeps its pace.
  bool behind() const { return behind_; }

 private:
  std::optional<Time> switched_on_;
  bool behind_ = false;
};

}  // namespace desktop
