// The text window: 25 lines over the reader's background, through which the pages scroll a pixel
// row at a time.
//
// A scroll works in `text_plane_buffer` and copies it to the display at every step. It sets no
// register, so `text_plane` must be selected, in write mode 0 with the full bit mask. Nor does it
// wait: the display bus sets its pace.
#pragma once

#include <cstdint>
#include <memory>

#include "screen/registers.hpp"
#include "screen/screen.hpp"

constexpr int text_plane_number = 1;
constexpr PlaneMask text_plane = only_plane(text_plane_number);

// The off-screen copy of the text plane. The reader makes it, and the exit releases it.
extern std::unique_ptr<PlaneCopy> text_plane_buffer;

// The page that the next scroll brings in: 0 to 27, or `blank_page`.
extern std::uint8_t current_page;

// Each hides the pointer near its end and shows it again.
void scroll_page_in_from_below();
void scroll_page_in_from_above();

// The show has no use for the remaining four. None of them touches the pointer.

// One pixel row up, with a frame wait for every line moved.
void scroll_window_up();
// One pixel row down, without a wait.
void scroll_window_down();
// Built on those two. The first takes half an hour.
void scroll_page_in_from_below_synced();
void scroll_page_in_from_above_unhidden();
