/*
 * Powers the machine on, then returns the show's exit code as the process's own.
 */
#include "platform/pc.hpp"
#include "show/show.hpp"

int main() {
  pc::power_on();
  return run_show();
}
