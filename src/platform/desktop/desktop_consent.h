/*
 * Declares consent that is worked out from two things held in memory, the region and the
 * preferences, so its const questions need neither the courier nor the file.
 */
#pragma once

#include <filesystem>

#include "platform/consent.h"
#include "platform/desktop/courier.h"
#include "platform/save_value.h"
#include "platform/settings.h"

namespace tavern {

// Consent for the region that the settings name, asked with the game's own form and kept in a file.
class DesktopConsent final : public Consent, public Tracked {
public:
    DesktopConsent(Courier& courier, const Settings& settings, std::filesystem::path file);

    void SetFormPresenter(FormPresenter presenter) override { _presenter = std::move(presenter); }
    void UpdateInformation(const Tracked& owner, Outcome answer) override;
    void ShowFormIfRequired(const Tracked& owner, Outcome answer) override;
    void ShowPrivacyOptionsForm(const Tracked& owner, Outcome answer) override;
    bool IsPrivacyOptionsRequired() const override { return _region != ConsentRegion::none; }
    // True as soon as no choice is outstanding, which is not the same as the player having agreed.
    bool CanRequestAds() const override { return !IsFormRequired(); }
    int PreferenceNumber(std::string_view key) const override;
    std::string PreferenceText(std::string_view key) const override;

private:
    bool IsFormRequired() const;
    void ShowForm(Outcome answer, bool isWanted);
    void Record(bool isAgreed);

    Courier& _courier;
    const Settings& _settings;
    std::filesystem::path _file;
    // Set once from the settings, so a later change to them has no effect here.
    ConsentRegion _region;
    SaveValue _preferences;
    // May be empty, and then a form that is wanted fails with "NoConsentForm".
    FormPresenter _presenter;
};

}  // namespace tavern
