/*
 * Stands between the show and some of its functions: a call to a wrapped symbol lands here, is
 * recorded, and goes on to the real function. Totals are kept in `record`, which tests reset by
 * assigning a new one. The order of calls goes into a string that exists only while calls_of()
 * runs. A flag for each thread tells the reader's own polls from those made inside the menu, map
 * and about screens.
 */
#include "tests/support/spy.hpp"

#include <array>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/pc.hpp"

// Declares `real_NAME`, the function with that symbol, and begins the one that stands in for it.
#define SPY(result, name, parameters, symbol)            \
  result real_##name parameters asm("__real_" #symbol);  \
  result spied_##name parameters asm("__wrap_" #symbol); \
  result spied_##name parameters

namespace spy {
namespace {

// Empty means that nobody is listening, and note() then does nothing.
std::optional<std::string> calls;
// Each run of the show has a thread of its own, and may be abandoned in the middle of a screen.
thread_local bool away_from_reader = false;

void note(std::string_view call) {
  if (calls) {
    calls->append(calls->empty() ? "" : " ").append(call);
  }
}

void leave_reader_for(void (&screen)()) {
  away_from_reader = true;
  screen();
  away_from_reader = false;
}

}  // namespace

Record record;

// `action` must not call this again, as both would share the one string.
std::string calls_of(const std::function<void()>& action) {
  calls.emplace();
  action();
  return *std::exchange(calls, std::nullopt);
}

// The linker knows functions by their mangled names, so the symbol must follow any change of name
// or parameters.
SPY(void, wait_vertical_retrace, (), _Z21wait_vertical_retracev) {
  ++record.frame_waits;
  note("wait");
  real_wait_vertical_retrace();
}

SPY(void, pause, (int seconds), _ZN2pc5pauseEi) {
  record.seconds_paused += seconds;
  real_pause(seconds);
}

SPY(void, show_pointer, (), _ZN2pc12show_pointerEv) {
  note("show");
  real_show_pointer();
}

SPY(void, hide_pointer, (), _ZN2pc12hide_pointerEv) {
  note("hide");
  real_hide_pointer();
}

SPY(void, out_word, (pc::Port port, std::uint16_t word), _ZN2pc8out_wordEtt) {
  // Room for the longest case: four digits, a colon, four digits and the closing zero.
  std::array<char, 10> text{};
  std::snprintf(text.data(), text.size(), "%03X:%04X", port, word);
  note(text.data());
  real_out_word(port, word);
}

SPY(pc::MouseState, read_mouse, (), _ZN2pc10read_mouseEv) {
  const pc::MouseState state = real_read_mouse();
  ++record.polls;
  if (!away_from_reader) {
    ++record.reader_polls;
    // Runs before the caller gets the state, so the hook sees the show as it was when it polled.
    if (record.on_reader_poll) {
      record.on_reader_poll();
    }
  }
  return state;
}

SPY(void, run_contents_menu, (), _Z17run_contents_menuv) {
  leave_reader_for(real_run_contents_menu);
}

SPY(void, show_map_screen, (), _Z15show_map_screenv) {
  leave_reader_for(real_show_map_screen);
}

SPY(void, show_about_screen, (), _Z17show_about_screenv) {
  leave_reader_for(real_show_about_screen);
}

SPY(void*, new_nothrow, (std::size_t size, const std::nothrow_t& tag), _ZnwmRKSt9nothrow_t) {
  // Null is how this form of `new` reports failure, so the caller takes its own path for lack of
  // memory.
  return record.refuse_memory ? nullptr : real_new_nothrow(size, tag);
}

}  // namespace spy
