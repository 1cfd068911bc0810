// What the visitor does, as the host reports it.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/frame.hpp"

namespace pc {

enum class MouseButton : std::uint8_t { left = 1, right = 2, middle = 4 };

// In the frame's pixels, and possibly outside it.
struct PointerMoved {
  Point to;
};

struct ButtonPressed {
  MouseButton button;
};

struct ButtonReleased {
  MouseButton button;
};

struct FocusLost {};

struct Keystroke {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;  // Of a key without a character.
};

using Input = std::variant<PointerMoved, ButtonPressed, ButtonReleased, FocusLost, Keystroke>;

}  // namespace pc
