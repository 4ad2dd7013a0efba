#include "production/product2.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/ui/input.h"
#include "flow/game_manager.h"
#include "production/product_num.h"
#include "production/stand_animation.h"
#include "rewards/achieve_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "tables/sound_manager.h"
#include "widgets/crowd.h"

namespace tavern {
namespace {

constexpr double kTapLockSeconds = 0.024;
constexpr double kRepeatSeconds = 0.05;
constexpr size_t kMostFingers = 2;
// A mouse cannot drum as two fingers can.
constexpr double kMouseMultiple = 2.5;
// The stand has no milestones to aim for.
constexpr int kNextModeLevels = 25;
// Points of the tap area, far enough apart for their numbers never to touch: automatic taps come too fast
// for their numbers to be read in one place.
constexpr std::array<Vec2, 3> kAutoSpots{{{0.25f, 0.9f}, {0.5f, 0.72f}, {0.75f, 0.9f}}};
// A tap this near a young number is the same finger drumming: its gain goes into that number.
constexpr float kSameFingerReach = 90;
constexpr size_t kMostNumbersAtOnce = 4;

bool IsDoubleBoosterOn() {
    return DataManager::instance->doubleBoosterEffectTime >= 1;
}

// Those still flying from an earlier tap stay where they are.
void EmitAt(ParticleSystem& effect, Vec2 pixel) {
    effect.Emit(effect.settings.burst, effect.node().ToScreen().Inverse().Apply(pixel));
}

}  // namespace

Product2::Product2(RowList& owner, const BuildData& row)
    : BuyRow(owner, DataType::build, row.name, row.BuyPercent), _data(row) {}

void Product2::OnEnable() {
    BuyRow::OnEnable();
    _isTouchPossible = true;
}

// Fingers that land in one frame make one tap, and one that lifts again within the frame still counts.
Routine Product2::GatherFingers() {
    const std::vector<Vec2> atPress = Input::Current().Touches();
    co_await EndOfFrame();
    const std::vector<Vec2> atEnd = Input::Current().Touches();
    GoldAdd(atEnd.size() > atPress.size() ? atEnd : atPress);
}

void Product2::GoldAdd(const std::vector<Vec2>& fingers) {
    if (GameManager::instance->isSkill1On) return GameManager::instance->Noti(Tr("Noti_NoTouch"));
    const Input& input = Input::Current();
    if (!_isTouchPossible || fingers.size() > kMostFingers) return;

    _isTouchPossible = false;
    Invoke(kTapLockSeconds, [this] { _isTouchPossible = true; });
    for (const Vec2 finger : fingers) SpawnGold(finger, 1);
    if (fingers.empty() && input.usesMouse()) SpawnGold(input.mousePosition(), kMouseMultiple);
    animation->Tap();
}

void Product2::ProductAutoAnim() {
    Earn(1);
    if (IsDoubleBoosterOn()) Earn(1);
    if (!IsRunning()) return;

    const Rect area = touchArea->ScreenRect();
    const size_t spot = AutoSpot();
    if (ShowNumber(area.Min() + area.Size() * kAutoSpots[spot], true)) _autoTaps = spot;
    AutoPlayAnim();
    if (IsDoubleBoosterOn()) Invoke(kRepeatSeconds, [this] { AutoPlayAnim(); });
}

void Product2::AutoPlayAnim() {
    if (animation->AutoTap()) btn->AutoAnim();
}

void Product2::Earn(double multiple) {
    DataManager& data = *DataManager::instance;
    data.SetNowGold(data.nowGold() + data.buildInc[dataName] * multiple);
    AchieveManager::AchieveAdd(Achieve::touchCount, 1.0);
}

void Product2::SpawnGold(Vec2 pixel, double multiple) {
    Earn(multiple);
    ShowGain(pixel);
    if (IsDoubleBoosterOn()) Invoke(kRepeatSeconds, [this, pixel] { DoubleTouch(pixel); });
}

// The booster's repeat is the booster's own show: it bursts also with the production effects switched off.
void Product2::DoubleTouch(Vec2 pixel) {
    Earn(1);
    ShowNumber(pixel, false);
    EmitAt(*touchParticle, pixel);
    SoundManager::instance->Play(Audio::product, "Product");
    EmitAt(*particleBig, pixel);
    animation->Tap();
}

void Product2::ShowGain(Vec2 pixel) {
    ShowNumber(pixel, false);
    if (!DataManager::instance->isOffProductEffect) Burst(pixel);
    SoundManager::instance->Play(Audio::product, "Product");
}

// Taps come faster than numbers can be read: a gain joins a number that has only just risen from the same
// place, and a new number never rises over another.
bool Product2::ShowNumber(Vec2 pixel, bool isAutomatic) {
    const BigAmount& gain = DataManager::instance->buildInc[dataName];
    for (ProductNum* number : _shown) {
        if (!number || !number->IsYoung() || number->isAutomatic() != isAutomatic) continue;
        if (!isAutomatic && (number->startPixel() - pixel).Length() > kSameFingerReach) continue;
        number->Grow(gain);
        return false;
    }

    // A slot whose number has gone, else the one shown longest ago.
    size_t at = 0;
    for (size_t i = 0; i < _shown.size(); ++i) {
        if (!_shown[i] || !_shown[i]->node().activeSelf()) {
            at = i;
            break;
        }
        if (_roseAt[i] < _roseAt[at]) at = i;
    }
    _shown[at] = &numbers.Spawn();
    _roseAt[at] = ++_rises;
    _shown[at]->Rise(pixel, gain, IsDoubleBoosterOn(), isAutomatic);
    MakeRoomFor(at);
    return true;
}

// The next of the spots for automatic numbers, passing over those still taken.
size_t Product2::AutoSpot() const {
    for (size_t tries = 1; tries <= kAutoSpots.size(); ++tries) {
        const size_t spot = (_autoTaps + tries) % kAutoSpots.size();
        const Rect area = touchArea->ScreenRect();
        const Vec2 pixel = area.Min() + area.Size() * kAutoSpots[spot];
        const bool taken = std::ranges::any_of(_shown, [pixel](const ProductNum* number) {
            return number && number->IsLive() && number->isAutomatic() && number->startPixel() == pixel;
        });
        if (!taken) return spot;
    }
    return (_autoTaps + 1) % kAutoSpots.size();
}

// The numbers the new one would cover on its way up make way, and beyond a handful the oldest goes.
void Product2::MakeRoomFor(size_t at) {
    const Rect mine = _shown[at]->Footprint();
    for (size_t i = 0; i < _shown.size(); ++i) {
        if (i != at && _shown[i] && _shown[i]->IsLive() && mine.Overlaps(_shown[i]->Footprint()))
            _shown[i]->FadeEarly();
    }
    widgets::FadeOldestBeyond(
        kMostNumbersAtOnce, _shown.size(), [this](size_t i) { return _shown[i] && _shown[i]->IsLive(); },
        [this](size_t i) { return _roseAt[i]; }, [this](size_t i) { _shown[i]->FadeEarly(); });
}

void Product2::Burst(Vec2 pixel) {
    EmitAt(IsDoubleBoosterOn() ? *particleBig : *particle, pixel);
    EmitAt(*touchParticle, pixel);
}

double Product2::OpeningPrice() const {
    return _data.Buy;
}

BigAmount Product2::NextLevelPrice() const {
    return Grown(_data.Buy, nowLv - 1);
}

int Product2::LevelsInNextMode() const {
    return kNextModeLevels;
}

void Product2::Counter() {
    lvText->SetText(widgets::TwoToneLevelText(nowLv));
}

void Product2::ShowYield() {
    DataManager& data = *DataManager::instance;
    yield.amount->SetText(GoldStringChanger::GetGoldString(data.buildInc[dataName]));
    skillOnEffect->SetActive(data.skillonTimer2 > 0);
}

void Product2::SetIcon() {
    BuyRow::SetIcon();
    animation->SetHotteok(DataManager::instance->currentGoldP());
    for (ParticleSystem* burst : {particle, particleBig})
        burst->settings.sprites.front() = yield.icon->sprite;
}

void Product2::OnBought() {
    DataManager::instance->BuildCalc(dataName);
    ShowYield();
}

void Product2::LvupEffect() {
    Flash(0.5f, 0.35, Ease::inQuad);
    BuyRow::LvupEffect();
}

}  // namespace tavern
