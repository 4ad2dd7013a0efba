/*
 * Translates SDL's input events into calls on the current Input, and keeps SDL's text entry in
 * step with the focused field. Mouse positions arrive in points and finger positions as fractions
 * of the window, so both are converted to pixels on the way in. The text field's rectangle makes
 * the opposite trip, from pixels to points.
 */
#include "engine/render/window_input.h"

#include <SDL.h>

#include <optional>

#include "engine/node.h"
#include "engine/render/display.h"
#include "engine/ui/input.h"

namespace tavern {
namespace {

// The mouse and the input method count in points, of which a dense screen has fewer than pixels.
float PixelsPerPoint(const Display& display) {
    // A window 400 points wide with 800 pixels gives 2. If either width is zero the factor is 1,
    // which also keeps the later division sound.
    int width = 0;
    SDL_GetWindowSize(display.Handle(), &width, nullptr);
    return width > 0 && display.PixelSize().x > 0 ? display.PixelSize().x / width : 1;
}

// Keys without an entry give nothing, and ForwardKey then checks them only for the paste shortcut.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_SPACE: return Key::space;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::forwardDelete;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        default: return std::nullopt;
    }
}

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
    const bool isDown = event.state == SDL_PRESSED;
    if (const auto key = KeyOf(event.keysym.sym)) {
        // Holding Escape must not close one page after another.
        if (event.repeat && key == Key::back) return;
        isDown ? input.KeyDown(*key) : input.KeyUp(*key);
    } else if (isDown && input.textFocus && event.keysym.sym == SDLK_v &&
               event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
        // SDL allocates this text for the caller, so it is freed with SDL_free, after Type has
        // read it.
        char* pasted = SDL_GetClipboardText();
        input.Type(pasted);
        SDL_free(pasted);
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Display& display) {
    Input& input = Input::Current();
    const auto pixel = [&](int x, int y) { return Vec2{x, y} * PixelsPerPoint(display); };
    // SDL gives fingers from 0 to 1 across the window: (0.5, 0.25) on 1080 by 1920 pixels becomes
    // (540, 480).
    const auto finger = [&] { return Vec2{event.tfinger.x, event.tfinger.y} * display.PixelSize(); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PointerDown(Input::kMouse, pixel(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            // Releases are filtered like presses, so letting go of another button does not end a
            // drag with the left one.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PointerUp(Input::kMouse, pixel(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return input.PointerMove(Input::kMouse, pixel(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
            // A trackpad reports fingers too, but they are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            return input.PointerDown(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION: return input.PointerMove(event.tfinger.fingerId, finger());
        case SDL_FINGERUP: return input.PointerUp(event.tfinger.fingerId, finger());
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ForwardKey(event.key, input);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        // This text is still being composed; the finished text comes as SDL_TEXTINPUT.
        case SDL_TEXTEDITING: return input.Compose(event.edit.text);
    }
}

// Runs in each drawn frame after the engine's step, so the rectangle follows a field that moves.
// Checking whether entry is already active limits starting and stopping to the changes.
void FollowTextEntry(const Display& display) {
    const Handle<Node>& field = Input::Current().textFocus;
    Input::Current().isScreenKeyboardShown = field && SDL_IsScreenKeyboardShown(display.Handle());
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect pixels = field->ScreenRect();
    // At 2 pixels a point, a field at 300 pixels is reported at 150.
    const auto points = [k = PixelsPerPoint(display)](float value) { return static_cast<int>(value / k); };
    SDL_Rect area{points(pixels.x), points(pixels.y), points(pixels.w), points(pixels.h)};
    SDL_SetTextInputRect(&area);
}

}  // namespace tavern
