// Listens in on the calls that the show makes. The linker routes them through spy.cpp (see --wrap
// in tests/CMakeLists.txt), so the objects under test are the ones that ship.
#pragma once

#include <functional>
#include <string>

namespace spy {

struct Record {
  int frame_waits = 0;
  int seconds_paused = 0;
  // Polls of the mouse, by anyone and by the reader's own loop.
  int polls = 0;
  int reader_polls = 0;
  std::function<void()> on_reader_poll;
  // While set, `new (std::nothrow)` gets no memory.
  bool refuse_memory = false;
};
extern Record record;

// The frame waits, pointer requests and register words of an action, in order:
// "wait hide 3C4:0202 show".
std::string calls_of(const std::function<void()>& action);

}  // namespace spy
