/*
 * Turns the text of one CSV cell into a typed value, with an overload of ParseCell for each
 * supported column type. Numbers go through ParseNumber, and enumerations through ParseEnum, which
 * tries a map of names first and a numeric code second. An enumeration overload builds its map on
 * its first call and keeps it in a local static. A name's place in a list gives its number, so the
 * lists must follow the order of the enumerations, and a name put in the middle renumbers those
 * after it.
 */
#include "tables/cell_parsers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>

namespace tavern {
namespace {

// The transparent std::less<> lets find take a string_view without building a std::string for the
// lookup.
template <class Enum>
using Names = std::map<std::string, Enum, std::less<>>;

// Accepts a cell only if the whole of it is one number: "12a" stops short of the end, an empty
// cell or one with a leading space fails at once, and "inf" parses as a float but is not finite.
// After a failure value may already have changed, as "12a" leaves 12 in an int.
template <class Number>
bool ParseNumber(std::string_view cell, Number& value) {
    const char* end = cell.data() + cell.size();
    const auto [next, error] = std::from_chars(cell.data(), end, value);
    return error == std::errc() && next == end && std::isfinite(value);
}

template <class Enum>
bool ParseEnum(std::string_view cell, const Names<Enum>& names, Enum& value) {
    if (const auto named = names.find(cell); named != names.end()) {
        value = named->second;
        return true;
    }
    // A code is cast without a range check, so code that uses the value as an index must test it
    // first.
    int code = 0;
    if (!ParseNumber(cell, code)) return false;
    value = static_cast<Enum>(code);
    return true;
}

template <class Enum>
Names<Enum> NumberedFromZero(std::initializer_list<const char*> list) {
    Names<Enum> names;
    // The size is read before the insertion, so the first name gets 0 and the second 1.
    for (const char* name : list) names.emplace(name, static_cast<Enum>(names.size()));
    return names;
}

// Triggers and effects that concern rows share their names and codes.
template <class Enum>
Names<Enum> WithRowKinds(Names<Enum> names) {
    names.insert({{"allBuild", Enum::allBuild}, {"allGuardian", Enum::allGuardian}, {"life", Enum::life}});
    for (int i = 0; i < kFacilityCount; ++i) {
        // Facilities count from 0 and staff from 1, so i = 0 adds "e000" and "g001".
        names.emplace(fmt::format("e{:03}", i), static_cast<Enum>(FacilityTrigger(i)));
        names.emplace(fmt::format("g{:03}", i + 1), static_cast<Enum>(StaffTrigger(i + 1)));
    }
    return names;
}

Names<UpgradeE> EffectNames() {
    using enum UpgradeE;
    auto names =
        WithRowKinds(NumberedFromZero<UpgradeE>({"open", "stageStart", "openHp", "openClear", "openDay",
                                                 "openEnemyCount", "clearEffect", "clearBossEffect"}));
    names.insert({{"rewardCash", rewardCash},
                  {"rewardAdBonus", rewardAdBonus},
                  {"rewardTime", rewardTime},
                  {"achBuildEffect", achBuildEffect},
                  {"e000_P", e000_P}});
    for (int member = 1; member <= kFacilityCount; ++member) {
        // The distance from g001 is measured once and reused for the _B and _S blocks, so those
        // two must keep their members in the same order and spacing as the plain one.
        const int offset = static_cast<int>(StaffTrigger(member)) - static_cast<int>(g001);
        names.emplace(fmt::format("g{:03}_B", member),
                      static_cast<UpgradeE>(static_cast<int>(g001_B) + offset));
        names.emplace(fmt::format("g{:03}_S", member),
                      static_cast<UpgradeE>(static_cast<int>(g001_S) + offset));
    }
    return names;
}

}  // namespace

bool ParseCell(std::string_view cell, std::string& value) {
    value = cell;
    return true;
}

bool ParseCell(std::string_view cell, bool& value) {
    // Spreadsheets save these in capitals.
    value = cell == "true" || cell == "TRUE";
    // The result tells whether the cell was a boolean, not what it held: "FALSE" returns true with
    // value false, while "1", "True" and an empty cell return false.
    return value || cell == "false" || cell == "FALSE";
}

bool ParseCell(std::string_view cell, int& value) {
    return ParseNumber(cell, value);
}

bool ParseCell(std::string_view cell, float& value) {
    return ParseNumber(cell, value);
}

bool ParseCell(std::string_view cell, double& value) {
    return ParseNumber(cell, value);
}

bool ParseCell(std::string_view cell, Upgrade& value) {
    static const auto names = WithRowKinds(NumberedFromZero<Upgrade>(
        {"nowStage", "rebirth", "touchCount", "touchRewardAd", "completeAchCount"}));
    return ParseEnum(cell, names, value);
}

bool ParseCell(std::string_view cell, UpgradeE& value) {
    static const auto names = EffectNames();
    return ParseEnum(cell, names, value);
}

bool ParseCell(std::string_view cell, Achieve& value) {
    static const auto names = NumberedFromZero<Achieve>(
        {"touchCount", "bestIncGold", "bestGetGold", "lvUpCountAdd", "bestStageNum", "enemyCount",
         "upgradeCount", "touchRewardAd", "watchRewardAd", "playDayCount", "playTimer", "rebirthCount",
         "accumulateRebirthPoint", "bestGetCash", "complateAchCount"});
    return ParseEnum(cell, names, value);
}

bool ParseCell(std::string_view cell, DialogOpenType& value) {
    static const auto names = NumberedFromZero<DialogOpenType>(
        {"tuto", "stage", "upgrade", "build", "guardian", "rebirth", "hurdle"});
    return ParseEnum(cell, names, value);
}

}  // namespace tavern
