// A window over the whole desktop that shows frames as large as they fit, sharp and even.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/desktop/viewport.hpp"
#include "platform/frame.hpp"

namespace desktop {

// SDL's video, on a display that somebody can see. Throws if there is none.
class Video {
 public:
  Video();
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

// Throws std::runtime_error when SDL fails.
class Window {
 public:
  Window();

  void present(const pc::Frame& frame);

  // The frame's pixel under a position that SDL reported.
  pc::Point frame_point(int x, int y) const;

 private:
  struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  template <typename Thing>
  using Owned = std::unique_ptr<Thing, Destroy>;

  Size size_in_pixels() const;
  Owned<SDL_Texture> make_texture(SDL_TextureAccess access, int scale, SDL_ScaleMode mode) const;
  SDL_Texture* enlarge(int scale);

  Video video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  Owned<SDL_Texture> frame_;
  Owned<SDL_Texture> enlarged_;
  int enlarged_scale_ = 0;
};

}  // namespace desktop
