#pragma once

// The opening minute. It expects mode 12h freshly set, and leaves the reader's background on the
// screen in its colours.
void play_intro();
