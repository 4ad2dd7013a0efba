/*
 * Carries the saved state into a save document and back. VisitKeys names each key with its field
 * once, and the object passed as its first argument decides what happens there: Writer stores the
 * field, Reader fills it, and NumberClamp brings numbers into range. WriteSavedState builds a
 * fresh document and appends the old one's remaining keys. ReadSavedState fills a copy of the
 * defaults, mends the ranges in two passes, and then settles the skin and the buy modes, which
 * depend on other fields.
 */
#include "state/save_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "state/pond_limits.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// Close to the int limit of 2,147,483,647, yet with some 47 million left for further counting.
constexpr int kMaxBestStage = 2'100'000'000;
// A counter this far below zero wrapped round in an old version; its owner gets a little instead of nothing.
constexpr int kWrappedCounter = 2'000'000'000;
constexpr int kAfterWrapping = 60;
// No table allows anything near it, and sums and products of such levels still fit an int.
constexpr int kHighestLevel = 100'000;
constexpr int kHighestCount = kMaxCash;
// Far enough below the largest double, about 1.8e308, that adding to it stays finite.
constexpr double kMostPoints = 1e300;

// The one list of keys, in the order of the file, for both the writer and the reader. New keys go last.
template <class Archive, class State, class Stamp>
void VisitKeys(Archive& key, State& s, Stamp& stamp) {
    // A line added here is written, read and clamped alike. The texts are what existing files
    // hold, so changing one makes the reader miss the old value and fall back to the default.
    key("version", stamp.version);
    key("isBGMOn", s.isBGMOn);
    key("isEffectOn", s.isEffectOn);
    key("stageNum", s.stageNum);
    key("enemyCount", s.enemyCount);
    key("_nowGold", s._nowGold);
    key("nowCash", s.nowCash);
    key("growOpen", s.growOpen);
    key("dailyTicketCount", s.dailyTicketCount);
    key("dailySilverCount", s.dailySilverCount);
    key("dailyGoldCount", s.dailyGoldCount);
    key("dailybuffCount", s.dailybuffCount);
    key("isGetDailyReward", s.isGetDailyReward);
    key("profileName", s.profileName);
    key("isGetProfileReward", s.isGetProfileReward);
    key("isGetInvitedReward", s.isGetInvitedReward);
    // The key is spelled unlike the field and has to stay so, or existing saves would lose their
    // count.
    key("oskaIvniteCount", s.oskaInviteCount);
    key("nowRebirthPoint", s.nowRebirthPoint);
    key("buildLv", s.buildLv);
    key("guardianLv", s.guardianLv);
    key("rebirthLv", s.rebirthLv);
    key("shopLv", s.shopLv);
    key("adGoldTimer", s.adGoldTimer);
    key("adGoldCoolTimer", s.adGoldCoolTimer);
    key("adAtkTimer", s.adAtkTimer);
    key("adAtkCoolTimer", s.adAtkCoolTimer);
    key("adRewardCount", s.adRewardCount);
    key("hClearStage", s.hClearStage);
    key("hTicket", s.hTicket);
    key("hAdCount", s.hAdCount);
    key("hurdleLv", s.hurdleLv);
    key("isGetHurdleDailyReward", s.isGetHurdleDailyReward);
    key("storeAchieve", s.storeAchieve);
    // Without the clock the writer skips both dates, and WriteSavedState then copies the old ones
    // over. The reader's stamp keeps hasClock at true, so reading includes them.
    if (stamp.hasClock) {
        key("endDate", stamp.endDate);
        key("endTime", stamp.endTime);
    }
    key("adCashCount", s.adCashCount);
    key("adCashTimer", s.adCashTimer);
    key("skillResetCount", s.skillResetCount);
    key("qxShareCount", s.qxShareCount);
    key("ach_touchCount", s.ach_touchCount);
    key("ach_touchRewardAd", s.ach_touchRewardAd);
    key("ach_watchRewardAd", s.ach_watchRewardAd);
    key("ach_playDayCount", s.ach_playDayCount);
    key("ach_playTimer", s.ach_playTimer);
    key("ach_enemyCount", s.ach_enemyCount);
    key("ach_upgradeCount", s.ach_upgradeCount);
    key("ach_rebirthCount", s.ach_rebirthCount);
    key("ach_lvUpCountAdd", s.ach_lvUpCountAdd);
    key("ach_complateAchCount", s.ach_complateAchCount);
    key("ach_bestStageNum", s.ach_bestStageNum);
    key("ach_accumulateRebirthPoint", s.ach_accumulateRebirthPoint);
    key("ach_bestGetCash", s.ach_bestGetCash);
    key("ach_bestIncGold", s.ach_bestIncGold);
    key("ach_bestGetGold", s.ach_bestGetGold);
    key("achieveList", s.achieveList);
    key("dialogList", s.dialogList);
    key("dialogRewardList", s.dialogRewardList);
    key("upgradeOpen", s.upgradeOpen);
    key("upgradeBuild", s.upgradeBuild);
    key("upgradeGold", s.upgradeGold);
    key("achieveLv", s.achieveLv);
    key("collectExp", s.collectExp);
    key("collectRewardB", s.collectRewardB);
    key("collectRewardG", s.collectRewardG);
    key("cardDatas", s.cardDatas);
    key("cardEquipListB", s.cardEquipListB);
    key("cardEquipListG", s.cardEquipListG);
    key("adGetCardCount", s.adGetCardCount);
    key("adGetCardTimer", s.adGetCardTimer);
    key("_isRebirthStart", s.isRebirthStart);
    key("isRebirthUseCash", s.isRebirthUseCash);
    key("_tempRebirthPoint", s.tempRebirthPoint);
    key("updateReward073", s.updateReward073);
    key("checkArabicValueError", s.checkArabicValueError);
    key("isFastMode", s.isFastMode);
    key("isOffIngameEffect", s.isOffIngameEffect);
    key("isOffProductEffect", s.isOffProductEffect);
    key("isRequestReview", s.isRequestReview);
    key("skilloffTimer1", s.skilloffTimer1);
    key("skillonTimer1", s.skillonTimer1);
    key("skilloffTimer2", s.skilloffTimer2);
    key("skillonTimer2", s.skillonTimer2);
    key("skilloffTimer3", s.skilloffTimer3);
    key("skillonTimer3", s.skillonTimer3);
    key("skilloffTimer4", s.skilloffTimer4);
    key("skillonTimer4", s.skillonTimer4);
    key("isDoubleBoosterCheck", s.isDoubleBoosterCheck);
    key("doubleBoosterCoolTime", s.doubleBoosterCoolTime);
    key("doubleBoosterEffectTime", s.doubleBoosterEffectTime);
    key("isBuildSimple", s.isBuildSimple);
    key("isGuardianSimple", s.isGuardianSimple);
    key("buildBtnGrade", s.buildBtnGrade);
    key("guardianBtnGrade", s.guardianBtnGrade);
    key("language", stamp.language);
    key("currentGoldIcon", s.currentGoldIcon);
    key("beforeDayRecord", s.beforeDayRecord);
    key("isRebirthGoldPaid", s.isRebirthGoldPaid);
}

// The plain overloads win over the template for the types they name; other types go to
// document.Set as they are.
struct Writer {
    template <class T>
    void operator()(const std::string& key, const T& value) {
        document.Set(key, value);
    }

    // One amount takes two keys, such as "_nowGold_digits" and "_nowGold_exponent". The bare
    // "_nowGold" of an old save is not rewritten and stays in the file as a leftover.
    void operator()(const std::string& key, const BigAmount& amount) {
        document.Set(key + "_digits", amount.DigitsText());
        document.Set(key + "_exponent", amount.Exponent());
    }

    void operator()(const std::string& key, const OrderedMap<CardData>& cards) {
        SaveValue::Map records;
        for (const auto& [name, card] : cards) {
            SaveValue& record = records.emplace_back(name, SaveValue()).second;
            record.Set("isGet", card.isGet);
            record.Set("lv", card.lv);
            record.Set("exp", card.exp);
        }
        document.Set(key, SaveValue(std::move(records)));
    }

    SaveDocument& document;
};

// A missing key leaves the field as it was, which is how the defaults show through.
struct Reader {
    template <class T>
    void operator()(const std::string& key, T& value) {
        if (document.Has(key)) value = document.Get<T>(key);
    }

    // Old saves hold a plain double under the key itself.
    void operator()(const std::string& key, BigAmount& amount) {
        const std::string digitsKey = key + "_digits";
        // Brought into range before it meets the digits, so that a damaged exponent cannot reach
        // FromDigits.
        const int exponent =
            std::clamp(document.Get<int>(key + "_exponent"), -kInfiniteExponent, kInfiniteExponent);
        try {
            // The digits come first because a converted save may still hold the outdated double
            // beside them.
            amount = document.Has(digitsKey) ? BigAmount::FromDigits(Digits(digitsKey), exponent)
                                             : BigAmount(document.Get<double>(key));
        } catch (const AmountError& error) {
            // Rethrown as the save's own kind of error, with the key in the text to show which
            // entry is bad.
            throw SaveError(fmt::format("\"{}\": {}", key, error.what()));
        }
    }

    void operator()(const std::string& key, OrderedMap<CardData>& cards) {
        // Without the key the default cards stay. With it the saved list replaces them entirely,
        // so the two are not mixed.
        if (!document.Has(key)) return;
        cards.clear();
        for (const auto& [name, record] : document.Get<OrderedMap<SaveValue>>(key)) {
            // Ranges are mended here because NumberClamp passes card maps over: a level of 0
            // becomes 1, and a negative exp becomes 0.
            cards[name] = {.isGet = record.Get("isGet", false),
                           .lv = std::clamp(record.Get("lv", 1), 1, kHighestLevel),
                           .exp = std::max(record.Get("exp", 0), 0)};
        }
    }

    // A buy mode that cannot be read is not worth refusing a save for.
    void operator()(const std::string& key, UpgradeBtnGrade& grade) {
        try {
            grade = document.Get(key, UpgradeBtnGrade::x1);
        } catch (const SaveError&) {
            grade = UpgradeBtnGrade::x1;
        }
        // A value can have the right type and still name no mode, which the catch above does not
        // notice.
        if (grade < UpgradeBtnGrade::x1 || grade > UpgradeBtnGrade::Max) grade = UpgradeBtnGrade::x1;
    }

    // The text service reads it long before the game state exists.
    void operator()(const std::string&, Language&) {}

    // The game writes a text, since few numbers are long enough; a whole number is as good.
    std::string Digits(const std::string& key) const {
        // The key must exist, since the result of Find is used directly; the amount overload
        // checks that before it calls.
        const auto* whole = std::get_if<std::int64_t>(&document.Find(key)->Held());
        return whole ? std::to_string(*whole) : document.Get<std::string>(key);
    }

    const SaveDocument& document;
};

// No number in a save is negative, and none is so near the end of its type that play could push it over.
struct NumberClamp {
    void operator()(const std::string&, int& count) const { count = std::clamp(count, 0, kHighestCount); }
    void operator()(const std::string&, double& points) const {
        // The comparison is false for NaN as well, so a broken number becomes 0 instead of passing
        // through std::min.
        points = points > 0 ? std::min(points, kMostPoints) : 0;
    }
    void operator()(const std::string&, BigAmount& amount) const {
        amount = Capped(std::max(amount, BigAmount()));
    }
    void operator()(const std::string& key, std::array<int, 2>& sides) const {
        for (int& count : sides) (*this)(key, count);
    }
    void operator()(const std::string&, OrderedMap<int>& levels) const {
        for (auto& [name, level] : levels) level = std::clamp(level, 0, kHighestLevel);
    }
    // Takes what has no overload above, such as switches, texts and lists. A new numeric type
    // would also end here unclamped unless it gets an overload of its own.
    void operator()(const std::string&, auto&) const {}
};

// With wrappedBelow at 2,000,000,000, a value of -2,100,000,000 becomes 60, while -5 becomes 0 and
// anything above most is cut to it.
void ClampCounter(int& value, int wrappedBelow, int most) {
    value = value < -wrappedBelow ? kAfterWrapping : std::clamp(value, 0, most);
}

void ClampRanges(SavedState& s) {
    ClampCounter(s.nowCash, kMaxCash, kMaxCash);
    ClampCounter(s.ach_bestStageNum, kMaxBestStage, kMaxBestStage);
    ClampCounter(s.dailyTicketCount, kWrappedCounter, kMaxDailyTickets);
    ClampCounter(s.dailySilverCount, kWrappedCounter, kMaxAxePoints);
    ClampCounter(s.dailyGoldCount, kWrappedCounter, kMaxAxePoints);

    s.stageNum = std::clamp(s.stageNum, 0, kMaxStage);
    s.hClearStage = std::clamp(s.hClearStage, 0, kHighestLevel);
    s.achieveLv = std::clamp(s.achieveLv, 1, kHighestLevel);
    for (auto& [name, state] : s.achieveList) {
        state = std::clamp(state, AchieveState::notReached, AchieveState::claimed);
    }
}

// Saves from before the skin had a key of its own show the best kind owned.
void ChooseSkin(SavedState& s) {
    // The loop does not stop at a match, so the last owned row in the map's order wins. Kinds that
    // the tables lack are skipped, and with none owned the skin stays unchanged.
    for (const auto& [name, isOwned] : s.upgradeGold) {
        if (isOwned && BeefUpData::GetEntity(name)) s.currentGoldIcon = name;
    }
}

}  // namespace

// Building a new document keeps the keys in the order of VisitKeys even if the old one had
// another. Keys unknown to this app, perhaps from a newer one, are carried along behind them.
void WriteSavedState(const SavedState& state, const SaveStamp& stamp, SaveDocument& document) {
    SaveDocument written;
    Writer writer{written};
    VisitKeys(writer, state, stamp);
    for (const auto& [key, value] : std::get<SaveValue::Map>(document.Held())) {
        if (!written.Has(key)) written.Set(key, value);
    }
    // Replaced only now, because the loop above still reads the old content.
    document = std::move(written);
}

SavedState ReadSavedState(const SaveDocument& document, SavedState defaults) {
    // Filled as a local copy, so a throw halfway leaves the caller without a half-read state.
    SavedState state = std::move(defaults);
    // A save without a version counts as "0.0.0", which VersionNumber turns into 0. The dates
    // start from the defaults, so missing keys do not blank them.
    SaveStamp stamp{.version = "0.0.0", .endDate = state.endDate, .endTime = state.endTime};
    Reader reader{document};
    VisitKeys(reader, state, stamp);
    state.version = stamp.version;
    state.endDate = stamp.endDate;
    state.endTime = stamp.endTime;

    // Must come before the general clamp, which would turn a wrapped counter into 0 and hide that
    // it had wrapped.
    ClampRanges(state);
    const NumberClamp clamp;
    VisitKeys(clamp, state, stamp);
    // The document is asked, not the field, because the field may hold a default that looks like a
    // choice.
    if (!document.Has("currentGoldIcon")) ChooseSkin(state);
    // Closed whatever the save says; the check avoids adding a row to a map that lacks it.
    if (state.IsUpgradeOpen(kBuyAllUpgrade)) state.upgradeOpen[kBuyAllUpgrade] = false;
    // The larger buy modes depend on this upgrade, so without it both lists return to x1.
    if (!state.IsUpgradeOpen(kBulkBuyUpgrade))
        state.buildBtnGrade = state.guardianBtnGrade = UpgradeBtnGrade::x1;
    return state;
}

}  // namespace tavern
