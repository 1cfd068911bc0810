// The show and the PC layer, with no window and no waiting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "content/content.hpp"
#include "platform/machine.hpp"
#include "screen/screen.hpp"
#include "show/intro.hpp"
#include "show/reader.hpp"
#include "show/show.hpp"
#include "tests/support/scripted_host.hpp"
#include "text/text_window.hpp"

namespace {

pc::Frame frame;
pc::Frame copy;

// The clobber makes the compiler treat the results as read, so the work can neither be dropped nor
// moved past the second clock reading.
template <typename Work>
double seconds_for(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void planes_to_frame_against_memcpy(benchmark::State& state) {
  pc::power_on();
  start_up();
  blit_picture(line_address(0), map_picture, screen_height);
  // Lets the address of the copy escape. Otherwise nothing would read it, and the compiler could
  // remove the memcpy that is timed below.
  benchmark::DoNotOptimize(copy.data());
  double converting = 0;
  double copying = 0;
  while (state.KeepRunning()) {
    converting += seconds_for([] { pc::inspect().vga.scan_out(frame); });
    copying += seconds_for([] { std::memcpy(copy.data(), frame.data(), sizeof frame); });
  }
  // The sum is in seconds over all iterations, and the flag divides it by their number. The ratio
  // below needs no such division, as both sums cover the same iterations.
  state.counters["convert_us"] = {converting * 1e6, benchmark::Counter::kAvgIterations};
  state.counters["times_memcpy"] = converting / copying;
}
BENCHMARK(planes_to_frame_against_memcpy)->Unit(benchmark::kMicrosecond);

void intro_with_every_frame_converted(benchmark::State& state) {
  while (state.KeepRunning()) {
    pc::power_on();
    scripted::on_frame = [] { pc::inspect().monitor.scan_out(frame); };
    start_up();
    play_intro();
  }
  state.counters["frames"] = scripted::frames_shown();
}
BENCHMARK(intro_with_every_frame_converted)->Unit(benchmark::kMillisecond);

void page_turn(benchmark::State& state) {
  pc::power_on();
  start_up();
  start_reader();
  // Counted after the set-up, so that only the frames of the page turns are averaged: 400 frames
  // over 40 turns would give 10.
  const int start = scripted::frames_shown();
  while (state.KeepRunning()) {
    scroll_page_in_from_below();
  }
  state.counters["frames"] = {static_cast<double>(scripted::frames_shown() - start),
                              benchmark::Counter::kAvgIterations};
}
BENCHMARK(page_turn)->Unit(benchmark::kMillisecond);

}  // namespace
