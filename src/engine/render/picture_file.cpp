#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/problems.h"
#include "engine/render/sdl_handles.h"

namespace tavern {
namespace {

constexpr int kJpegQuality = 92;

// The leading numbers of one of a tag's attributes; zero for each that is not there.
std::array<float, 4> NumbersOf(std::string_view tag, std::string_view attribute) {
    std::array<float, 4> numbers{};
    const std::string key = fmt::format("{}=", attribute);
    std::size_t at = tag.find(key);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
        at = tag.find(key, at + 1);
    if (at == tag.npos) return numbers;

    const char* const end = tag.data() + tag.size();
    const char* next = std::min(tag.data() + at + key.size() + 1, end);
    for (float& number : numbers) {
        while (next != end && (*next == ' ' || *next == ',')) ++next;
        next = std::from_chars(next, end, number).ptr;
        if (next != end && *next == '%') return {};
    }
    return numbers;
}

// Up to its closing bracket; empty if the document is not whole.
std::string_view RootTag(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos || text.rfind("</svg>") == text.npos) return {};
    return text.substr(start, text.find('>', start) - start);
}

Vec2 SvgSize(std::string_view text) {
    const std::string_view tag = RootTag(text);
    const Vec2 declared{NumbersOf(tag, "width")[0], NumbersOf(tag, "height")[0]};
    if (declared.x > 0 && declared.y > 0) return declared;
    const auto box = NumbersOf(tag, "viewBox");
    return {box[2], box[3]};
}

Vec2 PngSize(std::string_view bytes) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + 4) return {};
    const auto bigEndian = [&](std::size_t at) {
        float value = 0;
        for (const char byte : bytes.substr(at, 4)) value = value * 256 + static_cast<unsigned char>(byte);
        return value;
    };
    return {bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

// SDL keeps a drawing's proportions and rounds its size up, which leaves a half-empty last row or column
// that shows as a seam between tiles. A new root element stretches the drawing to whole pixels instead,
// and the old one becomes a group (which the reader does not need closed) to pass on its styles.
std::string StretchedSvg(std::string_view text, int width, int height) {
    const std::string_view tag = RootTag(text);
    const Vec2 size = SvgSize(text);
    if (size.x <= 0 || size.y <= 0) return {};
    auto box = NumbersOf(tag, "viewBox");
    if (box[2] <= 0 || box[3] <= 0) box = {0, 0, size.x, size.y};
    const std::string_view attributes = tag.substr(std::string_view("<svg").size());
    const std::string_view body = text.substr(tag.data() + tag.size() - text.data());
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"><g{}{})", width,
                       height, fmt::join(box, " "), attributes, body);
}

sdl::Owned<SDL_Surface> Decode(const std::filesystem::path& file, int svgWidth, int svgHeight) {
    if (file.extension() != ".svg") return sdl::Owned<SDL_Surface>(IMG_Load(file.c_str()));
    const std::string text = StretchedSvg(ReadBytes(file), svgWidth, svgHeight);
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!source) return nullptr;
    sdl::Owned<SDL_Surface> surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return surface;
}

}  // namespace

std::optional<Vec2> ReadPictureSize(const std::filesystem::path& file) {
    const std::string bytes = ReadBytes(file);
    const Vec2 size = file.extension() == ".svg" ? SvgSize(bytes) : PngSize(bytes);
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Pixels LoadPicture(const std::filesystem::path& file, int svgWidth, int svgHeight) {
    auto surface = Decode(file, svgWidth, svgHeight);
    if (!surface) return {};
    // A zoomed picture may take tens of megabytes, so it is converted only when it has to be.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return {};
    }

    Pixels picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.rgba.resize(picture.width * picture.height * 4);
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), picture.width * 4);
    return picture;
}

bool SavePicture(const Pixels& picture, const std::filesystem::path& file) {
    const auto surface = sdl::ViewOf(picture);
    const bool isJpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    const bool saved = surface && (isJpeg ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
                                          : IMG_SavePNG(surface.get(), file.c_str())) == 0;
    if (!saved) ReportProblem(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    return saved;
}

}  // namespace tavern
