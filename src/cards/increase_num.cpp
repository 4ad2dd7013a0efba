/*
 * Shows bonus changes one after another in a single toast. StartIncreaseEffect queues a request
 * and starts ShowQueue if it is not running; ShowQueue then unfolds the panel, counts the amount,
 * folds the panel and takes the next entry until the queue is empty. The panel is reused, so
 * PopupOn sets its texts, colours and start sizes afresh for each entry.
 */
#include "cards/increase_num.h"

#include "cards/card_layouts.h"
#include "cards/card_side.h"
#include "engine/tween.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/basics.h"
#include "widgets/count_up.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr Vec2 kSize{520, kBonusToastHeight};
constexpr double kFoldSeconds = 0.3;
constexpr Color kUpColor = Color::Hex(0x7be8a4);
constexpr Color kDownColor = Color::Hex(0xff8296);
// Looked up by a CardBonus index, so the order must follow that enum. An index outside 0 to 3
// makes at() throw.
constexpr std::array kTitles = {"InfoP_B_CardEquip", "InfoP_B_CardGet", "InfoP_G_CardEquip",
                                "InfoP_G_CardGet"};

std::string Percent(const BigAmount& value) {
    return InReadingOrder({GoldStringChanger::GetGoldString(value), "%"});
}

}  // namespace

void IncreaseNum::StartIncreaseEffect(bool isShort, int index, const BigAmount& before,
                                      const BigAmount& after) {
    // Queued before the routine starts, so that ShowQueue finds it. A routine already under way
    // picks it up when it next tests the queue.
    _queue.push_back({isShort, index, before, after});
    if (!_showing.Running()) _showing = StartRoutine(ShowQueue());
}

Routine IncreaseNum::ShowQueue() {
    const std::function<void(const BigAmount&)> show = [this](const BigAmount& value) {
        amountText->SetText(Percent(value));
    };
    while (!_queue.empty()) {
        // A copy, because pop_front destroys the element while the entry is still needed across
        // the waits below.
        const Entry entry = _queue.front();
        _queue.pop_front();
        PopupOn(entry);
        co_await Seconds(0.165);
        // A short count keeps the long one's stride, and so leaps from halfway to its end.
        const CountPace pace{.steps = entry.isShort ? 10 : 20, .stride = 0.05};
        co_await CountUp(entry.before, entry.after, pace, show);
        co_await Seconds(entry.isShort ? 0.3 : 0.4);
        co_await Close();
        co_await Seconds(0.1);
    }
}

void IncreaseNum::PopupOn(const Entry& entry) {
    const bool isIncome = entry.index < static_cast<int>(CardBonus::guardianEquip);
    icon->sprite = isIncome ? DataManager::instance->currentGoldB() : "ui/power";
    nameText->SetText(Tr(kTitles.at(entry.index)));

    const bool isPlus = entry.after > entry.before;
    arrow->color = increaseText->color = isPlus ? kUpColor : kDownColor;
    arrow->flipY = !isPlus;
    amountText->SetText(Percent(entry.before));
    // The smaller value is taken from the larger, so the figure carries no minus sign; arrow and
    // colour tell the direction. Both 120 to 150 and 150 to 120 show 30%.
    increaseText->SetText(Percent(isPlus ? entry.after - entry.before : entry.before - entry.after));

    panel->SetActive(true);
    PlayUi("SkillOff");
    // Close leaves the texts at scale 0 and the back at height 0, so both tweens state where they
    // start.
    tween::Scale(*texts, 1, kFoldSeconds).From(2.5f).SetEase(Ease::outBack, 1.5f);
    tween::Resize(*bg, kSize, kFoldSeconds).From(Vec2{kSize.x, 0}).SetEase(Ease::outQuart);
}

Routine IncreaseNum::Close() {
    constexpr double kSoundDelay = 0.09;
    tween::Resize(*bg, {kSize.x, 0}, kFoldSeconds).SetEase(Ease::inBack);
    tween::Scale(*texts, 0, kFoldSeconds).SetEase(Ease::inBack, 3);
    // The two waits add up to the fold, 0.09 + 0.21 = 0.3 seconds, so the panel is not hidden
    // until it has shut.
    co_await Seconds(kSoundDelay);
    PlayUi("SkillOn");
    co_await Seconds(kFoldSeconds - kSoundDelay);
    panel->SetActive(false);
}

IncreaseNum& BuildIncreaseNum(Node& layer) {
    Node& node = layer.AddChild("IncreaseNum").At({0, kBonusToastY});
    auto& self = node.Add<IncreaseNum>();
    self.panel = &node.AddChild("Panel").Hidden();
    self.bg = &self.panel->AddChild("Back").Sized(kSize);
    Panel(*self.bg, theme::kBar, Shape::kRound).SetOutline(theme::kOutline, theme::kLantern);

    Node& texts = self.panel->AddChild("Texts").Sized(kSize);
    self.texts = &texts;
    self.icon = &Picture(texts.AddChild("Icon").Box(18, 10, 64, 64));
    self.nameText = &Text(texts.AddChild("Name").Box(92, 8, 396, 28), {},
                          {.size = 19, .color = theme::kMuted, .align = Align::start});
    self.amountText = &Text(texts.AddChild("Amount").Box(92, 33, 210, 44), {},
                            {.size = 32, .color = theme::kLantern, .align = Align::start});
    self.arrow = &Picture(texts.AddChild("Arrow").Box(308, 39, 32, 32), "ui/arrow_up");
    self.increaseText =
        &Text(texts.AddChild("Increase").Box(344, 36, 150, 38), {}, {.size = 25, .align = Align::start});
    // Comes last, once the children of the row have their places.
    MirrorForArabic(texts);
    return self;
}

}  // namespace tavern
