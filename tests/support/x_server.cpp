/*
 * Starts an Xvfb server, maps the framebuffer file it keeps in a scratch folder, and reads pixels
 * straight out of that mapping. The static helpers reach the server through DISPLAY, which the
 * constructor sets, so an XServer must be built before they run.
 */
#include "tests/support/x_server.hpp"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <utility>

XServer::XServer(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-wr", "-noreset", "-nolisten", "tcp", "-fbdir",
               folder_.path(), "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"}) {
  // Xvfb writes the number of the display it picked to its standard output. The newline shows that
  // the number is complete, so 12 cannot be read as 1.
  if (!eventually([this] { return server_.output.text().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.errors.text());
  }
  const std::string number = std::to_string(std::stoi(server_.output.text()));
  const std::string display = ":" + number;
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);  // Not the developer's own Wayland desktop.

  const std::filesystem::path screen = folder_.path() / "Xvfb_screen0";
  const std::size_t size = std::filesystem::file_size(screen);
  const int file = open(screen.c_str(), O_RDONLY);
  // A shared mapping sees what the server draws later, and it outlives the descriptor closed
  // below.
  mapping_ = {static_cast<std::byte*>(mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0)), size};
  close(file);
}

XServer::~XServer() {
  munmap(mapping_.data(), mapping_.size());
}

// The file ends with the pixels.
pc::Pixel XServer::pixel(int x, int y) const {
  pc::Pixel pixel = 0;
  // Counting from the end skips whatever precedes the pixels. At 640 by 480, pixel (639, 479)
  // starts (1 * 640 - 639) * 4 = 4 bytes from the end.
  const std::size_t from_end = ((height_ - y) * width_ - x) * sizeof pixel;
  std::memcpy(&pixel, mapping_.last(from_end).data(), sizeof pixel);
  return pixel & 0xFFFFFF;
}

bool XServer::covered() const {
  return pixel(0, 0) == 0 && pixel(width_ - 1, height_ - 1) == 0;
}

void XServer::xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Process tool(std::move(arguments));
  if (tool.await_exit_code() != 0) {
    throw std::runtime_error("xdotool failed: " + tool.errors.text());
  }
}

void XServer::ask_to_close_window() {
  Process search({"xdotool", "search", "--onlyvisible", "--name", "Frostmoot"});
  search.await_exit_code();
  Display* const display = XOpenDisplay(nullptr);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(search.output.text());
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With an empty event mask the message goes to the client that created the window. Closing the
  // display flushes it.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}
