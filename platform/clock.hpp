// The PC's own time. A tick is what one byte takes on the display bus; computing is free. Every
// frame begins with the vertical retrace. Horizontal timing is left out.
#pragma once

#include <chrono>
#include <cstdint>

namespace pc {

using Ticks = std::int64_t;

constexpr int frames_per_second = 60;
// Eight copies of a whole plane. The scrolling text has no other pace.
constexpr Ticks ticks_per_frame = 307'200;
// Two of the 525 scan lines.
constexpr Ticks ticks_per_retrace = ticks_per_frame * 2 / 525;

class Clock {
 public:
  void advance(Ticks ticks) { now_ += ticks; }

  Ticks now() const { return now_; }
  std::int64_t frame() const { return now_ / ticks_per_frame; }
  bool in_retrace() const { return into_frame() < ticks_per_retrace; }

  Ticks until_next_frame() const { return ticks_per_frame - into_frame(); }
  Ticks until_retrace_changes() const {
    return in_retrace() ? ticks_per_retrace - into_frame() : until_next_frame();
  }

  std::chrono::nanoseconds start_of_frame() const {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Frames{frame()});
  }

 private:
  Ticks into_frame() const { return now_ % ticks_per_frame; }

  Ticks now_ = 0;
};

}  // namespace pc
