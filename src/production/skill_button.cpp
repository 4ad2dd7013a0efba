/*
 * Shows one skill as locked, ready, running or cooling down. SetCurrentState is meant to be called
 * again and again: it works out the state from the save and the timers, dresses the button anew
 * only when the state has changed, and then refreshes the dial and the time. The timers themselves
 * are only read here.
 */
#include "production/skill_button.h"

#include <fmt/format.h>

#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr Color kIsIngColor = Color::Bytes(239, 35, 115);
constexpr double kPulseSeconds = 0.9;

bool IsSkillOpen(int index) {
    // The best stage itself counts: a skill that opens at stage 9 is open once the best stage is
    // 9.
    return DataManager::instance->ach_bestStageNum >= SkillOpenStage(index);
}

// Without the shop's reduction, so that a shortened cool-down is seen to start part of the way round.
int FullCoolTime(int index) {
    // Indexes count from 0 but the table's names from 1, so index 0 reads "Skill1CoolTime".
    return BaseData::Get(fmt::format("Skill{}CoolTime", index + 1));
}

}  // namespace

int SkillOpenStage(int index) {
    return BaseData::Get(fmt::format("Skill{}OpenStage", index + 1));
}

// The first frame starts lit and takes 0.15 to hold and 0.05 to fade. The others first fade in for
// 0.05 and wait 0.05, so one cycle lasts 0.2 + 0.3 + 0.3 = 0.8 seconds. Each hold is a fade from 1
// to 1, which also lights the first frame again when the cycle repeats. All frames must be set
// before this runs.
Tween BuildEquipAnim::Make() {
    constexpr double kFade = 0.05;
    Tween cycle = tween::Sequence(*this);
    for (Graphic* frame : frames) {
        const bool isFirst = frame == frames.front();
        frame->color.a = isFirst ? 1 : 0;
        if (!isFirst) cycle.Append(tween::Fade(*frame, 1, kFade).StartAt(0)).AppendInterval(kFade);
        cycle.Append(tween::Fade(*frame, 1, 0.15).StartAt(1))
            .Append(tween::Fade(*frame, 0, kFade).StartAt(1));
    }
    return cycle.SetLoops(kForever);
}

SkillBtn SkillButton::CurrentState() const {
    DataManager& data = *DataManager::instance;
    if (!IsSkillOpen(index)) {
        // Only the next skill in line shows its opening day. With skill 0 open and skill 1 still
        // closed, skill 1 is btnlock and skill 2 is noOpen.
        const bool isNext = index == 0 ? data.IsUpgradeOpen(kStagesUpgrade) : IsSkillOpen(index - 1);
        return isNext ? SkillBtn::btnlock : SkillBtn::noOpen;
    }
    // Running is tested first, so it wins if both timers still have seconds left.
    if (data.SkillOnTimer(index) > 0) return SkillBtn::ing;
    return data.SkillOffTimer(index) > 0 ? SkillBtn::cooltime : SkillBtn::idle;
}

SkillBtn SkillButton::SetCurrentState() {
    DataManager& data = *DataManager::instance;
    const SkillBtn state = CurrentState();
    // Must come before the times are shown, because a change of state fills the dial and empties
    // the text.
    if (state != _skillState) SetSkillBtnState(state);
    if (state == SkillBtn::ing) ShowTime(*ingLine, data.SkillOnTimer(index), data.GetSkillTime(index));
    if (state == SkillBtn::cooltime) ShowTime(*coolTimeCover, data.SkillOffTimer(index), FullCoolTime(index));
    return state;
}

void SkillButton::SetSkillBtnState(SkillBtn state) {
    const bool isLit = state == SkillBtn::idle || state == SkillBtn::ing;
    // Has to be worked out before _skillState is overwritten. The first state after building makes
    // no pop, nor does the start of a cool-down.
    const bool isNews = _skillState != SkillBtn::none && (isLit || state == SkillBtn::btnlock);
    _skillState = state;

    selfI->SetActive(state != SkillBtn::noOpen);
    twinkles->SetActive(state == SkillBtn::ing);
    ingLine->SetEnabled(isLit);
    coolTimeCover->SetEnabled(!isLit);
    // A full ring suits a ready skill and a full cover a locked one. For the two timed states
    // ShowTime sets the true share straight afterwards.
    ingLine->fillAmount = coolTimeCover->fillAmount = 1;
    // The day is one more than the best stage needed: a best stage of 9 means that day 10 is being
    // played.
    skillTimerText->SetText(
        state == SkillBtn::btnlock ? fmt::format("{}\n{}", Tr("Ingame_Day"), SkillOpenStage(index) + 1) : "");

    _idleBtnAnim.Kill();
    // Killing the pulse can leave the ring at any tint between white and this one, so the colour
    // is put back.
    ingLine->color = kIsIngColor;
    if (state == SkillBtn::idle) {
        _idleBtnAnim = tween::Tint(*ingLine, kIsIngColor, kPulseSeconds)
                           .From(theme::kWhite)
                           .SetLoops(kForever, Loop::yoyo);
    }
    if (isNews) tween::Scale(*selfI, 1, 0.35).From(0.6f).SetEase(Ease::outBack, 3);
}

void SkillButton::ShowTime(Image& dial, int secondsLeft, int fullSeconds) {
    // With 30 of 120 seconds left the dial is a quarter full. The lower limit of 1 prevents a
    // division by zero when the full time is 0.
    dial.fillAmount = Clamp01(static_cast<float>(secondsLeft) / static_cast<float>(std::max(fullSeconds, 1)));
    skillTimerText->SetText(GoldStringChanger::GetTimeStringColon(secondsLeft));
}

SkillButton& BuildSkillButton(Node& node, int index) {
    auto& self = node.Add<SkillButton>(index);
    widgets::Panel(node, theme::kBar.WithAlpha(0.45f), Shape::kRound);
    const Sprite icon = fmt::format("ui/skill_{}", index + 1);
    // Shows faintly what is to come, until the face covers it.
    widgets::Picture(node.AddChild("Promise").Fill(14), icon).color = theme::kMuted.WithAlpha(0.28f);

    Node& face = node.AddChild("Face").Fill();
    self.selfI = &face;
    widgets::Card(face, theme::kRow, Shape::kRound);
    widgets::Picture(face.AddChild("Icon").Fill(10), icon);
    self.coolTimeCover = &widgets::Picture(face.AddChild("Cover").Fill(2), "ui/skill_cover");
    self.coolTimeCover->color = theme::kBar.WithAlpha(0.7f);
    self.ingLine = &widgets::Picture(face.AddChild("Ring").Fill(), "ui/skill_ring");
    self.ingLine->fill = self.coolTimeCover->fill = Image::Fill::counterClockwise;
    self.skillTimerText =
        &widgets::Text(face.AddChild("Time").Fill(5), {}, {.size = theme::kSmallSize, .outline = true});

    self.twinkles = &node.AddChild("Twinkles").Hidden();
    auto& flipBook = self.twinkles->Add<BuildEquipAnim>();
    const Vec2 spots[] = {{24, -24}, {-29, -12}, {18, 28}};
    // There must be a spot for each frame, three of both.
    for (size_t i = 0; i < flipBook.frames.size(); ++i) {
        Node& frame = self.twinkles->AddChild("Frame").At(spots[i]).Sized({30, 30});
        flipBook.frames[i] = &widgets::Picture(frame, "cutin/twinkle");
    }
    return self;
}

}  // namespace tavern
