/*
 * Hands links, shared pictures and words, and review requests over to the desktop. Web and mail
 * addresses, support mail included, go through DesktopLinks::Open, which checks their prefix
 * before the shell sees them. A share runs in a courier callback: the words go to the clipboard,
 * then the picture is written as a JPEG under an unused name, and one ShareResult reports both.
 */
#include "platform/desktop/desktop_sharing.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/desktop/files.h"

namespace tavern {
namespace {

constexpr int kJpegQuality = 92;
constexpr int kBytesPerPixel = 4;

// A blank becomes %20, since mail programs show a "+" as it stands.
std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-._~";
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes above ASCII are escaped one by one, whatever the locale calls a letter, so a UTF-8
        // "é" becomes "%C3%A9" and "a&b" becomes "a%26b".
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || kPlainMarks.find(c) != std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

void WriteJpeg(const Pixels& picture, const std::filesystem::path& path) {
    // SDL only reads the pixels, but takes no const.
    void* pixels = const_cast<void*>(static_cast<const void*>(picture.rgba.data()));
    // The surface borrows the pixels instead of copying them, so the picture must outlive it. Rows
    // are packed without padding: a width of 100 gives a pitch of 400 bytes.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, kBytesPerPixel * 8,
                                           picture.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (picture.rgba.empty() || !surface || IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) != 0) {
        throw SaveError(fmt::format("Could not write {}: {}", path.string(), SDL_GetError()));
    }
}

}  // namespace

// The system's opener would also start a local file, or take an address with a leading "-" as an option.
bool DesktopLinks::Open(const std::string& url) {
    const bool isLink =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isLink && _shell.OpenUrl(url);
}

bool DesktopLinks::OpenSupportMail(std::string_view subject, std::string_view body) {
    const std::string& address = _settings.Text("links.support_mail");
    return !address.empty() &&
           Open(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body)));
}

void DesktopShareSheet::Share(const Tracked& owner, const ShareRequest& request, Answer<ShareResult> answer) {
    // The request is captured by copy, because the callback must not depend on the caller's
    // object. A planned error is answered without touching the clipboard or the disk.
    _courier.Post(Service::share, [this, request, answer = WhileAlive(owner, std::move(answer))](
                                      const std::string& plannedError) {
        answer(plannedError.empty() ? HandOver(request) : ShareResult{.error = plannedError});
    });
}

// The two halves are independent: a failed clipboard does not stop the picture, so a result can
// hold both a picturePath and an error. If both fail, the picture's error is the one kept.
ShareResult DesktopShareSheet::HandOver(const ShareRequest& request) {
    ShareResult result{.isTextCopied = _shell.Copy(Words(request))};
    if (!result.isTextCopied) result.error = "The clipboard is not available";
    if (!request.picture) return result;
    try {
        const std::filesystem::path path = NewPicturePath();
        WriteJpeg(*request.picture, path);
        result.picturePath = path.string();
    } catch (const SaveError& error) {
        result.error = error.what();
    }
    return result;
}

std::string DesktopShareSheet::Words(const ShareRequest& request) const {
    const std::string& host = _settings.Text("links.deep_link_host");
    if (host.empty() || request.linkPath.empty()) return request.text;
    const bool needsBreak = !request.text.empty() && !request.text.ends_with('\n');
    // Host and path are joined as they stand, so a slash between them must come from one of the
    // two. The text "Hi" gives "Hi", a line break, then the link.
    return fmt::format("{}{}{}{}", request.text, needsBreak ? "\n" : "", host, request.linkPath);
}

std::filesystem::path DesktopShareSheet::NewPicturePath() const {
    const std::string& chosen = _settings.Text("share.pictures_folder");
    // A chosen folder is taken relative to the home, unless it is an absolute path, which replaces
    // the home.
    const std::filesystem::path folder = chosen.empty() ? _shell.PicturesFolder() : _home / chosen;
    CreateFolder(folder);
    std::string stem = "velkas-tavern-" + _clock.LocalNow().ToString();
    std::ranges::replace_if(
        stem, [](char c) { return c == ' ' || c == ':'; }, '-');
    std::filesystem::path path = folder / (stem + ".jpg");
    // Two pictures with the same time stamp must not overwrite each other: the second gets "-2"
    // before ".jpg", the third "-3".
    for (int copy = 2; FileExists(path); ++copy) path = folder / fmt::format("{}-{}.jpg", stem, copy);
    return path;
}

void StorePageReview::RequestFlow(const Tracked& owner, Outcome answer) {
    // Only checks that a store address is set; the page itself is opened by LaunchFlow.
    _courier.Serve(Service::review, owner, std::move(answer), [this] {
        if (_storePage.empty()) throw std::runtime_error("NoStorePage");
    });
}

void StorePageReview::LaunchFlow(const Tracked& owner, Outcome answer) {
    _courier.Serve(Service::review, owner, std::move(answer), [this] {
        if (!_links.Open(_storePage)) throw std::runtime_error("StorePageNotOpened");
    });
}

}  // namespace tavern
