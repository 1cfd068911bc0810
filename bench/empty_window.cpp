// A black SDL window over the whole desktop: the memory that the show cannot be blamed for.
#include "platform/desktop/window.hpp"

int main() {
  const desktop::Video video;  // So that it gets the same renderer as the show.
  SDL_Rect desktop{};
  SDL_GetDisplayBounds(0, &desktop);
  SDL_Window* const window =
      SDL_CreateWindow("Empty", 0, 0, desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
}
