// The table of contents, from which the visitor jumps to a page.
#pragma once

#include <cstdint>

// The line of the entry that was highlighted last, in this opening of the menu or an earlier one.
extern std::uint8_t contents_selection;
constexpr std::uint8_t first_contents_selection = 21;

void build_contents_lines();

// Runs until a click. Returns with `current_page` set, `text_plane` selected and the pointer shown.
void run_contents_menu();
