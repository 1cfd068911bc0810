#include "show/credits.hpp"

#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/pc.hpp"

namespace {

constexpr std::array<std::string_view, 10> credit_lines = {
    "\n",
    "\n You have just seen the official invitation intro for Frostmoot 1999.",
    "\n",
    "\n   Code, gfx, design & music: Sleet (Joren Askvik) - sleet@frostmoot.example.",
    "\n   Introtext, rules & stuff : Mittens & the rest of the Chilblain crew.",
    "\n",
    "\n",
    "\n",
    "\n                       Fanmail to: sleet@frostmoot.example",
    "\n",
};

}  // namespace

void show_credits() {
  for (const std::string_view line : credit_lines) {
    if (!pc::print(line)) {
      throw std::runtime_error("cannot write the credits to standard output");
    }
  }
  // A key typed earlier in the show is still queued, and ends this wait at once.
  pc::read_key();
}
