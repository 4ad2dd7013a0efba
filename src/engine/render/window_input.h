#pragma once

union SDL_Event;

namespace tavern {

class Display;

// Hands a mouse, touch, wheel, key or text event to Input, in pixels; ignores any other.
void ForwardInput(const SDL_Event& event, const Display& display);

// Switches the system's input method on, beside the text field, while one is being edited.
void FollowTextEntry(const Display& display);

}  // namespace tavern
