/*
 * Registers the showcase as a scene, loads it and runs it in a window, then returns 1 if any
 * problem was recorded and 0 if there was none.
 */
#include "engine/audio/audio_device.h"
#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/ui/input.h"
#include "showcase/showcase.h"

int main() {
    using namespace tavern;
    Guarded([] {
        Engine engine;
        engine.targetFrameRate = 60;
        engine.keepScreenAwake = true;
        Input input(engine);
        engine.persistent().AddChild("AudioDevice").Add<AudioDevice>();
        engine.RegisterScene("Showcase", BuildShowcase);
        engine.LoadScene("Showcase");
        Window(engine, {.title = "Showcase"}).Run([] {});
    });
    return Problems().empty() ? 0 : 1;
}
