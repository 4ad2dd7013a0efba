/*
 * Shows finished draw lists in an SDL window, through the GPU or in software; Display::Open
 * settles which. On the GPU, Present first brings a texture for each atlas page up to date, then
 * turns each batch into one geometry call. In software, it paints the list into memory and
 * converts that into the window's surface.
 */
#include "engine/render/display.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/problems.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texel.h"

namespace tavern {
namespace {

// Gives source + destination * (1 - source alpha). A corner with zero alpha thus adds its colour
// and leaves the background whole, so additive and normal polygons can share a batch.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuDisplay : public Display {
public:
    GpuDisplay(sdl::Owned<SDL_Window> window, sdl::Owned<SDL_Renderer> renderer)
        : _window(std::move(window)), _renderer(std::move(renderer)) {}

    SDL_Window* Handle() const override { return _window.get(); }

    Vec2 PixelSize() const override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        return {width, height};
    }

    void Present(const DrawList& list) override {
        const auto& pages = list.atlas.Pages();
        // Texture i mirrors page i, so Draw can look it up by the batch's page. The uploads all
        // come before the first batch is drawn.
        _textures.resize(pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) Upload(pages[i], _textures[i]);
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer.get());
        for (const DrawList::Batch& batch : list.Batches()) Draw(list, batch);
        SDL_RenderPresent(_renderer.get());
    }

    // Their serials and counts go too, so the next Present makes new textures and uploads every
    // listed change again.
    void ForgetTextures() override { _textures.clear(); }

private:
    struct PageTexture {
        sdl::Owned<SDL_Texture> texture;
        std::uint32_t serial = 0;
        std::size_t changesSeen = 0;
    };

    // A new serial means that the page was filled afresh, so the old texture goes and the count
    // restarts at zero. Otherwise only the changes added since the last call are sent.
    void Upload(const AtlasPage& page, PageTexture& copy) {
        if (copy.serial != page.serial) {
            // The serial is noted before the texture exists, so a failure is reported once for
            // this filling and not at every frame. Draw skips the page meanwhile.
            copy = {nullptr, page.serial};
            if (page.serial == 0) return;
            copy.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ABGR8888,
                                                 SDL_TEXTUREACCESS_STATIC, page.width, page.height));
            if (!copy.texture) return ReportProblem(fmt::format("cannot make a texture: {}", SDL_GetError()));
            SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
            SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
        }
        for (; copy.texture && copy.changesSeen < page.changes.size(); ++copy.changesSeen) {
            const Rect& change = page.changes[copy.changesSeen];
            const SDL_Rect area{int(change.x), int(change.y), int(change.w), int(change.h)};
            // The pitch is a full page row, however narrow the change. On a page 1024 wide, a
            // change at (10, 3) starts at texel 3 * 1024 + 10 = 3082, with rows 4096 bytes apart.
            SDL_UpdateTexture(copy.texture.get(), &area, &page.texels[area.y * page.width + area.x],
                              page.width * 4);
        }
    }

    void Draw(const DrawList& list, const DrawList::Batch& batch) {
        SDL_Texture* texture = _textures[batch.page].texture.get();
        if (!texture) return;
        const AtlasPage& page = list.atlas.Pages()[batch.page];
        _vertices.clear();
        _indices.clear();
        for (const DrawList::Polygon& polygon : list.PolygonsOf(batch)) {
            const int first = static_cast<int>(_vertices.size());
            for (const Vertex& corner : list.CornersOf(polygon)) {
                const auto byte = [&](int i) { return static_cast<Uint8>(texel::Channel(corner.color, i)); };
                _vertices.push_back({{corner.position.x, corner.position.y},
                                     {byte(0), byte(1), byte(2), byte(3)},
                                     {corner.texel.x / page.width, corner.texel.y / page.height}});
            }
            // A fan around the first corner, which suits only convex polygons. Five corners from
            // vertex 8 on give (8, 9, 10), (8, 10, 11) and (8, 11, 12).
            for (int i = 2; i < polygon.vertexCount; ++i) {
                _indices.insert(_indices.end(), {first, first + i - 1, first + i});
            }
        }
        SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }

    // Destroyed in reverse order: textures must go before the renderer, and the renderer before
    // the window.
    sdl::Owned<SDL_Window> _window;
    sdl::Owned<SDL_Renderer> _renderer;
    std::vector<PageTexture> _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

class SoftwareDisplay : public Display {
public:
    explicit SoftwareDisplay(sdl::Owned<SDL_Window> window) : _window(std::move(window)) {}

    SDL_Window* Handle() const override { return _window.get(); }

    Vec2 PixelSize() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
        return surface ? Vec2{surface->w, surface->h} : Vec2{};
    }

    void Present(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(_window.get());
        // After a resize the list may still have the old size. The copy below takes its row length
        // from the surface, so such a frame is dropped.
        if (!surface || PixelSize() != list.ScreenSize()) return;
        _renderer.Render(list);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_XBGR8888, _renderer.Frame(), surface->w * 4,
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(_window.get());
    }

    DrawList::Clock::duration RasterisingBudget() const override {
        return DrawList::kSoftwareRasterisingBudget;
    }

private:
    sdl::Owned<SDL_Window> _window;
    SoftwareRenderer _renderer;
};

// Asked first because merely loading OpenGL to find out costs tens of megabytes for good.
bool HasGpuDevice() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// Without a GPU, Mesa imitates one, at several times the time and memory that our own renderer takes.
bool IsImitatedGpu() {
    constexpr unsigned kGlRenderer = 0x1F01;
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// The window stays hidden, so one that Open discards along with its renderer is never seen.
sdl::Owned<SDL_Window> OpenHiddenWindow(const std::string& title, int width, int height) {
    sdl::Owned<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

}  // namespace

// SDL's video must be initialised first, since the driver's name is null until then. A forced
// render driver skips the GPU checks, but still gives way to software if its renderer fails.
std::unique_ptr<Display> Display::Open(const std::string& title, int width, int height) {
    // Only X11 takes plain pixels; elsewhere SDL would pass them through the imitated GPU anyway.
    const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    const bool isForced = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (isForced || !isX11 || HasGpuDevice()) {
        auto window = OpenHiddenWindow(title, width, height);
        sdl::Owned<SDL_Renderer> renderer(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // Setting the blend mode doubles as a test, for SDL refuses one that the renderer does not
        // support. IsImitatedGpu comes last because it asks the OpenGL context that the renderer
        // made.
        if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0 &&
            (isForced || !isX11 || !IsImitatedGpu())) {
            return std::make_unique<GpuDisplay>(std::move(window), std::move(renderer));
        }
    }
    // Keeps SDL from routing the window's surface through a renderer of its own; it must be set
    // before the first surface is asked for.
    if (isX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A new window, because SDL does not allow a renderer and a window surface on the same one.
    return std::make_unique<SoftwareDisplay>(OpenHiddenWindow(title, width, height));
}

}  // namespace tavern
