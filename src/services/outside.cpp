/*
 * Carries out the game's calls to the outside, which are opening a link, writing to support and
 * sharing, and turns each outcome into a toast. The two that open something pass the platform's
 * answer through Report, which shows the toast and hands the same answer back. Share gets its
 * answer later, through a callback. Toasts go through Tell, which reaches whichever managers exist
 * at that moment.
 */
#include "services/outside.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/text/rich_text.h"
#include "flow/game_manager.h"
#include "flow/title_manager.h"
#include "platform/platform.h"
#include "tables/text_manager.h"
#include "widgets/words.h"

namespace tavern::outside {
namespace {

constexpr const char* kRule = "-----------------------";

// Both managers are tried, so this works in the title and in the game. With neither present the
// message is dropped.
void Tell(const std::string& text) {
    if (GameManager::instance) GameManager::instance->Noti(text);
    if (TitleManager::instance) TitleManager::instance->Noti(text);
}

bool Report(bool hasOpened) {
    Tell(Tr(hasOpened ? "Noti_LinkOpened" : "Noti_NoSupport"));
    return hasOpened;
}

// The folder and the file, since a whole path would not fit in a toast.
std::string ShortPath(const std::filesystem::path& path) {
    // For example, "/data/Pictures/Tavern/card.png" is shortened to "Tavern/card.png".
    return LiteralText((path.parent_path().filename() / path.filename()).string());
}

}  // namespace

bool OpenLink(std::string_view setting) {
    const Platform& platform = Platform::Current();
    return Report(platform.links.Open(platform.settings.Text(setting)));
}

bool OpenSupportMail(std::string_view error) {
    const TextManager& texts = *TextManager::instance;
    const Device& device = Platform::Current().device;
    std::string body = texts.TextNoArabic("Cfg_Mail_Context");
    // An error goes between the player's part and the device details, under a line asking that it
    // be kept. Without one there is just a line break.
    body += error.empty() ? "\n" : fmt::format("\n\n<Error Code - Please do not delete>\n{}", error);
    // {0} is used twice, so the same rule opens and closes the details.
    body += fmt::format("\n\n{0}\nDevice Model: {1}\nDevice OS: {2}\nApp Version: {3}\n{0}", kRule,
                        device.Model(), device.OperatingSystem(), device.AppVersion());
    return Report(Platform::Current().links.OpenSupportMail(texts.TextNoArabic("Cfg_Mail_Title"), body));
}

void Share(const Tracked& owner, const ShareRequest& request, std::function<void(bool)> onClosed) {
    // Remembers whether a picture was asked for, since that decides what counts as success: a
    // saved path with a picture, copied text without one. `onClosed` must be callable, because it
    // runs after a failure too, with false.
    const auto report = [hasPicture = request.picture.has_value(),
                         onClosed = std::move(onClosed)](const ShareResult& result) {
        const bool isShared = hasPicture ? !result.picturePath.empty() : result.isTextCopied;
        if (!isShared) {
            Tell(Tr("Noti_ShareFailed"));
        } else if (hasPicture) {
            Tell(Tr("Noti_SharePicture") + "\n" + ShortPath(result.picturePath));
        } else {
            Tell(Tr("Noti_ShareCopied"));
        }
        onClosed(isShared);
    };
    Platform::Current().share.Share(owner, request, report);
}

}  // namespace tavern::outside
