#include "platform/desktop/events.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

// The keys without a character, and their PC scan codes.
constexpr auto scan_codes = std::to_array<std::pair<SDL_Keycode, std::uint8_t>>({
    {SDLK_F1, 0x3B},     {SDLK_F2, 0x3C},     {SDLK_F3, 0x3D},     {SDLK_F4, 0x3E},
    {SDLK_F5, 0x3F},     {SDLK_F6, 0x40},     {SDLK_F7, 0x41},     {SDLK_F8, 0x42},
    {SDLK_F9, 0x43},     {SDLK_F10, 0x44},    {SDLK_F11, 0x85},    {SDLK_F12, 0x86},
    {SDLK_HOME, 0x47},   {SDLK_UP, 0x48},     {SDLK_PAGEUP, 0x49}, {SDLK_LEFT, 0x4B},
    {SDLK_RIGHT, 0x4D},  {SDLK_END, 0x4F},    {SDLK_DOWN, 0x50},   {SDLK_PAGEDOWN, 0x51},
    {SDLK_INSERT, 0x52}, {SDLK_DELETE, 0x53},
});

// From SDLK_KP_DIVIDE to SDLK_KP_PERIOD.
constexpr std::string_view keypad_characters = "/*-+\r1234567890.";

// Stands in for a letter that ASCII lacks.
constexpr std::uint8_t foreign_character = '?';

std::optional<pc::MouseButton> mouse_button_of(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return pc::MouseButton::left;
    case SDL_BUTTON_RIGHT:
      return pc::MouseButton::right;
    case SDL_BUTTON_MIDDLE:
      return pc::MouseButton::middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

// A key gives the character on its cap, whatever is held with it: the show only knows Esc from the
// rest.
std::optional<pc::Keystroke> keystroke_of(const SDL_Keysym& key) {
  const auto* const special =
      std::ranges::find_if(scan_codes, [&](const auto& entry) { return entry.first == key.sym; });
  if (special != scan_codes.end()) {
    return pc::Keystroke{.scan_code = special->second};
  }
  if (key.sym >= SDLK_KP_DIVIDE && key.sym <= SDLK_KP_PERIOD) {
    return pc::Keystroke{static_cast<std::uint8_t>(keypad_characters[key.sym - SDLK_KP_DIVIDE])};
  }
  if (key.sym == SDLK_UNKNOWN || (key.sym & SDLK_SCANCODE_MASK) != 0) {
    return std::nullopt;
  }
  return pc::Keystroke{key.sym < 0x80 ? static_cast<std::uint8_t>(key.sym) : foreign_character};
}

bool is_ctrl_c(const SDL_Keysym& key) {
  // A layout without Latin letters has its Ctrl-C where others have the C.
  const bool is_c = key.sym == SDLK_c || (key.sym >= 0x80 && key.scancode == SDL_SCANCODE_C);
  return is_c && (key.mod & KMOD_CTRL) != 0;
}

void Buttons::lose_focus() {
  focused_ = false;
  down_when_focus_went_ = down_;
}

std::vector<pc::Input> Buttons::inputs_for(Uint8 sdl_button, bool pressed) {
  const std::optional<pc::MouseButton> button = mouse_button_of(sdl_button);
  if (!button) {
    return {};
  }
  const auto bit = static_cast<unsigned>(*button);
  const bool press_was_dropped = focused_ && (down_when_focus_went_ & bit) != 0;
  down_when_focus_went_ &= ~bit;
  down_ = pressed ? down_ | bit : down_ & ~bit;

  if (pressed) {
    return {pc::ButtonPressed{*button}};
  }
  if (press_was_dropped) {
    return {pc::ButtonPressed{*button}, pc::ButtonReleased{*button}};
  }
  return {pc::ButtonReleased{*button}};
}

}  // namespace desktop
