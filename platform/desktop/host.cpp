// The host for a desktop: a window, its events and the wall clock.
#include "platform/host.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/desktop/events.hpp"
#include "platform/desktop/pacer.hpp"
#include "platform/desktop/window.hpp"

namespace host {
namespace {

// What a shell reports for Ctrl-C in the terminal.
constexpr int interrupted_exit_code = 128 + SIGINT;

// Never closed: it goes with the process. Xlib calls exit when the display is lost, and closing
// the window then would wait for ever for the server's answer.
desktop::Window* window = nullptr;
desktop::Pacer pacer;
desktop::Buttons buttons;

pc::Frame presented;
pc::Frame scanned;
bool picture_stale = false;
bool window_damaged = true;
bool minimised = false;

[[noreturn]] void fail(const std::exception& error) {
  std::fprintf(stderr, "frostmoot: %s\n", error.what());
  std::exit(EXIT_FAILURE);
}

void on_key(const SDL_Keysym& key, std::vector<pc::Input>& inputs) {
  if (desktop::is_ctrl_c(key)) {
    std::exit(interrupted_exit_code);
  }
  if (const auto keystroke = desktop::keystroke_of(key)) {
    inputs.emplace_back(*keystroke);
  }
}

void on_button(const SDL_MouseButtonEvent& event, std::vector<pc::Input>& inputs) {
  inputs.emplace_back(pc::PointerMoved{window->frame_point(event.x, event.y)});
  for (const pc::Input& input : buttons.inputs_for(event.button, event.state == SDL_PRESSED)) {
    inputs.push_back(input);
  }
}

void on_window_event(const SDL_WindowEvent& event, std::vector<pc::Input>& inputs) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      buttons.lose_focus();
      inputs.emplace_back(pc::FocusLost{});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      buttons.gain_focus();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      minimised = false;
      window_damaged = true;
      break;
    default:
      break;
  }
}

}  // namespace

void open() {
  try {
    window = new desktop::Window;
    window->present(presented);
  } catch (const std::runtime_error& error) {
    fail(error);
  }
}

bool has_mouse() {
  return true;
}

void wait_until(std::chrono::nanoseconds moment) {
  std::this_thread::sleep_until(pacer.due(moment, std::chrono::steady_clock::now()));
}

std::vector<pc::Input> take_input() {
  std::vector<pc::Input> inputs;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT:
        std::exit(EXIT_SUCCESS);
      case SDL_KEYDOWN:
        on_key(event.key.keysym, inputs);
        break;
      case SDL_MOUSEMOTION:
        inputs.emplace_back(pc::PointerMoved{window->frame_point(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        on_button(event.button, inputs);
        break;
      case SDL_WINDOWEVENT:
        on_window_event(event.window, inputs);
        break;
      default:
        break;
    }
  }
  return inputs;
}

void show(const pc::Monitor& monitor) {
  picture_stale |= monitor.changed();
  if (minimised || pacer.behind()) {
    return;
  }
  if (std::exchange(picture_stale, false)) {
    // Drawing under a black palette, or a fade that has arrived, changes no pixel.
    monitor.scan_out(scanned);
    window_damaged |= scanned != presented;
    presented = scanned;
  }
  if (std::exchange(window_damaged, false)) {
    try {
      window->present(presented);
    } catch (const std::runtime_error& error) {
      fail(error);
    }
  }
}

}  // namespace host
