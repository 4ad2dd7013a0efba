/*
 * Walks the screens that hand things out: rebirth, card draws, achievements, the album, boosters,
 * welcome-back pay and the daily bonus. A leg first lets Arrive start the game from a save of its
 * era, then chains presses and named stops, with GoHome between branches. A step counts on the
 * page that the step before it left open, so their order matters. Where play would be too slow, a
 * leg writes to the shared game data or calls the hub.
 */
#include <algorithm>

#include "driver/lookup.h"
#include "rewards/daily_reward_obj.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tour/legs.h"

namespace tavern::legs {
namespace {

// The first press finishes a reveal and the second closes it.
void SkipAndClose(Tourist& t) {
    t.Back();
    t.Back();
}

void DrawCards(Tourist& t) {
    t.Visit("GatchaMain/Window/Body/Draw", "draw");
    t.Visit("Build/Picture/Odds", "odds");
    t.Back();
    t.Visit(t.IsLate() ? "Build/Draws/Big" : "Build/Draws/Gift", "hand");
    t.AwaitShown("GatchaResult");
    // Await allows 90 seconds for this button, where Press would wait 15 and then tap regardless.
    t.Await([&t] { return t.Tappable("GatchaResult/Close"); }, "the last card");
    t.Stop("drawn", 0.8);
    t.Press("GatchaResult/Close");
    t.Stop("draw-again");
    t.Back();
    t.Wait(1.5);
}

void EnhanceCards(Tourist& t) {
    const int top = Data().cardMaxLv;
    for (const GatchaCardData& row : GatchaCardData::All().first(5)) {
        // Top level with three times that level's full experience gives AllEnhance cards to
        // evolve, whatever the save held for them.
        Data().cardDatas[row.name] = {.isGet = true, .lv = top, .exp = 3 * Data().GetCardMaxExp(top)};
    }
    t.Press("AllEnhance");
    t.AwaitShown("GatchaRevolution");
    t.Stop("evolved", 4);
    // A poll that does not find GatchaUpgrade presses back twice and answers false, which clears
    // however many reveals are left. The test comes first, so no press lands on the page once it
    // is seen.
    t.Await([&t] { return t.Shown("GatchaUpgrade") || (SkipAndClose(t), false); }, "the levelled cards");
    t.Stop("levelled", 4);
}

}  // namespace

void Rebirth(Tourist& t) {
    t.Arrive();
    t.Visit("Tabs/Rebirth", "tab");
    t.Browse("tab");
    t.Visit("R000/Info", "info");
    t.Back();
    // Lifts a stage that falls short, such as the early save's 27, and never lowers a higher one.
    Data().stageNum = std::max(Data().stageNum, BaseData::Get("RebirthPossbleSt"));
    t.Visit("Offer/Begin", "offer", 1);
    t.Visit("Rebirth/Window/Body/Confirm", "bonus");
    t.Press("RebirthAD/Window/Body/Confirm");
    t.AwaitShown("RebirthFX");
    t.Stop("lotus", 2.5);
    t.AwaitShown("RebirthCount");
    // An unlock page may come up, so the wait accepts either and the branch below closes that page
    // only if it is there.
    t.Await([&t] { return t.Tappable("RebirthCount/Get") || t.Shown("Unlock"); }, "the new life");
    if (t.Shown("Unlock")) {
        t.Stop("unlocked", 0.6);
        t.Press("Unlock/Window/Body/Confirm");
    }
    t.Stop("new-life", 2);
}

void Cards(Tourist& t) {
    t.Arrive();
    t.Visit("Header/Cards", "collection", 1.3);
    DrawCards(t);
    if (!t.IsLate()) return t.Stop("first-cards");
    t.Press("Badge/Lock");
    t.Wait(1.3);
    t.Visit("G_Build001", "card");
    t.Visit("GatchaInfo/Window/Body/Equip", "equipped", 0.2);
    t.Wait(3);
    t.Browse("collection");
    t.GoHome();
    t.Press("Tabs/Food");
    t.Visit("Header/Cards", "staff-collection", 1.3);
    t.Browse("staff-collection");
    t.GoHome();
    t.Press("Header/Cards");
    t.Wait(1.3);
    EnhanceCards(t);
}

void Records(Tourist& t) {
    t.Arrive();
    t.Visit("AchieveBtn", "achievements");
    t.Browse("achievements");
    t.Visit("Achieve/Window/Body/Collection", "achievement-grid");
    t.Visit(AchieveData::All().front().name, "achievement");
    t.GoHome();
    t.Visit("AlbumBtn", "album");
    t.Browse("album");
    t.Press("Action/Claim");
    t.Wait(2);
    // Without a reward page, back would act on the album, which the filter below still needs.
    if (t.PageState() == "getReward") t.Back();
    t.Visit("Filter", "album-filtered");
}

void Gifts(Tourist& t) {
    t.Arrive();
    t.Visit("GoldBooster", "income-booster");
    t.Visit("Body/Boost", "boosted", 1);
    t.GoHome();
    t.Visit("AtkBooster", "power-booster");
    t.GoHome();

    Hub().NewSpawnRewardObj();
    t.Stop("spirit", 4);
    // Set before the touch, so that the two eras show the offer with the flag on and off.
    Hub().isAdRewardGold = t.IsLate();
    t.Visit("RewardObj/Touch", "offer", 1);
    t.Visit("Body/Take", "paid", 1.2);
    t.GoHome();

    t.Restart(3 * kSecondsPerHour);
    t.AwaitShown("WelcomeBack");
    t.Stop("welcome-back", 3);
    t.Visit("Body/Choose", "choice", 1);
}

void Daily(Tourist& t) {
    t.Arrive(R"({"isGetDailyReward": false})");
    t.Visit("DailyBtn", "bonus", 2.5);
    t.Visit("DailyBonus/Window/Body/Get", "pond", 2);
    t.Visit("Head/Manual", "manual");
    t.Back();
    t.Visit("Foot/Throw", "throw", 0.4);
    t.Stop("spirit", 2);
    const auto prizes = [] {
        // Looked up anew on each call, as prizes come only after the throw. The wait below also
        // keeps front() from an empty list.
        return NodesWhere([](const Node& node) { return node.Get<DailyRewardObj>() && IsShown(node); });
    };
    t.Await([&] { return t.PageState() == "subpage" && !prizes().empty(); }, "the prizes");
    t.Stop("prizes", 2);
    t.Tap(prizes().front()->ScreenRect().Center());
    t.Stop("powder", 1);
}

}  // namespace tavern::legs
