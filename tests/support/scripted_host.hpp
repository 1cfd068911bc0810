// The host for tests, benchmarks and screenshots. It never waits, and its input is what we send.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/frame.hpp"
#include "platform/input.hpp"

// Switching the PC on puts all of this back to its first state.
namespace scripted {

// Called at the end of every frame, when the frame can be looked at.
extern std::function<void()> on_frame;
extern bool has_mouse;

// They arrive together, at the end of the next frame.
void send(std::initializer_list<pc::Input> inputs);

int frames_shown();

// The latest frame. Like the desktop host, we take no new one unless the PC says it has changed.
const pc::Frame& screen();

}  // namespace scripted
