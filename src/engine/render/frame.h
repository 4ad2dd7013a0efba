#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/pixels.h"
#include "engine/render/draw_list.h"

// Turns the current engine's canvases into a picture. The window and screenshots share one draw list and
// its atlas, so nothing is rasterised twice.
namespace tavern {

// The list is good until the next frame is drawn or captured.
const DrawList& DrawFrame(std::optional<DrawList::Clock::time_point> deadline = {});

// The screen as it stands now, or a rectangle of its pixels; needs no window.
Pixels CaptureScreen(std::optional<Rect> area = {});

int LastFrameDrawCalls();

// For when the screen has settled at a new size and the old sizes are of no more use.
void ForgetRasterisedPictures();

}  // namespace tavern
