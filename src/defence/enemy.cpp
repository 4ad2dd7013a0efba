/*
 * Runs one guest through a visit, again and again, since guests are pooled. Enter resets whatever
 * the last visit changed; Update then moves it each frame until it waits in its lane or reaches
 * the wall, where only the night crowd strikes. Damaged takes from its appetite, and the hit that
 * empties it leads through Dead to a one-second farewell that ends in ReturnToPool. Suicide takes
 * the short way, without farewell or count. `_selfState` steers all of this, and fever speeds up
 * walking, animations and tweens alike.
 */
#include "defence/enemy.h"

#include <algorithm>

#include "defence/battlefield.h"
#include "defence/enemy_generator.h"
#include "engine/engine.h"
#include "flow/game_manager.h"
#include "rewards/achieve_manager.h"
#include "state/data_manager.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr float kFigureScale = 0.6f;
// The pivot is near the picture's lower edge, so the node's position is the ground the guest
// stands on.
constexpr Vec2 kFeet{0.5f, 168.0f / 180};
constexpr Vec2 kGuestBody{48, 78};
// Also used for sub-bosses, as isBoss() is true for every rank above an ordinary guest.
constexpr Vec2 kBossBody{76, 120};
constexpr Vec2 kGaugeSize{44, 9};
constexpr float kHeartRise = 16;
// A boss is wider than the gap between the spawner and a wide screen's edge.
constexpr float kFadeInDistance = 16;

constexpr float kPushBack = 0.1f * kUnitsPerWorld;
constexpr float kLastLunge = 0.05f * kUnitsPerWorld;
constexpr float kHomewardHaste = 1.4f;
// Over which its pace is averaged.
constexpr float kPaceSeconds = 0.3f;
constexpr int kMostOverkill = 60;
constexpr Color kHitFlash{1, 0, 0, 1};

float FeverSpeed() {
    return DataManager::instance->feverSpeed;
}

}  // namespace

Enemy& Enemy::Build(Node& actors) {
    Node& node = actors.AddChild("Guest").Hidden();
    auto& self = node.Add<Enemy>();

    Node& body = node.AddChild("Body");
    body.pivot = kFeet;
    self._selfSprite = &widgets::Picture(body);
    self._animator = &body.Add<Animator>();

    self._hpGauge = &node.AddChild("Gauge").Sized(kGaugeSize);
    widgets::Panel(*self._hpGauge, theme::kInk, Shape::kRound);
    // Pivoted on the left so that scaling x makes the bar grow from that end.
    self._newGauge = &self._hpGauge->AddChild("Served").Fill(2).Pivot(anchor::left);
    widgets::Panel(*self._newGauge, theme::kAmber, Shape::kRound);

    self._deadIcon = &widgets::Picture(node.AddChild("Heart").Sized({30, 30}), "guest/served_icon");
    return self;
}

// Uses the sprite, animator and heart, so it must run after Build has set them. The tweens are
// made once and kept; each has a fixed start value, so a restart does not depend on where the last
// run stopped.
void Enemy::Awake() {
    _animator->clipEvent.Subscribe(*this, [this](const std::string&) {
        // The blow lands at the mark in the attack clip, not when the clip starts. A guest served
        // in between is no longer in the Wall state and takes no life.
        if (_selfState == SelfState::Wall) GameManager::instance->SetLifeDamage(node().position);
    });

    Node& heart = _deadIcon->node();
    _tweenHit =
        tween::Tint(*_selfSprite, kHitFlash, 0.2).StartAt(Color{}).SetEase(Ease::flash, 2).Keep().Pause();
    _deadAnim = tween::Sequence(*this)
                    .Insert(0, tween::Fade(_selfSprite->node(), 0, 0.99).StartAt(1).SetEase(Ease::inCubic))
                    .Insert(0, tween::Fade(*_deadIcon, 0, 0.9).StartAt(1).SetEase(Ease::inCubic))
                    .Insert(0, tween::Scale(heart, 1.5f, 0.2).StartAt(0.3f).SetEase(Ease::outCirc))
                    .Insert(0.21, tween::Scale(heart, 1, 0.3).StartAt(1.5f).SetEase(Ease::outBack, 3))
                    .InsertCallback(1, [this] { ReturnToPool(); })
                    .Keep()
                    .Pause();
}

void Enemy::Enter(const EnemyInfo& info, int lane, const BigAmount& hp) {
    // Has to be set before the gauge and the heart are placed, since Body() asks it whether this
    // is a boss.
    _info = &info;
    _lane = lane;
    _maxHp = _nowHp = hp;
    _isTargetOn = false;
    // Zero makes the first blow fall due in the first frame at the wall.
    _untilBlow = 0;

    node().position = {field::kSpawnX, field::LaneY(lane)};
    _lastX = field::kSpawnX;
    // Starts at full walking pace, so that WalkIn gives a sensible answer before KeepPace has
    // measured anything.
    _pace = info.moveSpeed * kUnitsPerWorld * FeverSpeed();
    node().sortOrder = static_cast<int>(node().position.y);
    node().alpha = 0;
    Node& body = _selfSprite->node();
    body.size = info.walk.frames.front().Size();
    body.scale = {kFigureScale, kFigureScale};
    body.alpha = 1;
    // The last visit may have been cut off in the middle of a red flash.
    _selfSprite->color = {};
    _hpGauge->visible = _deadIcon->node().visible = false;
    _hpGauge->position.y = -Body().h - kGaugeSize.y;
    _deadIcon->node().position.y = -Body().h - kHeartRise;

    _animator->SetClip("Move", info.walk);
    _animator->SetClip("Idle", info.idle);
    _animator->SetClip("Atk", info.atk);
    _animator->SetClip("Die", info.die);
    // A pooled guest is still Dead, so this counts as a change and fires the trigger. The clips
    // must be set before it.
    SetState(SelfState::Move);
    node().SetActive(true);
    GameManager::instance->SetAliveEnemy(true, node());
}

void Enemy::SetState(SelfState state) {
    // Advance calls this every frame; without the test the walk would start over each time.
    if (state == _selfState) return;
    _selfState = state;
    _animator->SetTrigger(state == SelfState::Move ? "Move" : state == SelfState::Dead ? "Die" : "Idle");
}

float Enemy::HalfWidth() const {
    return (isBoss() ? kBossBody : kGuestBody).x / 2;
}

// The box stands on the node's position. An ordinary guest at (300, 500) gets left 276, top 422,
// width 48 and height 78.
Rect Enemy::Body() const {
    const Vec2 size = isBoss() ? kBossBody : kGuestBody;
    return {node().position.x - size.x / 2, node().position.y - size.y, size.x, size.y};
}

// A guest whom the throws keep pushing back makes little way, and must not be aimed at far ahead.
float Enemy::WalkIn(float seconds) const {
    if (_selfState != SelfState::Move) return 0;
    const float toWall = node().position.x - field::WallX(node().position.y) - HalfWidth();
    return std::max(0.0f, std::min(_pace * seconds, toWall));
}

// Moves the average toward the last frame's speed by that frame's share of kPaceSeconds. At a pace
// of 60, a step of 3 units in 0.03 seconds (100 a second) gives 60 + 40 * 0.1 = 64. The share
// stops at 1 so a long frame cannot overshoot, and a frame of no length is skipped to avoid
// dividing by zero.
void Enemy::KeepPace() {
    const float moved = _lastX - node().position.x;
    _lastX = node().position.x;
    const float seconds = DeltaTime();
    if (seconds > 0) _pace += (moved / seconds - _pace) * std::min(1.0f, seconds / kPaceSeconds);
}

void Enemy::Update() {
    KeepPace();
    _animator->speed = FeverSpeed();
    const float stride = _info->moveSpeed * kUnitsPerWorld * FeverSpeed() * DeltaTime();
    switch (_selfState) {
        case SelfState::Move:
        case SelfState::Stop: return Advance(stride);
        case SelfState::Wall: return StrikeWhenDue();
        case SelfState::Dead:
            // Served day guests walk back to the right; the night crowd stays where it fell.
            if (!_info->isNightCrowd) node().position.x += stride * kHomewardHaste;
    }
}

// How far it may walk before it bumps into someone who is waiting in its lane.
float Enemy::QueueEnd() const {
    float end = 0;
    for (const Enemy* other : EnemyGenerator::instance->enemyList()) {
        // Walkers do not block, so guests on the move may overlap. With an ordinary guest waiting
        // at 200, another must stop at 200 + 24 + 24 = 248, a boss at 262.
        if (other->_lane != _lane || other->_selfState == SelfState::Move) continue;
        const float otherX = other->node().position.x;
        if (otherX < node().position.x) end = std::max(end, otherX + other->HalfWidth() + HalfWidth());
    }
    return end;
}

// Stops are worked out ahead rather than found by touch, so no stride is long enough to pass through one.
void Enemy::Advance(float distance) {
    float& x = node().position.x;
    const float wall = field::WallX(node().position.y) + HalfWidth();
    const float queue = QueueEnd();
    const float wanted = x - distance;
    // The limit furthest to the right wins, and the outer min keeps a guest from being moved back
    // by it. From 260 with a stride of 5, a wall at 150 and a queue at 258, it stops at 258 and
    // waits. Stopped guests come through here every frame too, so they set off once the queue
    // clears.
    x = std::min(x, std::max({wanted, wall, queue}));
    SetState(x <= wall ? SelfState::Wall : wanted < queue ? SelfState::Stop : SelfState::Move);

    if (x <= field::kAttackAreaEdge) _isTargetOn = true;
    // Taking the larger value keeps a guest that is pushed back from fading out again.
    node().alpha = std::max(node().alpha, Clamp01((field::kSpawnX - x) / kFadeInDistance));
}

void Enemy::StrikeWhenDue() {
    if (!_info->isNightCrowd) return;
    _untilBlow -= DeltaTime();
    if (_untilBlow > 0) return;
    // Adding instead of setting keeps the overshoot: with 0.9 seconds between blows and a timer at
    // -0.01, the next wait is 0.89. Fever does not shorten it.
    _untilBlow += _info->atkSpeed;
    _animator->SetTrigger("Atk");
}

void Enemy::Damaged(const BigAmount& atkCount, const std::string& chaName) {
    GameManager& hub = *GameManager::instance;
    if (isDead() || hub.clearProceeding || hub.hurdleProceeding) return;

    const bool isServed = atkCount >= _nowHp;
    // Only what was left of the appetite is reported, so a wave's total never exceeds the sum of
    // its guests' appetites.
    hub.SetDamage(isServed ? _nowHp : atkCount);
    _nowHp = isServed ? BigAmount() : _nowHp - atkCount;
    _tweenHit.SetSpeed(FeverSpeed()).Restart();

    // A full house throws faster than anyone walks, and would otherwise push its guest out of sight.
    float& x = node().position.x;
    // The push ends at the edge of the staff's reach, and the outer max keeps a guest still beyond
    // that edge from being pulled forward.
    if (_selfState == SelfState::Move) x = std::max(x, std::min(x + kPushBack, field::kAttackAreaEdge));

    hub.DamageEffect(OverkillIndex(atkCount), node(), chaName, isServed, isBoss(), atkCount);
    if (isServed) {
        Dead();
    } else {
        UpdateGauge();
    }
}

// How many whole appetites the hit would have filled.
int Enemy::OverkillIndex(const BigAmount& atkCount) const {
    if (_info->isNightCrowd || atkCount < _maxHp) return 0;
    // Measured against the full appetite, not what is left: a hit of 350 on 100 gives 3. Large
    // ratios are cut off at 60 before the conversion to int.
    return atkCount >= _maxHp * kMostOverkill ? kMostOverkill : (atkCount / _maxHp).ToInt();
}

void Enemy::UpdateGauge() {
    _hpGauge->visible = true;
    // Shows how full the guest is: with 50 of 200 still wanted, the bar stands at 0.75.
    _newGauge->scale.x = 1 - static_cast<float>((_nowHp / _maxHp).ToDouble());
}

void Enemy::Dead() {
    // Comes first, so that enemyList no longer holds this guest when EnemyCheck runs.
    LeaveField();
    if (_info->isNightCrowd) {
        node().position.x -= kLastLunge;
    } else {
        _deadIcon->node().visible = true;
        _selfSprite->node().scale.x = -kFigureScale;
    }
    _deadAnim.SetSpeed(FeverSpeed()).Restart();
    GameManager::instance->EnemyCheck();
    AchieveManager::AchieveAdd(Achieve::enemyCount, 1.0);
}

void Enemy::Suicide() {
    // A served guest is already on its way out and goes back to the pool by itself; without this
    // test it would be released twice.
    if (isDead()) return;
    LeaveField();
    ReturnToPool();
}

void Enemy::LeaveField() {
    SetState(SelfState::Dead);
    _hpGauge->visible = false;
    GameManager::instance->SetAliveEnemy(false, node());
    // Shrinks enemyList, so code that damages or removes guests must not be in the middle of
    // iterating over that list.
    EnemyGenerator::instance->Forget(*this);
}

void Enemy::ReturnToPool() {
    _tweenHit.Pause();
    EnemyGenerator::instance->Release(*this);
}

}  // namespace tavern
