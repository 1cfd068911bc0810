#pragma once

// Builds the tables and sets mode 12h.
void start_up();

// The entry function: start-up, intro, reader and exit. Returns the process's exit code.
int run_show();
