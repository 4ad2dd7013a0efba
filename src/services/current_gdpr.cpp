/*
 * Reads the stored consent record into plain fields and answers questions from that copy.
 * `SetData` must run first, and again after the player changes an answer.
 */
#include "services/current_gdpr.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/consent.h"

namespace tavern {
namespace {

constexpr std::array kAdvertPurposes{2, 7, 9, 10};

bool HasAttribute(std::string_view input, int index) {
    // Positions count from 1: in "011", index 2 reads the second character and gives true. Index 4
    // is past the end and gives false, as does any index into an empty text.
    return index >= 1 && index <= std::ssize(input) && input[index - 1] == '1';
}

}  // namespace

void CurrentGdpr::SetData(const Consent& consent) {
    isGdprOn = consent.PreferenceNumber("IABTCF_gdprApplies") == 1;
    purposeConsent = consent.PreferenceText("IABTCF_PurposeConsents");
    vendorConsent = consent.PreferenceText("IABTCF_VendorConsents");
    purposeLi = consent.PreferenceText("IABTCF_PurposeLegitimateInterests");
    vendorLi = consent.PreferenceText("IABTCF_VendorLegitimateInterests");
    partnerConsent = consent.PreferenceText("IABTCF_AddtlConsent");
}

bool CurrentGdpr::CanAdShow(int vendorNumber) const {
    // Each purpose needs one basis that covers both it and the vendor; a purpose under consent and
    // a vendor under legitimate interest do not add up. Different purposes may rest on different
    // bases.
    return std::ranges::all_of(kAdvertPurposes, [&](int purpose) {
        return (HasAttribute(purposeLi, purpose) && HasAttribute(vendorLi, vendorNumber)) ||
               (HasAttribute(purposeConsent, purpose) && HasAttribute(vendorConsent, vendorNumber));
    });
}

bool CurrentGdpr::IsPartnerConsent(std::string_view partnerID) const {
    std::string_view partners = partnerConsent;
    if (const size_t version = partners.find('~'); version != partners.npos)
        partners.remove_prefix(version + 1);
    // "2~89.1001~dv.70" has lost its "2~" by now, and this cuts it to "89.1001", so 70 does not
    // count as consented.
    partners = partners.substr(0, partners.find('~'));
    // Between dots, so that 189 is not taken for 89.
    return !partnerID.empty() &&
           fmt::format(".{}.", partners).find(fmt::format(".{}.", partnerID)) != std::string::npos;
}

}  // namespace tavern
