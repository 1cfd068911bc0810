// The BIOS keyboard buffer as DOS reads it: 15 keystrokes, a code at a time. Shift states and key
// releases are left out.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/input.hpp"

namespace pc {

class Keyboard {
 public:
  // Queues the keystrokes among `inputs`, as far as there is room.
  void follow(std::span<const Input> inputs);

  bool has_code() const { return scan_code_due_ || !queue_.empty(); }
  // Only while `has_code`.
  std::uint8_t take_code();

 private:
  std::deque<Keystroke> queue_;
  std::optional<std::uint8_t> scan_code_due_;
};

}  // namespace pc
