#include "platform/desktop/window.hpp"

#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop {
namespace {

template <typename Thing>
Thing* made(Thing* thing) {
  if (thing == nullptr) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  return thing;
}

// SDL falls back on these without a word, and the show would wait for ever for a click.
bool shows_nothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool holds_a_path(const char* variable) {
  const char* const value = SDL_getenv(variable);
  return value != nullptr && value[0] == '/';
}

std::string drivers_worth_trying() {
  // Wayland's library complains on standard error if it has nowhere to look for a display.
  const bool wayland_possible = holds_a_path("XDG_RUNTIME_DIR") || holds_a_path("WAYLAND_DISPLAY");
  std::string drivers;
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    const std::string driver = SDL_GetVideoDriver(index);
    if (!shows_nothing(driver) && (driver != "wayland" || wayland_possible)) {
      drivers += drivers.empty() ? driver : "," + driver;
    }
  }
  return drivers;
}

// Asking OpenGL would load its emulator, and 70 MB of that would stay.
bool has_gpu() {
  return access("/dev/dri/renderD128", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
}

// Without a GPU, SDL would draw through an emulated OpenGL, at eight times the cost of its own
// software renderer. Only X11 can take that renderer's pixels directly.
void avoid_emulated_opengl() {
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11") && !has_gpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

}  // namespace

Video::Video() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_worth_trying().c_str());
  // We change nothing that would need putting back, so a signal may end us on the spot.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // We keep our own time and not the monitor's; the compositor keeps the picture from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  if (SDL_Init(SDL_INIT_VIDEO) != 0 || shows_nothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw std::runtime_error("no display found; the show needs a graphical desktop");
  }
  avoid_emulated_opengl();
}

Video::~Video() {
  SDL_Quit();
}

Window::Window() {
  // With no window manager to enlarge it, a window keeps the size it is born with.
  SDL_Rect desktop{0, 0, pc::frame_width, pc::frame_height};
  SDL_GetDisplayBounds(0, &desktop);
  window_.reset(made(SDL_CreateWindow("Frostmoot", desktop.x, desktop.y, desktop.w, desktop.h,
                                      SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI)));
  renderer_.reset(made(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE)));
  frame_ = make_texture(SDL_TEXTUREACCESS_STREAMING, 1, SDL_ScaleModeNearest);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StopTextInput();  // Or an input method might take the keys.
}

// Nearest-neighbour scaling by a fraction makes some pixels wider than others, and dithering turns
// to moire; linear scaling blurs. So we go to a whole multiple with the one, and the rest of the
// way with the other.
void Window::present(const pc::Frame& frame) {
  const Viewport viewport = Viewport::fitted_to(size_in_pixels());
  const int scale = viewport.whole_scale();
  SDL_UpdateTexture(frame_.get(), nullptr, frame.data(), pc::frame_width * sizeof(pc::Pixel));
  SDL_Texture* const source =
      viewport.width == scale * pc::frame_width ? frame_.get() : enlarge(scale);

  const SDL_Rect target{viewport.left, viewport.top, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), source, nullptr, &target);
  SDL_RenderPresent(renderer_.get());
}

pc::Point Window::frame_point(int x, int y) const {
  // On a HiDPI display SDL counts positions in points, each several pixels wide.
  Size points;
  SDL_GetWindowSize(window_.get(), &points.width, &points.height);
  const Size pixels = size_in_pixels();
  return Viewport::fitted_to(pixels).frame_point((x + 0.5) * pixels.width / points.width,
                                                 (y + 0.5) * pixels.height / points.height);
}

Size Window::size_in_pixels() const {
  Size size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

Window::Owned<SDL_Texture> Window::make_texture(SDL_TextureAccess access, int scale,
                                                SDL_ScaleMode mode) const {
  Owned<SDL_Texture> texture(
      made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, access,
                             scale * pc::frame_width, scale * pc::frame_height)));
  SDL_SetTextureScaleMode(texture.get(), mode);
  return texture;
}

SDL_Texture* Window::enlarge(int scale) {
  if (scale != enlarged_scale_) {
    enlarged_ = make_texture(SDL_TEXTUREACCESS_TARGET, scale, SDL_ScaleModeLinear);
    enlarged_scale_ = scale;
  }
  SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return enlarged_.get();
}

}  // namespace desktop
