/*
 * Queues keystrokes and hands them out as codes: one for a character, two for a key without one.
 */
#include "platform/keyboard.hpp"

#include <utility>

namespace pc {

void Keyboard::follow(std::span<const Input> inputs) {
  constexpr std::size_t capacity = 15;
  for (const Input& input : inputs) {
    const auto* keystroke = std::get_if<Keystroke>(&input);
    // When the queue is full, the new keystroke is dropped and the older ones stay.
    if (keystroke != nullptr && queue_.size() < capacity) {
      queue_.push_back(*keystroke);
    }
  }
}

std::uint8_t Keyboard::take_code() {
  // Goes before the queue, so that a key's two codes stay together: F1 gives 0, then 0x3B.
  if (scan_code_due_) {
    return *std::exchange(scan_code_due_, std::nullopt);
  }
  const Keystroke keystroke = queue_.front();
  queue_.pop_front();
  if (keystroke.character == 0) {
    scan_code_due_ = keystroke.scan_code;
  }
  return keystroke.character;
}

}  // namespace pc
