/*
 * Walks the tavern itself: the tutorial, the facility and staff lists, a boss day, skills,
 * upgrades and the challenge. Lists and upgrades are mostly tapped and scrolled through, while
 * fights are settled by the helpers at the top, which serve all guests again and again until an
 * awaited page or banner shows. The banners, fever and run state are read from the hub, so a leg
 * waits for what the game reports instead of counting seconds. Legs share no state, since each
 * launches a game of its own.
 */
#include <fmt/format.h>

#include "defence/enemy.h"
#include "defence/enemy_generator.h"
#include "defence/result_anim.h"
#include "flow/fever_meter.h"
#include "flow/resoure_viewer.h"
#include "production/build.h"
#include "production/guardian.h"
#include "production/upgrade_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tour/legs.h"

namespace tavern::legs {
namespace {

// Skips scenes and taps `path` until the goal card changes.
void ReachNextGoal(Tourist& t, std::string_view path) {
    // A hidden card reads as an empty text. The wait below does not take that for a new goal, so
    // it lasts through the gap between two cards.
    const auto goal = [&t] { return t.Shown("Card/Goal") ? t.TextOf("Card/Goal") : ""; };
    const std::string before = goal();
    t.Await(
        [&] {
            // One tap at most per poll, and a scene's skip button goes before `path`.
            if (t.Tappable("Skip")) {
                t.Tap("Skip");
            } else if (t.Tappable(path)) {
                t.Tap(path);
            }
            return !goal().empty() && goal() != before;
        },
        "the next goal");
    t.Stop("goal", 1.5);
}

void ServeEveryone() {
    // A copy keeps the loop valid even if a hit takes a guest off the generator's own list.
    const std::vector<Enemy*> guests = EnemyGenerator::instance->enemyList();
    // Damage equal to the health left, so one hit is enough for any guest.
    for (Enemy* guest : guests) guest->Damaged(BigAmount(guest->nowHp()), "G001");
}

void ServeUntil(Tourist& t, std::string_view shown) {
    // Serving is repeated on every poll, because guests who come in later have to be served too.
    t.Await([&] { return ServeEveryone(), t.Shown(shown); }, shown);
}

void StartRun(Tourist& t) {
    t.Visit("HurdleMain/Window/Body/Start", "wipe", 0.1);
    // The run has begun and its opening is over; steps taken sooner would fall into the wipe.
    t.Await([] { return Hub().isHurdle && !Hub().hurdleProceeding; }, "the run");
}

}  // namespace

void Tutorial(Tourist& t) {
    // Launched without a save of either era, so the game begins with its first scene.
    t.Launch();
    t.AwaitShown("Dialog");
    t.Stop("first-scene", 3);
    ReachNextGoal(t, {});
    ReachNextGoal(t, "E000/Touch");
    ReachNextGoal(t, "E000/Touch");
    ReachNextGoal(t, "E001/Buy");
    // Enough for the next purchase at once, so the goal does not hang on what the stand earns
    // within the 90 seconds of Await.
    Data().SetNowGold(1e6);
    ReachNextGoal(t, "E001/Buy");
    t.Visit("Tabs/Tool", "first-upgrade", 1.5);
    t.Visit("Tabs/Shop", "locked-tab", 0);
}

void Lists(Tourist& t) {
    t.Arrive();
    t.Wait(4);
    t.Tap("E000/Touch");
    t.Stop("facilities");
    t.Browse("facilities");
    t.Visit("E000/Info", "stand-info");
    t.Back();
    t.ScrollTo("E001/Buy");
    t.Visit("E001/Info", "facility-info");
    t.Visit("Body/Detail", "facility-detail");
    t.GoHome();
    // Both saves own this facility already, so its opening banner is called up directly. The same
    // goes for G002 below.
    t.Find("E001").Get<Build>()->OpenEvent(false);
    t.Stop("facility-banner", 1);
    t.Wait(3);
    t.Visit("BuildPage/Header/Compact", "facilities-compact", 1);
    t.Browse("facilities-compact");

    t.Visit("Tabs/Food", "staff");
    t.Browse("staff");
    t.Visit("G001/Info", "staff-info");
    t.Visit("Body/Detail", "staff-detail");
    t.Back();
    t.Back();
    t.Find("G002").Get<Guardian>()->OpenEvent(false);
    t.Stop("staff-banner", 1);
    t.Wait(3);
    UpgradeManager::instance->AnnounceStaffTab();
    t.Stop("staff-tab-banner", 1);
    t.Wait(3);
    t.Visit("FoodPage/Header/Compact", "staff-compact", 1);
    for (const char* tab : {"Tabs/Food", "Tabs/Build"}) {
        t.Press(tab);
        for (int mode = 0; mode < 5; ++mode) {
            t.Press("Header/Bulk");
            t.Check("bulk");
        }
    }
    Hub().resoureViewer->SetExpend();
    t.Stop("panel-raised", 1);
}

void Battle(Tourist& t) {
    // The eve of a boss day, which no upgrade skips.
    t.Arrive(t.IsLate() ? R"({"stageNum": 4319, "rebirthLv": {"R008": 0}})"
                        : R"({"stageNum": 29, "ach_bestStageNum": 29})");
    const ResultAnim& banners = *Hub().resultScript;
    t.Await([&] { return ServeEveryone(), banners.victory->activeSelf(); }, "the end of the day");
    t.Stop("day-cleared", 0.6);
    // Waits out the change of day, so that the next round of serving belongs to the boss day.
    t.Await([] { return !Hub().clearProceeding; }, "the next day");
    t.Stop("boss-day", 3);
    t.Await([&] { return ServeEveryone(), banners.victoryBoss->activeSelf(); }, "the end of the day");
    t.Stop("boss-served", 0.8);
    // Either banner will do, since the saves differ: the early one starts on its best day, 29, and
    // the late one on 4319 with a best of 4444.
    t.Await([&] { return banners.dayOld->activeSelf() || banners.dayNew->activeSelf(); }, "the record");
    t.Stop("record", 1);
    t.Wait(3);
    // Adds to the meter on each poll until the fever starts, however much it takes to fill.
    t.Await([&t] { return Hub().feverMeter->AddKill(0), t.Shown("FeverOn"); }, "the fever");
    t.Stop("fever", 0.6);
    Hub().AchieveNoti(AchieveData::All().back().name);
    t.Stop("achievement", 1);
}

void Skills(Tourist& t) {
    t.Arrive();
    // An early save shows the locked notice and ends here; the rest is for the late leg.
    if (!t.IsLate()) return t.Visit("Skills/Skill4", "locked", 0);
    for (int skill = 1; skill <= kSkillCount; ++skill) {
        t.Visit(fmt::format("Skills/Skill{}", skill), "cut-in", 0.6);
        t.Wait(2);
    }
    Data().SkillOnTimer(1) = 1;
    t.Stop("running", 1.5);
    t.Visit("Skills/Reset", "reset");
}

void Upgrades(Tourist& t) {
    t.Arrive();
    t.Visit("Tabs/Tool", "tab");
    t.Browse("tab");
    t.Visit("Grade/Collection", "collection");
    t.Browse("collection");
    t.Visit("Grid/Content/U_A0003", "info");
    t.Back();
    t.Back();
    t.Visit("Grade/Enhance", "recipes");
    t.Browse("recipes");
    t.Visit("Sets/Looks", "looks");
    t.Browse("looks");
}

void Challenge(Tourist& t) {
    t.Arrive(R"({"isGetHurdleDailyReward": false})");
    t.Visit("HurdleBtn", "tickets", 2.5);
    t.Visit("HurdleBonus/Window/Body/Get", "page", 1);
    t.Visit("Manual", "manual");
    t.Back();
    t.Visit("Values/Upgrade", "upgrades");
    t.Visit("H003/Info", "upgrade-info");
    t.Back();
    t.Visit("H003/Buy", "upgrade-confirm");
    // The confirmation may not have opened, so its back is conditional; the next one leaves the
    // upgrades. Two presses regardless could leave the challenge page, where StartRun needs its
    // button.
    if (t.PageState() == "endPopup") t.Back();
    t.Back();

    // Frozen staff leave the run's outcome to the tour, whatever the tables say.
    for (const GuardianData& row : GuardianData::All()) Data().guardianAtk[row.name] = 0;
    // The first run is given up to show the defeat, the second is won by serving everyone, so both
    // endings are seen.
    StartRun(t);
    t.Stop("run", 2.5);
    t.Press("Room/Retire");
    t.AwaitShown("HurdleDefeat");
    t.Stop("defeat", 1);
    t.Press("HurdleDefeat/Window/Body/Close");
    t.Wait(1);
    StartRun(t);
    ServeUntil(t, "GetReward");
    t.Stop("prize", 1.5);
    t.Back();
    t.Wait(1);
    t.Visit("Arrows/Previous", "stage-won");
}

}  // namespace tavern::legs
