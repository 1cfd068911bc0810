#pragma once

// Prints the closing credits and waits for a key. Throws std::runtime_error if they cannot be
// written.
void show_credits();
