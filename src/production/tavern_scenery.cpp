/*
 * Puts the owned look on each part of the field and plays the change when a new one is bought.
 * Reset shows looks without motion through BuildFirstUpgrade, while BuildUpgrade adds the drop,
 * the dust and the camera motion around the same call. The part's shownIndex records the look, and
 * BuildUpgrade compares against it so that a lesser look does not replace a better one. The ground
 * takes its own path through ChangeGround.
 */
#include "production/tavern_scenery.h"

#include "engine/render/image.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr float kBobDepth = 5;
constexpr float kDropHeight = 5 * kUnitsPerWorld;
// Both a point on DropIn's curve and the delay of the dust. The two agree because the fall lasts
// exactly 1 second; another duration would part the dust from the landing.
constexpr double kLandingSeconds = 0.35;
constexpr double kGroundSeconds = 0.45;
constexpr double kDustSeconds = 1.5;
constexpr Vec2 kFirstShipCameraMotion{0.7, 1.1};

// A picture rests in the middle of its place.
void DropIn(Node& picture) {
    tween::Kill(picture);
    tween::MoveY(picture, 0, 1)
        .From(-kDropHeight)
        .SetEase(Curve{{{0, 0},
                        {0.2, 0.4},
                        {kLandingSeconds, 1},
                        {0.5, 0.965},
                        {0.65, 1},
                        {0.77, 0.992},
                        {0.9, 1},
                        {1, 1}}});
}

}  // namespace

void ShipAnim::AnimRestart() {
    // Rewinding first puts the ship back at its starting height. The new bob is relative, so
    // killing the old one halfway would leave its offset in every height that follows.
    _anim.Rewind().Kill();
    _anim = tween::MoveY(node(), kBobDepth, 2)
                .SetRelative()
                .SetDelay(1)
                .SetEase(Ease::inOutQuad)
                .SetLoops(kForever, Loop::yoyo);
}

void TavernScenery::Reset() {
    for (const auto& [name, part] : parts) {
        if (part.hasBaseLook) BuildFirstUpgrade(name + "_00");
    }
    // Nothing is compared here, so the last owned row of a part in table order is the look that
    // stays.
    for (const BeefUpData& row : BeefUpData::All()) {
        if (DataManager::instance->upgradeBuild.Get(row.name)) BuildFirstUpgrade(row.name);
    }
}

TavernScenery::Part* TavernScenery::PartOf(std::string_view name) {
    return parts.Find(name.substr(0, name.find('_')));
}

void TavernScenery::BuildFirstUpgrade(std::string_view name) {
    Part* part = PartOf(name);
    if (!part) return;
    const BeefUpData* row = BeefUpData::GetEntity(name);
    part->shownIndex = row ? row->Index : Part::kNone;
    for (Image* image : part->images) {
        // For `Wall_02` the first image shows `Wall_02` and the near half `Wall_02F`.
        image->sprite = DataManager::GetBuildImage(std::string(name) + (image == part->images[0] ? "" : "F"));
        image->node().SetActive(true);
    }
}

void TavernScenery::BuildUpgrade(const std::string& name) {
    Part* part = PartOf(name);
    if (!part || BeefUpData::GetEntity(name)->Index <= part->shownIndex) return;
    if (part == parts.Find("Ground")) return ChangeGround(*part, name);

    Vec2 motion = part->cameraMotion;
    if (part == parts.Find("Ship")) {
        // This has to be read before BuildFirstUpgrade overwrites shownIndex.
        if (part->shownIndex == Part::kNone) motion = kFirstShipCameraMotion;
        shipAnim->AnimRestart();
    }
    BuildFirstUpgrade(name);
    for (Image* image : part->images) DropIn(image->node());
    StartRoutine(RaiseDust(part->dust, kLandingSeconds));
    GameManager::instance->StartCameraMotion(motion.x, motion.y);
}

// The yard does not fall from the sky: it changes under its cloud of dust.
void TavernScenery::ChangeGround(Part& ground, const std::string& name) {
    // The index rises at once though the picture waits 0.45 seconds. A second purchase in that
    // time only raises it again, and the callback reads it late, so one cloud brings in the newest
    // look.
    ground.shownIndex = BeefUpData::GetEntity(name)->Index;
    if (std::exchange(_isGroundChanging, true)) return;
    Invoke(kGroundSeconds, [this, &ground] {
        _isGroundChanging = false;
        BuildFirstUpgrade(BeefUpData::GetEntity(ground.shownIndex)->name);
    });
    StartRoutine(RaiseDust(ground.dust, kGroundSeconds));
    GameManager::instance->StartCameraMotion(ground.cameraMotion.x, ground.cameraMotion.y);
}

Routine TavernScenery::RaiseDust(Node* dust, double delay) {
    if (!dust->activeSelf()) {
        co_await Seconds(delay);
        dust->SetActive(true);
        co_await Seconds(kDustSeconds);
    }
    dust->SetActive(false);
}

}  // namespace tavern
