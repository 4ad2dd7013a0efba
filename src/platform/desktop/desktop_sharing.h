#pragma once

#include <filesystem>

#include "platform/desktop/courier.h"
#include "platform/desktop/shell.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace tavern {

// Opens web and mail addresses, and nothing else, in the desktop's own programs.
class DesktopLinks final : public Links {
public:
    DesktopLinks(const Settings& settings, Shell& shell) : _settings(settings), _shell(shell) {}

    bool Open(const std::string& url) override;
    bool OpenSupportMail(std::string_view subject, std::string_view body) override;

private:
    const Settings& _settings;
    Shell& _shell;
};

// A desktop has no share sheet: the picture goes to the pictures folder, the words to the clipboard.
class DesktopShareSheet final : public ShareSheet {
public:
    DesktopShareSheet(Courier& courier, const Settings& settings, Shell& shell, const Clock& clock,
                      std::filesystem::path home)
        : _courier(courier), _settings(settings), _shell(shell), _clock(clock), _home(std::move(home)) {}

    void Share(const Tracked& owner, const ShareRequest& request, Answer<ShareResult> answer) override;

private:
    ShareResult HandOver(const ShareRequest& request);
    std::string Words(const ShareRequest& request) const;
    std::filesystem::path NewPicturePath() const;

    Courier& _courier;
    const Settings& _settings;
    Shell& _shell;
    const Clock& _clock;
    std::filesystem::path _home;
};

// Reviews are written on the game's page in the store.
class StorePageReview final : public Review {
public:
    StorePageReview(Courier& courier, const Settings& settings, Links& links)
        : _courier(courier), _storePage(settings.Text("links.store")), _links(links) {}

    void RequestFlow(const Tracked& owner, Outcome answer) override;
    void LaunchFlow(const Tracked& owner, Outcome answer) override;

private:
    Courier& _courier;
    std::string _storePage;
    Links& _links;
};

}  // namespace tavern
