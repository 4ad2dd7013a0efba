#pragma once

#include <SDL.h>

#include <memory>

#include "engine/pixels.h"

// Owning pointers to SDL's objects, for this folder's sources only.
namespace tavern::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// A surface that reads the picture's own memory.
inline Owned<SDL_Surface> ViewOf(const Pixels& picture) {
    return Owned<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tavern::sdl
