// The reader: the pages over their background, and the bar of six buttons.
#pragma once

// Expects the background on the screen. Scrolls the first page in and brings up the mouse. Throws
// std::runtime_error if there is no memory for the text window, or no mouse driver.
void start_reader();

// Returns when the visitor has clicked `exit`.
void run_reader();
