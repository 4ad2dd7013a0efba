#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace tavern {

// An open desktop window and the means of showing draw lists in it.
class Display {
public:
    // Uses the GPU if there is one, else software. SDL_RENDER_DRIVER in the environment forces a choice.
    // Throws std::runtime_error if no window can be opened.
    static std::unique_ptr<Display> Open(const std::string& title, int width, int height);

    virtual ~Display() = default;
    virtual SDL_Window* Handle() const = 0;
    // More than the window's size in points on a dense screen.
    virtual Vec2 PixelSize() const = 0;
    virtual void Present(const DrawList& list) = 0;
    virtual DrawList::Clock::duration RasterisingBudget() const { return DrawList::kRasterisingBudget; }
    // The graphics device was reset, and its textures with it.
    virtual void ForgetTextures() {}
};

}  // namespace tavern
