/*
 * Decides from the region and the stored preferences whether a consent form is due, shows it
 * through the presenter and records the choice. Questions are answered at once from the
 * preferences in memory, while updates, forms and recording go through the courier and finish in a
 * later Pump. A form takes two such trips, one to open it and one to record the choice, and a
 * planned fault can strike at either.
 */
#include "platform/desktop/desktop_consent.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/desktop/files.h"

namespace tavern {
namespace {

constexpr const char* kGdprApplies = "IABTCF_gdprApplies";
constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
constexpr const char* kGppString = "IABGPP_HDR_GppString";
// The purpose strings have this many characters, one for each purpose.
constexpr int kPurposes = 11;

// An unknown name throws, and since the constructor calls this, no DesktopConsent comes to exist
// with a bad region.
ConsentRegion RegionNamed(const std::string& name) {
    if (name == "none") return ConsentRegion::none;
    if (name == "gdpr") return ConsentRegion::gdpr;
    if (name == "us") return ConsentRegion::us;
    throw SettingsError(R"(the setting "consent.region" must be "none", "gdpr" or "us")");
}

// A preference of the wrong type counts as missing.
template <class T>
T Preference(const SaveValue& preferences, std::string_view key) {
    const SaveValue* value = preferences.Find(key);
    const T* held = value == nullptr ? nullptr : std::get_if<T>(&value->Held());
    return held == nullptr ? T() : *held;
}

}  // namespace

DesktopConsent::DesktopConsent(Courier& courier, const Settings& settings, std::filesystem::path file)
    : _courier(courier),
      _settings(settings),
      _file(std::move(file)),
      _region(RegionNamed(settings.Text("consent.region"))),
      _preferences(ReadRecordOrEmpty(_file)) {}

void DesktopConsent::UpdateInformation(const Tracked& owner, Outcome answer) {
    _courier.Serve(Service::consentInformation, owner, std::move(answer),
                   [this] { _preferences.Set(kGdprApplies, _region == ConsentRegion::gdpr ? 1 : 0); });
}

void DesktopConsent::ShowFormIfRequired(const Tracked& owner, Outcome answer) {
    // Whether a form is needed is settled now, not when the courier gets to the task.
    ShowForm(WhileAlive(owner, std::move(answer)), IsFormRequired());
}

void DesktopConsent::ShowPrivacyOptionsForm(const Tracked& owner, Outcome answer) {
    ShowForm(WhileAlive(owner, std::move(answer)), IsPrivacyOptionsRequired());
}

int DesktopConsent::PreferenceNumber(std::string_view key) const {
    return static_cast<int>(Preference<std::int64_t>(_preferences, key));
}

std::string DesktopConsent::PreferenceText(std::string_view key) const {
    return Preference<std::string>(_preferences, key);
}

bool DesktopConsent::IsFormRequired() const {
    if (_region == ConsentRegion::none) return false;
    // A refusal is stored as a row of zeros, which isn't empty, so under GDPR either choice stops
    // the form from coming back.
    return PreferenceText(_region == ConsentRegion::gdpr ? kPurposeConsents : kGppString).empty();
}

void DesktopConsent::ShowForm(Outcome answer, bool isWanted) {
    _courier.Post(Service::consentForm, [this, answer, isWanted](const std::string& plannedError) {
        // A form that isn't wanted counts as success, with an empty error.
        if (!plannedError.empty() || !isWanted) return answer(plannedError);
        if (!_presenter) return answer("NoConsentForm");
        const Answer<bool> close = [this, answer](bool isAgreed) {
            // The caller hears back only after the choice has been recorded, and gets the text of
            // a runtime_error if that fails.
            _courier.Serve(Service::consentForm, *this, answer, [this, isAgreed] { Record(isAgreed); });
        };
        _presenter(_region, WhileAlive(*this, close));
    });
}

// The plain form is all or nothing, and claims no legitimate interest.
void DesktopConsent::Record(bool isAgreed) {
    if (_region == ConsentRegion::us) {
        _preferences.Set(kGppString,
                         _settings.Text(isAgreed ? "consent.gpp_allowed" : "consent.gpp_opted_out"));
    } else {
        const char choice = isAgreed ? '1' : '0';
        // Vendor number 5 gives "00000", and dropping one character and adding the choice gives
        // "00001", so the vendor's place in the text is its number. The minimum of 1 keeps
        // substr(1) within the text.
        const std::string noVendors(std::max(_settings.Number("consent.vendor_number"), 1), '0');
        const std::string partners = fmt::format("{}.{}", _settings.Text("consent.first_partner"),
                                                 _settings.Text("consent.second_partner"));
        _preferences.Set(kPurposeConsents, std::string(kPurposes, choice));
        _preferences.Set("IABTCF_VendorConsents", noVendors.substr(1) + choice);
        _preferences.Set("IABTCF_PurposeLegitimateInterests", std::string(kPurposes, '0'));
        _preferences.Set("IABTCF_VendorLegitimateInterests", noVendors);
        _preferences.Set("IABTCF_AddtlConsent", isAgreed ? "1~" + partners : "");
    }
    ReplaceFile(_file, _preferences.ToJson());
}

}  // namespace tavern
