// The map and the about screen: a picture in place of the reader, until Esc or a mouse button.
#pragma once

#include <cstdint>

// The page to come back to. The caller sets it.
extern std::uint8_t saved_page;

// Both return with that page in the window, `text_plane` selected and the pointer shown.
void show_map_screen();
void show_about_screen();
