#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/pixels.h"
#include "engine/render/atlas.h"

namespace tavern {

class DrawList;

// A picture, named by its path under data/art without the extension ("ui/jade"); cheap to copy.
// Naming one reads only its size, and reports a missing or broken file. An empty name is no picture.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    // A picture made while the game runs, such as a capture of the screen.
    static Sprite FromPixels(Pixels pixels);
    // These two ask without reporting a problem; the path is empty if there is no such file.
    static std::filesystem::path FileOf(std::string_view name);
    static bool Exists(std::string_view name) { return !FileOf(name).empty(); }

    const std::string& Name() const;
    // In canvas units; zero when there is nothing to draw.
    Vec2 Size() const;
    explicit operator bool() const { return Size().x > 0; }
    bool operator==(const Sprite&) const = default;

    // The picture at about `scale` pixels a unit, rasterised on first use. Empty if it is broken, or
    // not ready by the list's deadline.
    std::optional<AtlasRegion> Region(DrawList& list, float scale, bool grey = false) const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

}  // namespace tavern
