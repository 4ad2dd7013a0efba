#pragma once

#include <string>
#include <string_view>

namespace tavern {

class Consent;

// One reading of the player's consent record, as the IAB's TCF version 2 lays it out.
struct CurrentGdpr {
    void SetData(const Consent& consent);
    // Whether the advert service with this number in the vendor list may show adverts.
    bool CanAdShow(int vendorNumber) const;
    bool IsPartnerConsent(std::string_view partnerID) const;

    // The regulation applies to this player.
    bool isGdprOn = false;
    // A '0' or '1' for each purpose or vendor, counted from 1. "Li" is legitimate interest.
    std::string purposeConsent;
    std::string vendorConsent;
    std::string purposeLi;
    std::string vendorLi;
    // Such as "2~89.1001~dv.70": a version, the partners consented to, and those that were only disclosed.
    std::string partnerConsent;
};

}  // namespace tavern
