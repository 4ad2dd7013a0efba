/*
 * Shows the state of a challenge run: stage, clock and the life of both sides. Awake builds the
 * shakes once and keeps them paused, and the setters restart them on a hit. Values are read from
 * GameManager and DataManager at the moment of each call, so those must be up to date before
 * FirstSet or a setter is called.
 */
#include "defence/hurdle_ingame_ui.h"

#include <fmt/format.h>

#include <span>

#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

// The clock counts in hundredths of a second, so this is the last five seconds.
constexpr int kFinalHundredths = 500;
constexpr Color kFinalTime = Color::Hex(0xff5470);
constexpr float kWallSway = 0.03f * kUnitsPerWorld;

// Starts at the first offset from where the node rests and passes through the others.
Tween Tremble(const Tracked& owner, Node& node, std::initializer_list<Vec2> offsets) {
    // Each step runs from the previous offset to the next: five offsets make four steps, 0.16
    // seconds in all. The resting place is read once, while building, so the node must stand at
    // rest then, and the list must end in an empty offset to bring it back there.
    constexpr double kStepSeconds = 0.04;
    const Vec2 rest = node.position;
    Tween steps = tween::Sequence(owner).SetEase(Ease::outCubic);
    Vec2 from = *offsets.begin();
    for (const Vec2 to : std::span(offsets).subspan(1)) {
        steps.Append(tween::Move(node, rest + to, kStepSeconds).StartAt(rest + std::exchange(from, to)));
    }
    return steps;
}

}  // namespace

void HurdleIngameUI::Side::Show(const BigAmount& value, const BigAmount& full) const {
    gauge->text->SetText(GoldStringChanger::GetGoldString(value));
    // A full value of zero shows an empty gauge instead of dividing by it.
    gauge->SetValue(full > 0 ? static_cast<float>((value / full).ToDouble()) : 0);
}

void HurdleIngameUI::Side::BuildShakes(const Tracked& owner) {
    shake = tween::Sequence(owner);
    for (Node* part : {&gauge->node(), &portrait->node()}) {
        shake.Insert(0, Tremble(owner, *part, {{0, -1}, {0, 1}, {0, -1}, {0, 1}, {}}));
    }
    // The callback holds this Side's address, so the Side must stay where it is once its shakes
    // are built. Another hit restarts the shake, and the calm face returns only when the last one
    // has run out.
    shake.OnComplete([this] { portrait->sprite = calmFace; }).Keep().Pause();
}

void HurdleIngameUI::Side::Hit() {
    shake.Restart();
    portrait->sprite = hitFace;
}

void HurdleIngameUI::Awake() {
    velka.BuildShakes(*this);
    zeze.BuildShakes(*this);
    _wallAnim = tween::Sequence(*this);
    for (Node* half : {wallF, wallB}) {
        _wallAnim.Insert(0,
                         Tremble(*this, *half,
                                 {{kWallSway, 0}, {-kWallSway, 0}, {kWallSway, 0}, {-kWallSway / 2, 0}, {}}));
    }
    _wallAnim.Keep().Pause();
    // Hidden until the first recovery, when the fade starts it again at 0.8.
    healText->node().alpha = 0;
    _healAnim = tween::Fade(healText->node(), 0, 0.8).StartAt(0.8f).Keep().Pause();
}

void HurdleIngameUI::FirstSet() {
    node().SetActive(true);
    fox->SetActive(true);
    stageText->SetText(InReadingOrder(
        {Tr("Hurdle_Ingame_Stage"), " ", std::to_string(DataManager::instance->hCurrentStage)}));
    for (Side* side : {&velka, &zeze}) side->portrait->sprite = side->calmFace;
    timeText->color = theme::kCream;
    timeText->size = 30;
    // Cleared for each run, and before SetTime below, so that the final seconds can be announced
    // again.
    _isColorChange = false;
    SetLife(true);
    SetEnemyLife(true);
    SetTime();
}

void HurdleIngameUI::SetLife(bool isFirst) {
    velka.Show(GameManager::instance->hLifeValue, DataManager::instance->hLifeLimit);
    if (isFirst) return;
    velka.Hit();
    _wallAnim.Restart();
}

void HurdleIngameUI::SetEnemyLife(bool isFirst) {
    zeze.Show(GameManager::instance->nowRealHp, GameManager::instance->maxHp);
    if (!isFirst) zeze.Hit();
}

void HurdleIngameUI::SetTime() {
    const int time = GameManager::instance->hTime;
    // The flag is touched only once the time is below the limit, so the larger type, the colour
    // and the change of pitch come once a run, however often the clock is refreshed.
    if (time < kFinalHundredths && !std::exchange(_isColorChange, true)) {
        timeText->size = 36;
        timeText->color = kFinalTime;
        SoundManager::instance->ChangeBgmPitch();
    }
    // 1234 reads as 12.34 and 7 as 0.07; the padding keeps the hundredths two digits wide.
    timeText->SetText(fmt::format("{}<size=22>.{:02}</size>", time / 100, time % 100));
}

void HurdleIngameUI::TimeOver() const {
    tween::Scale(timeText->node(), 1, 1.2).From(2).SetEase(Ease::outBounce);
}

void HurdleIngameUI::SetRecoverText() {
    healText->SetText(
        InReadingOrder({"+", " ", GoldStringChanger::GetGoldString(DataManager::instance->hLifeRecovery)}));
    _healAnim.Restart();
}

void HurdleIngameUI::Done() {
    node().SetActive(false);
    fox->SetActive(false);
}

}  // namespace tavern
