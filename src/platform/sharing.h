#pragma once

// The ways out of the game: the clipboard, links, the share sheet and the review flow.

#include <optional>
#include <string>
#include <string_view>

#include "engine/pixels.h"
#include "platform/answer.h"

namespace tavern {

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual bool Copy(const std::string& text) = 0;
};

// Web, store and mail links. False means that nothing opened, usually because the address's setting is
// empty; the caller tells the player so.
class Links {
public:
    virtual ~Links() = default;

    [[nodiscard]] virtual bool Open(const std::string& url) = 0;
    // A mail to the support address; subject and body are plain text.
    [[nodiscard]] virtual bool OpenSupportMail(std::string_view subject, std::string_view body) = 0;
};

struct ShareRequest {
    std::optional<Pixels> picture;
    std::string text;
    // Such as "/Start". The link is this path on the deep-link host, and is left out if there is none.
    std::string linkPath;
};

// Where things went, for the caller to tell the player.
struct ShareResult {
    // Empty if there was no picture or it could not be written.
    std::string picturePath;
    bool isTextCopied = false;
    std::string error;
};

// Hands a picture, as a JPEG, a text and a link to the player to pass on.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const Tracked& owner, const ShareRequest& request, Answer<ShareResult> answer) = 0;
};

// The store's review flow: request it, and launch it if the request succeeds.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestFlow(const Tracked& owner, Outcome answer) = 0;
    virtual void LaunchFlow(const Tracked& owner, Outcome answer) = 0;
};

}  // namespace tavern
