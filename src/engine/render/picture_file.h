#pragma once

#include <filesystem>
#include <optional>

#include "engine/math.h"
#include "engine/pixels.h"

namespace tavern {

// The size that an SVG or PNG file declares, read without decoding it; empty if the file is broken.
std::optional<Vec2> ReadPictureSize(const std::filesystem::path& file);

// Decodes a file, an SVG at the given size in pixels. The result is empty if the file is broken.
// Safe to call from any thread.
Pixels LoadPicture(const std::filesystem::path& file, int svgWidth, int svgHeight);

// Writes a JPEG if the name ends in .jpg or .jpeg, else a PNG. Reports a failure as a problem.
bool SavePicture(const Pixels& picture, const std::filesystem::path& file);

}  // namespace tavern
