// What each kind of one-time upgrade does to the rest of the game.

#include <algorithm>

#include "defence/result_anim.h"
#include "engine/tween.h"
#include "flow/btn_pos_handler.h"
#include "flow/game_manager.h"
#include "flow/tuto_finger.h"
#include "flow/ui_btn.h"
#include "production/opening_banner.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/theme.h"
#include "widgets/words.h"

namespace tavern {
namespace {

// What an upgrade of the kind `open` opens, by its E_Value.
enum class Feature {
    // The table's number is cast straight to this type, so these values have to stay equal to the
    // ones in the table.
    upgradeTab = 1,
    staffTab = 2,
    achievements = 3,
    flyingGift = 4,
    shop = 5,
    boosters = 6,
    rebirth = 7,
    fever = 11,
    feverGrade2 = 12,
    feverGrade3 = 13,
    album = 20,
    dailyGame = 21,
    profile = 22,
    challenge = 23,
    bulkBuy = 24,
    facilityCards = 40,
    staffCards = 41,
};

constexpr int kLeastClearReward = 3;
constexpr int kLeastBossMultiple = 1;
constexpr int kLeastGiftMultiple = 3;
constexpr int kGiftSeconds = 110;
constexpr int kShortestGiftSeconds = 50;
// The pop in PlayAnim takes 0.51 + 0.4 + 0.05 + 0.25 + 0.15 + 0.1 = 1.46 seconds, so a delay of
// 1.5 lets the button finish first.
constexpr float kBoosterFingerDelay = 1.5f;
// The staff's banner sweeps over the foot of the page, just above the tab that has opened.
constexpr float kStaffBannerFoot = 16;
constexpr float kStaffBannerHeight = 140;

// The fraction is dropped. A number without a Feature still converts, but it matches no case in
// SetFeature or ShowFeature, so nothing happens.
Feature FeatureOf(const UpgradeData& row) {
    return static_cast<Feature>(static_cast<int>(row.E_Value));
}

// The field can only go up, so rows may come in any order and a closed row cannot undo what an
// owned one gave.
void RaiseTo(int& field, int least) {
    field = std::max(field, least);
}

// Passes an owned multiplier on to the game state. The general effects are compared first; after
// them, each lookup tests whether the effect belongs to one facility or one member of staff and
// yields its table index. An effect that matches nothing is ignored.
void Multiply(const UpgradeData& row) {
    DataManager& data = *DataManager::instance;
    const auto staff = [](int index) -> const std::string& { return GuardianData::GetEntity(index)->name; };
    const double value = row.E_Value;

    if (row.Effect == UpgradeE::achBuildEffect) {
        // Here a percentage becomes a fraction, 50 turning into 0.5, while the plain facility and
        // staff multipliers go through as they stand.
        data.SetBuildAchieveMulty(value * 0.01);
    } else if (row.Effect == UpgradeE::allBuild) {
        data.SetAllBuildMulty(value);
    } else if (row.Effect == UpgradeE::allGuardian) {
        data.SetAllGuardianMulty(value);
    } else if (row.Effect == UpgradeE::e000_P) {
        data.SetTouchPercent(value);
    } else if (const auto facility = FacilityOf(row.Effect)) {
        data.BuildMultyCalc(BuildData::GetEntity(*facility)->name, value);
    } else if (const auto stronger = StaffPowerOf(row.Effect)) {
        data.GuardianMultyCalc(staff(*stronger), value);
    } else if (const auto keeper = StaffBonusOf(row.Effect)) {
        data.SetBuildGuardianMulty(staff(*keeper), value * 0.01);
    } else if (const auto faster = StaffSpeedOf(row.Effect)) {
        data.SetGuardianSpeedMultyCalc(staff(*faster), static_cast<float>(value) * 0.01f);
    }
}

}  // namespace

// Closed rows come through here too, at the start: they hide their buttons and set the least values.
void UpgradeManager::SetUpgradeEffect(const UpgradeData& row) {
    GameManager& hub = *GameManager::instance;
    ResultAnim& result = *hub.resultScript;
    const bool isOpen = DataManager::instance->IsUpgradeOpen(row.name);
    // A closed row counts as 0, which loses to the least values below and takes nothing off the
    // gift time.
    const auto owned = [&] { return isOpen ? static_cast<int>(row.E_Value) : 0; };

    switch (row.Effect) {
        case UpgradeE::open:
            SetFeature(row, isOpen);
            // SetFeature has already shown the feature's buttons when they pop here. Rows handled
            // while _isSet is false take effect without animation.
            if (isOpen && _isSet) ShowFeature(row);
            break;
        case UpgradeE::stageStart: DataManager::instance->StageStart(isOpen); break;
        case UpgradeE::openClear: result.isClearRewardOn = isOpen; break;
        case UpgradeE::openEnemyCount:
            hub.screen.unlockables.enemyCount->SetActive(isOpen);
            if (isOpen && _isSet) PlayAnim(*hub.screen.unlockables.enemyCount, true);
            break;
        case UpgradeE::clearEffect:
            // A closed row gives max(3, 0) = 3. An owned 5 raises the count to 5, and a later
            // owned 4 leaves it there.
            RaiseTo(result.getRewardCount, std::max(kLeastClearReward, owned()));
            break;
        case UpgradeE::clearBossEffect:
            RaiseTo(result.getBossRewardMultiple, std::max(kLeastBossMultiple, owned()));
            break;
        case UpgradeE::rewardCash: hub.isRewardCash = isOpen; break;
        case UpgradeE::rewardAdBonus:
            RaiseTo(hub.adRewardMultiple, std::max(kLeastGiftMultiple, owned()));
            break;
        case UpgradeE::rewardTime:
            // A time below 50 is first put back to 110, then the row's seconds come off: from 0,
            // an owned 10 leaves 100. Unlike the cases with RaiseTo this adds up, so handling the
            // same owned row twice takes its seconds off twice.
            if (hub.rewardAppearTime < kShortestGiftSeconds) hub.rewardAppearTime = kGiftSeconds;
            hub.rewardAppearTime -= owned();
            break;
        default:
            // Closed rows stop here, since their multipliers must not reach the game state.
            if (isOpen) Multiply(row);
    }
}

// Writes the state of one feature for open and closed rows alike, without the pop that ShowFeature
// adds. Closing matters as much as opening, because it is what hides the buttons of features not
// yet owned.
void UpgradeManager::SetFeature(const UpgradeData& row, bool isOpen) {
    GameManager& hub = *GameManager::instance;
    const Unlockables& parts = hub.screen.unlockables;
    const auto show = [isOpen](auto*... nodes) { (nodes->SetActive(isOpen), ...); };
    // A closed grade asks for 0, which cannot lower the limit. With grades 1 and 2 owned and 3
    // closed, a limit that began at 0 ends at 2, in whatever order the rows come.
    const auto allowFever = [&](int grade) { RaiseTo(hub.feverMaxGrade, isOpen ? grade : 0); };

    switch (FeatureOf(row)) {
        case Feature::upgradeTab: hub.uibtn->SetBtn(DataType::treasure, isOpen); break;
        case Feature::staffTab: hub.uibtn->SetBtn(DataType::guardian, isOpen); break;
        case Feature::achievements: show(parts.achieveBtn, parts.achieveObj); break;
        case Feature::flyingGift: hub.isRewardOn = isOpen; break;
        case Feature::shop:
            hub.uibtn->SetBtn(DataType::shop, isOpen);
            show(parts.growPackageBtn);
            break;
        case Feature::boosters: show(parts.boosterBtn, parts.boosterBtn2); break;
        case Feature::rebirth:
            hub.uibtn->SetBtn(DataType::rebirth, isOpen);
            show(parts.rebirthCount);
            break;
        case Feature::fever:
            hub.isFeverOn = isOpen;
            show(parts.feverGauge);
            allowFever(1);
            break;
        case Feature::feverGrade2: allowFever(2); break;
        case Feature::feverGrade3: allowFever(3); break;
        case Feature::album: show(parts.dialogReplayBtn); break;
        case Feature::dailyGame: show(parts.dailyRewardBtn); break;
        case Feature::profile: show(parts.profileBtn); break;
        case Feature::challenge: show(parts.hurdleBtn); break;
        case Feature::bulkBuy: show(parts.buildMultiBtn, parts.guardianMultiBtn); break;
        case Feature::facilityCards:
            // The flag is or-ed in, so a closed row does not clear it once it is set.
            hub.isBuildGatcha |= isOpen;
            show(parts.buildGatcha);
            break;
        case Feature::staffCards:
            hub.isGuardianGatcha |= isOpen;
            show(parts.guardianGatcha);
            break;
    }
}

// Draws the player's eye to what has just been opened.
void UpgradeManager::ShowFeature(const UpgradeData& row) {
    GameManager& hub = *GameManager::instance;
    const Unlockables& parts = hub.screen.unlockables;
    // SetBtn hands back the tab's node, and that is what pops.
    const auto popTab = [&](DataType tab) { PlayAnim(hub.uibtn->SetBtn(tab, true), true); };
    const auto popSideButton = [&](Node* button) {
        hub.btnPosHandler->SetPosition();
        PlayAnim(*button, true);
    };

    switch (FeatureOf(row)) {
        case Feature::upgradeTab:
            popTab(DataType::treasure);
            hub.uibtn->StartTouchAnim(true);
            break;
        case Feature::staffTab:
            popTab(DataType::guardian);
            AnnounceStaffTab();
            break;
        case Feature::achievements:
            // This one pops without particles, as the button on the next line plays them.
            PlayAnim(*parts.achieveObj, false);
            popSideButton(parts.achieveBtn);
            break;
        case Feature::shop:
            popTab(DataType::shop);
            hub.btnPosHandler->SetPosition();
            PlayAnim1(*parts.growPackageBtn);
            break;
        case Feature::boosters:
            popSideButton(parts.boosterBtn);
            // PlayAnim1 uses the second particle effect, because the first has just been started
            // for the other booster button.
            PlayAnim1(*parts.boosterBtn2);
            hub.tutoFinger->StartFinger(*parts.boosterBtn, false, kBoosterFingerDelay);
            break;
        case Feature::rebirth: popTab(DataType::rebirth); break;
        case Feature::fever: PlayAnim(*parts.feverGauge, true); break;
        case Feature::album: popSideButton(parts.dialogReplayBtn); break;
        case Feature::dailyGame: popSideButton(parts.dailyRewardBtn); break;
        case Feature::profile: PlayAnim(*parts.profileBtn, true); break;
        case Feature::challenge: popSideButton(parts.hurdleBtn); break;
        case Feature::bulkBuy:
            hub.uibtn->OnBuild();
            PlayAnim(*parts.buildMultiBtn, true);
            break;
        case Feature::facilityCards:
            hub.uibtn->OnBuild();
            PlayAnim(*parts.buildGatcha, true);
            DataManager::instance->SetNoti(BadgeGroup::shop);
            break;
        case Feature::staffCards:
            hub.uibtn->OnFood();
            PlayAnim(*parts.guardianGatcha, true);
            DataManager::instance->SetNoti(BadgeGroup::shop);
            break;
        // The flying gift and the two higher fever grades end up here: they only change values, so
        // there is nothing to pop.
        default: break;
    }
}

// Made at its first showing: most games see it once.
void UpgradeManager::AnnounceStaffTab() {
    // The pointer is kept, so a later call starts the same banner again instead of adding a second
    // node to the page.
    if (!_staffOpening) {
        Node& host = GameManager::instance->screen.pages->AddChild("StaffOpening")
                         .Bottom(kStaffBannerFoot, kStaffBannerHeight);
        _staffOpening = &BuildOpeningBanner(host, {.title = Tr("HunterOpenText"),
                                                   .subtitle = Tr("Btn_Guardian"),
                                                   .picture = "portrait/G001_cheer",
                                                   .icon = "ui/tab_food",
                                                   .color = theme::kRose});
    }
    _staffOpening->StartEvent(true);
}

// Keeps the node unseen for about half a second, swells it past its full size, and settles it from
// 1.3 through 0.9 and 1.05 to 1. The particles are asked for at the call, not when the sequence
// ends.
void UpgradeManager::PlayAnim(Node& t, bool isParticlePlay) {
    const auto step = [&t](float scale, double seconds) {
        return tween::Scale(t, scale, seconds).SetEase(Ease::inOutQuad);
    };
    // The scale goes to zero at once because the sequence waits 0.51 seconds before its first
    // step; until then the node would be seen at its old size.
    t.scale = {};
    tween::Sequence(t)
        .AppendInterval(0.51)
        .Append(step(1.3f, 0.4))
        .AppendInterval(0.05)
        .Append(step(0.9f, 0.25))
        .Append(step(1.05f, 0.15))
        .Append(step(1, 0.1));
    if (isParticlePlay) particle->PlayParticle(t);
}

void UpgradeManager::PlayAnim1(Node& t) {
    PlayAnim(t, false);
    particle1->PlayParticle(t);
}

}  // namespace tavern
