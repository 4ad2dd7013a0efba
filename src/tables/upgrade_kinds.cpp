/*
 * Translates between upgrade codes and the indexes of facilities and staff. Triggers and effects
 * are both reduced to plain integers and share the same helpers, so their codes must stay numbered
 * alike. A code outside the family asked for gives nullopt, which lets a caller try one family
 * after another.
 */
#include "tables/upgrade_kinds.h"

namespace tavern {
namespace {

constexpr int kFirstFacilityCode = static_cast<int>(Upgrade::e000);
constexpr int kLifeCode = static_cast<int>(Upgrade::life);

// A staff code is its family's base plus the member's number, except that number 9 counts as 19.
constexpr int kPowerBase = 300;
constexpr int kBonusBase = 400;
constexpr int kSpeedBase = 500;
constexpr int kOddMember = 9;
constexpr int kOddMemberOffset = 19;

std::optional<int> Facility(int code) {
    const int index = code - kFirstFacilityCode;
    return index >= 0 && index < kFacilityCount ? std::optional(index) : std::nullopt;
}

// With base 300, code 304 is member 4 and 319 is member 9, while 309 is nobody. The odd offset is
// tested first, so that the range check does not apply to it.
std::optional<int> Member(int code, int base) {
    const int offset = code - base;
    if (offset == kOddMemberOffset) return kOddMember;
    if (offset < 1 || offset > kFacilityCount || offset == kOddMember) return std::nullopt;
    return offset;
}

// Member 0 has no number in the power family; the life code stands in for it.
std::optional<int> MemberOrLife(int code) {
    return code == kLifeCode ? 0 : Member(code, kPowerBase);
}

}  // namespace

Upgrade FacilityTrigger(int buildIndex) {
    return static_cast<Upgrade>(kFirstFacilityCode + buildIndex);
}

// The inverse of StaffOf: 0 gives life, 4 gives 304 and 9 gives 319. The index is not checked.
Upgrade StaffTrigger(int guardianIndex) {
    if (guardianIndex == 0) return Upgrade::life;
    return static_cast<Upgrade>(kPowerBase +
                                (guardianIndex == kOddMember ? kOddMemberOffset : guardianIndex));
}

std::optional<int> FacilityOf(Upgrade trigger) {
    return Facility(static_cast<int>(trigger));
}

std::optional<int> StaffOf(Upgrade trigger) {
    return MemberOrLife(static_cast<int>(trigger));
}

std::optional<int> FacilityOf(UpgradeE effect) {
    return Facility(static_cast<int>(effect));
}

std::optional<int> StaffPowerOf(UpgradeE effect) {
    return MemberOrLife(static_cast<int>(effect));
}

// Bonus and speed have no counterpart to life, so neither yields 0.
std::optional<int> StaffBonusOf(UpgradeE effect) {
    return Member(static_cast<int>(effect), kBonusBase);
}

std::optional<int> StaffSpeedOf(UpgradeE effect) {
    return Member(static_cast<int>(effect), kSpeedBase);
}

}  // namespace tavern
