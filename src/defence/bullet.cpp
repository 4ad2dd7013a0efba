/*
 * Flies one pooled piece of food along an arc and deals its damage to the first guest it meets.
 * Launch resets what the last flight left behind. Update then moves the food, tests the stretch
 * covered in this frame, and returns it to the pool on a hit or shortly after landing.
 */
#include "defence/bullet.h"

#include <cmath>

#include "defence/enemy.h"
#include "defence/enemy_generator.h"
#include "engine/engine.h"
#include "tables/sound_manager.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr Vec2 kSize{30, 30};
constexpr float kRadius = 12;
constexpr float kLingerSeconds = 0.03f;
constexpr float kSpinDegrees = 400;
// Each frame's stretch of the arc is tried in steps shorter than a guest is wide, so that nothing is
// skipped at a low frame rate or in fever.
constexpr float kLongestStep = 24;

}  // namespace

Bullet& Bullet::Build(Node& layer, Pool<Bullet>& pool) {
    Node& node = layer.AddChild("Bullet").Hidden().Sized(kSize);
    auto& self = node.Add<Bullet>();
    self._pool = &pool;
    self._image = &widgets::Picture(node);
    return self;
}

void Bullet::Launch(Throw thrown) {
    _throw = std::move(thrown);
    _age = 0;
    _image->sprite = _throw.picture;
    node().position = _throw.from;
    node().rotation = 0;
    node().SetActive(true);
}

void Bullet::Update() {
    const float before = Clamp01(_age / _throw.seconds);
    _age += DeltaTime();
    const float progress = Clamp01(_age / _throw.seconds);
    node().position = PlaceAt(progress);
    node().rotation = progress * kSpinDegrees;

    Enemy* guest = FirstTouched(before, progress);
    if (guest) {
        guest->Damaged(_throw.atkCount, _throw.chaName);
        SoundManager::instance->Play(Audio::ingame, "Hit01");
    }
    // After landing the progress stays at 1, so the food rests on its target for 0.03 seconds and
    // can still hit a guest who steps in.
    if (guest || _age >= _throw.seconds + kLingerSeconds) _pool->Release(*this);
}

Vec2 Bullet::PlaceAt(float progress) const {
    // The factor 4 makes the peak equal to the height: halfway it is 4 * height * 0.25.
    // Subtracting it lifts the food, as y grows downwards.
    return Lerp(_throw.from, _throw.to, progress) - Vec2{0, 4 * _throw.height * progress * (1 - progress)};
}

Enemy* Bullet::FirstTouched(float fromProgress, float toProgress) const {
    // A stretch of 60 gives 1 + 2 = 3 steps of about 20. Without movement there is still one step,
    // so the place is tested all the same.
    const int steps =
        1 + static_cast<int>((PlaceAt(toProgress) - PlaceAt(fromProgress)).Length() / kLongestStep);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 place = PlaceAt(Lerp(fromProgress, toProgress, static_cast<float>(step) / steps));
        for (Enemy* guest : EnemyGenerator::instance->enemyList()) {
            // Where guests overlap, the earliest in the list is taken, not the nearest.
            if (guest->Body().Grown(kRadius).Contains(place)) return guest;
        }
    }
    return nullptr;
}

}  // namespace tavern
