/*
 * Runs the paged reader: it prepares the text window and the mouse, then polls the mouse and turns
 * a click on the bar into an action. `current_page` is the shared state: a button changes it
 * first, and the scroll then brings that page in. `start_reader` must run before `run_reader`, as
 * it fills the plane copy and clears the quit flag.
 */
#include "show/reader.hpp"

#include <array>
#include <new>
#include <stdexcept>

#include "platform/pc.hpp"
#include "screen/registers.hpp"
#include "show/contents_menu.hpp"
#include "show/mouse.hpp"
#include "show/picture_screens.hpp"
#include "text/text_window.hpp"

namespace {

enum class Button { next, previous, index, map, about, exit };

// All bounds are exclusive.
struct HotZone {
  Button button;
  std::uint16_t left;
  std::uint16_t right;
};

struct ButtonBar {
  std::uint16_t top;
  std::uint16_t bottom;
  std::array<HotZone, 6> zones;
};

constexpr ButtonBar button_bar = {
    .top = 443,
    .bottom = 462,
    .zones = {{
        {Button::next, 137, 174},
        {Button::previous, 194, 258},
        {Button::index, 296, 337},
        {Button::map, 354, 388},
        {Button::about, 408, 451},
        {Button::exit, 489, 522},
    }},
};

// Set by the exit button; `run_reader` tests it before each poll, so the loop ends without another
// one.
bool quit_requested;

void press(Button button) {
  switch (button) {
    case Button::next:
      // The last page stays put: a click here neither scrolls nor wraps round to the first.
      if (current_page < page_count - 1) {
        ++current_page;
        scroll_page_in_from_below();
      }
      break;
    case Button::previous:
      if (current_page > 0) {
        --current_page;
        scroll_page_in_from_above();
      }
      break;
    case Button::index:
      run_contents_menu();
      break;
    case Button::map:
      // Saved before the call, because the way back from the picture overwrites `current_page`.
      saved_page = current_page;
      show_map_screen();
      break;
    case Button::about:
      saved_page = current_page;
      show_about_screen();
      break;
    case Button::exit:
      quit_requested = true;
      break;
  }
}

void press_button_at(std::uint16_t x) {
  for (const HotZone& zone : button_bar.zones) {
    // With bounds 137 and 174, x from 138 to 173 hits `next`. An x between two zones, such as 180,
    // does nothing.
    if (zone.left < x && x < zone.right) {
      press(zone.button);
      return;
    }
  }
}

}  // namespace

void start_reader() {
  select_plain_mode();
  select_pixels(all_pixels);
  select_planes(text_plane);

  // The non-throwing `new` gives null on failure, which becomes the std::runtime_error that
  // `run_show` catches; std::bad_alloc would pass it by.
  text_plane_buffer.reset(new (std::nothrow) PlaneCopy);
  if (!text_plane_buffer) {
    throw std::runtime_error("not enough memory for the text window");
  }
  // The scrolls write the whole plane back, so the copy must hold the heading and the buttons.
  select_read_plane(text_plane_number);
  pc::read_display(display_window, *text_plane_buffer);

  current_page = 0;
  scroll_page_in_from_below();

  if (pc::reset_mouse() != pc::mouse_driver_installed) {
    throw std::runtime_error("no mouse driver found; the reader needs a mouse");
  }
  pc::show_pointer();
  quit_requested = false;
  contents_selection = first_contents_selection;
}

// Nothing waits for a release: a button held down acts again and again.
void run_reader() {
  while (!quit_requested) {
    read_mouse_state();
    if (mouse_buttons != 0 && button_bar.top < mouse_y && mouse_y < button_bar.bottom) {
      press_button_at(mouse_x);
    }
  }
}
