#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <vector>

#include "engine/assets.h"
#include "engine/problems.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_file.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tavern {
namespace {

constexpr float kLongestSide = 4000;
// A picture zoomed far past the screen is mostly out of sight, and at full size it would take tens of
// megabytes for a moment. It is rasterised at most this many screens large, and drawn a little soft.
constexpr float kMostScreens = 2;
// A sprite gets its first few sizes exactly. One that keeps asking for others is being resized by an
// animation, and makes do with any size that is near.
constexpr std::size_t kExactSizes = 4;
constexpr float kNearRatio = 1.4f;

// One size of a sprite: in the atlas, or still being rasterised on another thread.
struct Raster {
    float scale;
    bool grey;
    std::future<Pixels> pending;
    AtlasRegion region;
};

// Each thread that rasterises would otherwise get a heap of its own and keep what it freed there, which held
// tens of megabytes more than the game uses.
void LimitHeaps() {
#ifdef __GLIBC__
    static const bool isLimited = mallopt(M_ARENA_MAX, 2) == 1;
    (void)isLimited;
#endif
}

// Rasterising a burst of pictures leaves megabytes of freed scratch in the heaps, which the process would
// keep resident. The last job of a burst hands it back, on its own thread.
std::atomic<int> runningJobs = 0;

void ReleaseScratch() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

float Mismatch(const Raster& raster, float scale) {
    return std::max(raster.scale / scale, scale / raster.scale);
}

Pixels Greyed(Pixels picture, bool grey) {
    for (std::size_t i = 0; grey && i < picture.rgba.size(); i += 4) {
        std::uint8_t* rgb = &picture.rgba[i];
        std::fill_n(rgb, 3, static_cast<std::uint8_t>((rgb[0] * 77 + rgb[1] * 150 + rgb[2] * 29) >> 8));
    }
    return picture;
}

}  // namespace

struct Sprite::Data {
    std::string name;
    std::filesystem::path file;
    Pixels pixels;  // In place of a file.
    Vec2 size;
    bool isVector = false;
    std::vector<Raster> rasters;

    void ReportUnusable() const {
        ReportProblem(fmt::format("{} sprite: {}", file.empty() ? "missing" : "broken", name));
    }

    Raster* Nearest(float scale, bool grey, bool mustBeReady) {
        Raster* nearest = nullptr;
        for (Raster& raster : rasters) {
            if (raster.grey != grey || (mustBeReady && raster.pending.valid())) continue;
            if (!nearest || Mismatch(raster, scale) < Mismatch(*nearest, scale)) nearest = &raster;
        }
        return nearest;
    }

    Raster& Request(float scale, bool grey) {
        const float halfPixel = 0.5f / (std::max(size.x, size.y) * scale);
        const float tolerance = rasters.size() < kExactSizes ? 1 + halfPixel : kNearRatio;
        Raster* nearest = Nearest(scale, grey, false);
        if (nearest && Mismatch(*nearest, scale) <= tolerance) return *nearest;

        const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
        LimitHeaps();
        ++runningJobs;
        auto job = [file = file, pixels = pixels, width, height, grey] {
            Pixels picture = Greyed(file.empty() ? pixels : LoadPicture(file, width, height), grey);
            if (--runningJobs == 0) ReleaseScratch();
            return picture;
        };
        rasters.push_back({scale, grey, std::async(std::launch::async, std::move(job))});
        return rasters.back();
    }

    void Finish(Raster& raster, Atlas& atlas) {
        raster.region = atlas.Add(raster.pending.get());
        if (atlas.Holds(raster.region)) return;
        size = {};
        ReportUnusable();
    }
};

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    static std::map<std::string, std::shared_ptr<Data>, std::less<>> known;
    auto entry = known.find(name);
    if (entry == known.end()) {
        auto data = std::make_shared<Data>();
        data->name = name;
        data->file = FileOf(name);
        data->size = ReadPictureSize(data->file).value_or(Vec2{});
        data->isVector = data->file.extension() == ".svg";
        entry = known.emplace(name, std::move(data)).first;
    }
    _data = entry->second;
    if (!*this) _data->ReportUnusable();
}

Sprite Sprite::FromPixels(Pixels pixels) {
    Sprite sprite;
    sprite._data = std::make_shared<Data>();
    sprite._data->size = {pixels.width, pixels.height};
    sprite._data->pixels = std::move(pixels);
    return sprite;
}

std::filesystem::path Sprite::FileOf(std::string_view name) {
    for (const char* extension : {"svg", "png"}) {
        std::error_code ignored;
        auto file = AssetPath(fmt::format("art/{}.{}", name, extension));
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return {};
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2{};
}

std::optional<AtlasRegion> Sprite::Region(DrawList& list, float scale, bool grey) const {
    if (!*this || !(scale > 0)) return std::nullopt;
    Data& data = *_data;
    if (data.isVector) {
        scale = std::min(scale, kLongestSide / std::max(data.size.x, data.size.y));
        const Vec2 screen = list.ScreenSize();
        const float mostArea = kMostScreens * screen.x * screen.y;
        if (mostArea > 0) scale = std::min(scale, std::sqrt(mostArea / (data.size.x * data.size.y)));
    } else {
        scale = 1;
    }
    std::erase_if(data.rasters, [&](const Raster& raster) {
        return !raster.pending.valid() && !list.atlas.Holds(raster.region);
    });

    Raster* raster = &data.Request(scale, grey);
    if (raster->pending.valid()) {
        if (!list.deadline || raster->pending.wait_until(*list.deadline) == std::future_status::ready) {
            data.Finish(*raster, list.atlas);
        } else {
            raster = data.Nearest(scale, grey, true);
        }
    }
    return raster && *this ? std::optional(raster->region) : std::nullopt;
}

}  // namespace tavern
