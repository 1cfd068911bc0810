// A virtual X display without a window manager, on which the real executable can be watched.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/frame.hpp"
#include "tests/support/process.hpp"
#include "tests/support/scratch_folder.hpp"

// Sets DISPLAY, for this process and those that it starts. The empty desktop is white.
class XServer {
 public:
  XServer(int width, int height);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // As it is this instant, with the server's own pointer if that is showing.
  pc::Pixel pixel(int x, int y) const;
  // True once something black reaches into two opposite corners.
  bool covered() const;

  // Throws if it fails.
  static void xdotool(std::vector<std::string> arguments);
  // What a window manager does when the close button is clicked.
  static void ask_to_close_window();

 private:
  int width_;
  int height_;
  ScratchFolder folder_;
  Process server_;
  std::span<std::byte> mapping_;
};
