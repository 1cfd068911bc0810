// The real executable, on a virtual display of 1920 x 1080.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/canvas.hpp"
#include "tests/support/process.hpp"
#include "tests/support/visit.hpp"
#include "tests/support/x_server.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int display_width = 1920;
constexpr int display_height = 1080;
// 1080 / 480. The picture is then 640 * 2.25 = 1440 wide, which leaves (1920 - 1440) / 2 = 240 for
// the bar on each side.
constexpr double scale = 2.25;
constexpr int bar = 240;
constexpr double megabyte = 1024 * 1024;
// Three times 640 by three times 480, at 4 bytes each: about 10.5 MB.
constexpr double scaling_texture_mb = 1920 * 1440 * 4 / megabyte;

// The half aims at the middle of the enlarged pixel and not at its edge, where rounding could hit
// a neighbour. The point (20, 20) becomes (286, 46).
pc::Point on_display(pc::Point place) {
  return {bar + static_cast<int>((place.x + 0.5) * scale),
          static_cast<int>((place.y + 0.5) * scale)};
}

// Throws after 90 seconds, so that a wait that failed is never reported as a time.
double seconds_until(const std::function<bool()>& holds) {
  const Clock::time_point start = Clock::now();
  if (!eventually(holds, 90s)) {
    throw std::runtime_error("what we waited for did not happen");
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Skips word by word to the resident size, which Linux gives in kB. If the field is not found, the
// result is 0.
double resident_mb(const Process& process) {
  const std::string id = std::to_string(process.id());
  std::ifstream status("/proc/" + id + "/status");
  for (std::string word; status >> word && word != "VmRSS:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// This clock adds up the CPU time of all the threads of the other process, so only the difference
// between two readings tells how busy it was.
double cpu_seconds(const Process& process) {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process.id(), &clock);
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// One core kept busy is 100, so several threads can exceed that. For example, 0.05 s of CPU time
// in the 5 s span gives 1.
double cpu_percent_at_rest(const Process& process) {
  constexpr std::chrono::duration<double> span = 5s;
  const double before = cpu_seconds(process);
  std::this_thread::sleep_for(span);
  return 100 * (cpu_seconds(process) - before) / span.count();
}

// Moves and acts in one xdotool call. The action is click, mousedown or mouseup, and the final 1
// is the left button.
void point_at(pc::Point place, const char* action) {
  const auto [x, y] = on_display(place);
  XServer::xdotool({"mousemove", std::to_string(x), std::to_string(y), action, "1"});
}

void click_and_rest(pc::Point place, std::chrono::milliseconds rest) {
  point_at(place, "click");
  std::this_thread::sleep_for(rest);
}

// The last step of the intro's last fade is the one that brings value 15 to its full green.
bool intro_is_over(const XServer& server) {
  // Worked out at the first call and then kept, since this function is polled and should cost only
  // the pixel reads.
  static const std::vector<pc::Point> brightest = [] {
    const Canvas background = reader();
    std::vector<pc::Point> places;
    for (int pixel = 0; pixel < 64 * screen_width; ++pixel) {
      if (background.at(pixel % screen_width, pixel / screen_width) == 15) {
        places.push_back(on_display({pixel % screen_width, pixel / screen_width}));
      }
    }
    return places;
  }();
  return std::ranges::any_of(brightest,
                             [&](pc::Point at) { return server.pixel(at.x, at.y) == 0x79FFFB; });
}

double empty_window_mb(const XServer& server) {
  const Process window({EMPTY_WINDOW});
  seconds_until([&] { return server.covered(); });
  std::this_thread::sleep_for(1s);
  return resident_mb(window);
}

void visit(benchmark::State& state) {
  const XServer server(display_width, display_height);
  benchmark::UserCounters& result = state.counters;
  while (state.KeepRunning()) {
    const double empty_mb = empty_window_mb(server);
    // The empty window has to be gone first. Otherwise the wait for the show's window could be met
    // by the old one, and the intro would be timed from too early.
    seconds_until([&] { return !server.covered(); });
    const Process show({FROSTMOOT});
    seconds_until([&] { return server.covered(); });
    result["intro_s"] = seconds_until([&] { return intro_is_over(server); });

    std::this_thread::sleep_for(2s);
    result["cpu%_reader"] = cpu_percent_at_rest(show);
    // Pressed without a release, so that the load is measured while the button stays down. The
    // mouseup below must follow before the next click.
    point_at({20, 20}, "mousedown");
    std::this_thread::sleep_for(1s);
    result["cpu%_button_held"] = cpu_percent_at_rest(show);
    point_at({20, 20}, "mouseup");
    click_and_rest(button::index, 2s);
    result["cpu%_menu"] = cpu_percent_at_rest(show);
    click_and_rest(menu_line(2), 2s);
    click_and_rest(button::map, 3s);
    result["cpu%_map"] = cpu_percent_at_rest(show);
    click_and_rest({20, 20}, 4s);
    click_and_rest(button::about, 3s);
    click_and_rest({20, 20}, 4s);

    // Taken after the menu, the map and the about screen have each been opened, so that what they
    // allocate once does not count as growth in the turns below.
    const double settled_mb = resident_mb(show);
    result["mb_above_empty_window_and_scaling_texture"] =
        settled_mb - empty_mb - scaling_texture_mb;
    // Even turns go forward and odd ones back, so the same pages come up again and growth cannot
    // be put down to new ones.
    for (int turn = 0; turn < 40; ++turn) {
      click_and_rest(turn % 2 == 0 ? button::next : button::previous, 800ms);
    }
    result["mb_grown_in_40_turns"] = resident_mb(show) - settled_mb;
  }
}
// The counters are assigned, not added up, so a second iteration would overwrite the first.
BENCHMARK(visit)->Iterations(1)->Unit(benchmark::kSecond);

void break_in_the_first_pause(benchmark::State& state, void (*interrupt)(const Process&)) {
  const XServer server(display_width, display_height);
  while (state.KeepRunning()) {
    seconds_until([&] { return !server.covered(); });
    Process show({FROSTMOOT});
    seconds_until([&] { return server.covered(); });
    // The clock starts only when the show covers the display, so launching it is not part of the
    // result.
    const Clock::time_point start = Clock::now();
    interrupt(show);
    show.await_exit_code();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// With manual time the library uses what SetIterationTime reports and leaves out the launch and
// the waits around it.
void by_hand(benchmark::internal::Benchmark* measured) {
  measured->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(break_in_the_first_pause, sigterm, [](const Process& show) {
  show.signal(SIGTERM);
})->Apply(by_hand);
// The keys go through the X server and not to a process, so this case needs no process argument.
BENCHMARK_CAPTURE(break_in_the_first_pause, ctrl_c, [](const Process&) {
  XServer::xdotool({"key", "ctrl+c"});
})->Apply(by_hand);
BENCHMARK_CAPTURE(break_in_the_first_pause, closing, [](const Process&) {
  XServer::ask_to_close_window();
})->Apply(by_hand);

}  // namespace
