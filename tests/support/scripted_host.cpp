/*
 * Stands in for a real host without window or clock: input comes from a queue that send() fills
 * and take_input() empties, and each call of show() is one frame. The picture is scanned out only
 * when screen() is asked for it.
 */
#include "tests/support/scripted_host.hpp"

#include <utility>

#include "platform/host.hpp"

namespace {

std::vector<pc::Input> pending_inputs;
int frame_count;
pc::Frame latest_frame;
// Set while `latest_frame` is out of date. Most frames are never looked at.
const pc::Monitor* changed_monitor;

}  // namespace

namespace scripted {

std::function<void()> on_frame;
bool has_mouse;

void send(std::initializer_list<pc::Input> inputs) {
  pending_inputs.insert(pending_inputs.end(), inputs);
}

int frames_shown() {
  return frame_count;
}

const pc::Frame& screen() {
  // Clearing the mark lets later looks reuse the frame.
  if (const pc::Monitor* monitor = std::exchange(changed_monitor, nullptr)) {
    monitor->scan_out(latest_frame);
  }
  return latest_frame;
}

}  // namespace scripted

namespace host {

void open() {
  scripted::on_frame = nullptr;
  scripted::has_mouse = true;
  pending_inputs.clear();
  frame_count = 0;
  latest_frame.fill(0);
  changed_monitor = nullptr;
}

bool has_mouse() {
  return scripted::has_mouse;
}

void wait_until(std::chrono::nanoseconds /*moment*/) {}

std::vector<pc::Input> take_input() {
  return std::exchange(pending_inputs, {});
}

void show(const pc::Monitor& monitor) {
  ++frame_count;
  if (monitor.changed()) {
    changed_monitor = &monitor;
  }
  // This comes last, so that the callback sees the new count and picture. It may throw, as a
  // `Visit` does to end its program.
  if (scripted::on_frame) {
    scripted::on_frame();
  }
}

}  // namespace host
