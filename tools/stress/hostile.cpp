// Saves that pass the seal but hold what no game would have written.

#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

#include "app/game.h"
#include "platform/desktop/files.h"
#include "platform/desktop/slot_files.h"
#include "state/cloud_save_client.h"
#include "state/data_manager.h"
#include "stress/monkey.h"
#include "stress/saves.h"

namespace tavern::stress {
namespace {

using Map = SaveValue::Map;
using List = SaveValue::List;

constexpr int kActionsAfterwards = 200;
// How many keys besides the round's own get a hostile value of the right type.
constexpr int kMostOtherKeys = 40;

// Parses each list once. The map keeps only a view of the text as its key, so callers must pass
// constants that last, and the returned reference stays good as the map grows.
const std::vector<SaveValue>& Values(std::string_view json) {
    static std::map<std::string_view, SaveValue> parsed;
    const auto [entry, isNew] = parsed.try_emplace(json);
    if (isNew) entry->second = SaveValue::FromJson(json);
    return std::get<List>(entry->second.Held());
}

// These include the limits of 32-bit and 64-bit integers, where one more step overflows.
constexpr std::string_view kWholes = R"([0, 1, -1, -7, 12, 2095, 2096, 25001, 999999, 1000000000, 2147483646,
    2147483647, -2147483648, -2000000001, 9223372036854775807, -9223372036854775808])";
// JSON has no number for nan or infinity, so they are written as texts. 1e19 is too large for a
// 64-bit integer, and doubling 1.7e308 gives infinity.
constexpr std::string_view kReals = R"([-1, 0.5, 1e-320, 1e19, 1.7e308, -1.7e308, "nan", "inf", "-inf"])";
constexpr std::string_view kDigits =
    R"(["0", "-5", "1", "9999999999999999999999999999999999999999999999999999"])";
constexpr std::string_view kDates = R"(["0001-01-01T00:00:00", "9999-12-31T23:59:59", "2021-07-01T00:00:00",
    "2026-03-02T00:00:00"])";
// Among these are tags that do not pair, placeholders, a path that climbs out of its folder and a
// number too long for 64 bits.
constexpr std::string_view kTexts =
    R"(["", "None", "Ready", "All", "E001", "G_Build001", "Wall_01", "0.7.1", "-9.9",
    "../../save.dat", "<size=999>{0}{}</color>\n\n", "99999999999999999999999"])";
constexpr std::string_view kWrongTypes =
    R"([true, 3, 0.25, "nan", "12x", "", [], [[]], [1, "a"], {}, {"": {}},
    {"E001": "x"}, {"7": [1]}])";

// A value of the same type as the honest one, so that the reader takes it.
SaveValue Twisted(const SaveValue& honest, Random& chance);

// Entries are twisted, dropped, repeated or renamed.
template <class Entries>
Entries TwistedEntries(const Entries& honest, Random& chance) {
    // Both are drawn once per collection: a share of 0.3 touches about three entries in ten, all
    // in the same manner.
    const double share = chance.Value();
    const int kind = chance.Int(0, 6);
    Entries entries;
    for (auto entry : honest) {
        if (chance.Value() < share) {
            if (kind == 0) continue;
            if constexpr (std::same_as<Entries, Map>) {
                // "E001" becomes "E0010", so its value is filed under another key.
                if (kind == 1) entry.first += "0";
                entry.second = Twisted(entry.second, chance);
            } else {
                // Thirty honest copies go in ahead of the twisted one.
                if (kind == 1) entries.insert(entries.end(), 30, entry);
                entry = Twisted(entry, chance);
            }
        }
        // Inserting at the front turns the whole collection around, untouched entries included: a,
        // b, c becomes c, b, a.
        entries.insert(kind == 2 ? entries.begin() : entries.end(), entry);
    }
    return entries;
}

SaveValue Twisted(const SaveValue& honest, Random& chance) {
    const SaveValue::Content& held = honest.Held();
    if (const auto* map = std::get_if<Map>(&held)) return SaveValue(TwistedEntries(*map, chance));
    if (const auto* list = std::get_if<List>(&held)) return SaveValue(TwistedEntries(*list, chance));
    if (const auto* flag = std::get_if<bool>(&held)) return SaveValue(!*flag);
    if (const auto* text = std::get_if<std::string>(&held)) {
        const bool isDigits = !text->empty() && text->find_first_not_of("0123456789") == text->npos;
        return chance.Pick(Values(DateTime::ParseIso(*text) ? kDates : isDigits ? kDigits : kTexts));
    }
    return chance.Pick(Values(std::holds_alternative<double>(held) ? kReals : kWholes));
}

// The rounds go through the keys in turn. One pass in four gives the key a wrong type, which gets the whole
// save refused; the others twist further keys too, since values can be wrong together.
SaveDocument MadeHostile(SaveDocument save, const Round& round, Random& chance) {
    // A copy, because the save changes below while the references into this map are still in use.
    const Map honest = std::get<Map>(save.Held());
    const auto put = [&](const std::string& key, const SaveValue& value) {
        round.Trace(fmt::format("{} = {:.300}", key, value.ToJson()));
        save.Set(key, value);
    };
    const auto& [ownKey, ownValue] = honest[round.number % honest.size()];
    // With 100 keys, rounds 100 to 199 give wrong types and 200 to 499 twist; round 234 twists key
    // 34.
    if (round.number / honest.size() % 4 == 1) {
        put(ownKey, chance.Pick(Values(kWrongTypes)));
        return save;
    }
    put(ownKey, Twisted(ownValue, chance));
    for (int others = chance.Int(0, kMostOtherKeys); others > 0; --others) {
        // A key may be drawn twice, or be the round's own. The later value wins, and is twisted
        // from the honest one.
        const auto& [key, value] = chance.Pick(honest);
        put(key, Twisted(value, chance));
    }
    return save;
}

}  // namespace

void HostileRound(const Round& round) {
    Random chance(round.number);
    GameSetup setup = RandomSetup(chance.Int(0, 2) == 0 ? Career::middle : Career::late, chance);
    Playthrough game;
    game.Start(setup);
    game.EnterTavern();
    game.Wait(0.1);
    // Saving first means the twisting starts from a full document that this game wrote itself.
    DataManager::instance->SetSaveData(true);

    SaveStore& store = game.game().platform().saveStore;
    const Bytes sealed = store.Seal(MadeHostile(store.Cache(), round, chance));
    if (chance.Int(0, 3) == 0) {
        round.Trace("as the cloud copy, on a new device");
        SlotFiles(CloudFolderIn(game.home()), kCloudSlot).Write({}, sealed);
        // With these two gone, they cannot be loaded in place of the cloud copy.
        for (const SaveFile file : {SaveFile::current, SaveFile::firstBackup}) store.Delete(file);
    } else {
        ReplaceFile(SaveFileIn(game.home()), sealed);
    }

    // An ordinary quit would save over the planted file. The time away is nothing or at least 30
    // hours, which is sure to cross a midnight.
    game.Kill(chance.Int(0, 2) * 30 * kSecondsPerHour);
    Monkey monkey(game, round);
    // The way home is checked before and after play, since a bad value can load quietly and do its
    // harm only later.
    monkey.FindWayHome();
    monkey.Play(kActionsAfterwards);
    monkey.FindWayHome();
}

}  // namespace tavern::stress
