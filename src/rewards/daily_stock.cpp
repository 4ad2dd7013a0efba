/*
 * Draws the player's axes from the counts in the data manager: a gauge for each colour that fills
 * towards its goal, and a row of ticket slots with a number for the surplus. Both Renewal methods
 * read the live count, so it has to be changed before the call. The row also remembers the count
 * it last drew, to animate just the slots that differ.
 */
#include "rewards/daily_stock.h"

#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

constexpr float kTicketOvershoot = 5;

void ShowTicket(Node& ticket, bool isHeld, bool isFirst) {
    // A shrink left running would end by hiding a ticket that has just come back.
    tween::Kill(ticket);
    if (isFirst) {
        ticket.scale = {1, 1};
        ticket.SetActive(isHeld);
    } else if (isHeld) {
        ticket.SetActive(true);
        tween::Scale(ticket, 1, 0.5).From(0).SetEase(Ease::outBack, kTicketOvershoot);
    } else {
        tween::Scale(ticket, 0, 0.25).From(1).SetEase(Ease::inBack).OnComplete([&ticket] {
            ticket.SetActive(false);
        });
    }
}

}  // namespace

int& AxeGauge::Count() const {
    return _isGold ? DataManager::instance->dailyGoldCount : DataManager::instance->dailySilverCount;
}

int AxeGauge::Goal() const {
    return BaseData::Get(_isGold ? "Daily_GoldAxe_Goal" : "Daily_SilverAxe_Goal");
}

int AxeGauge::Jade() const {
    return BaseData::Get(_isGold ? "Daily_GoldAxe_Cash" : "Daily_SilverAxe_Cash");
}

void AxeGauge::Renewal(bool isFirst) {
    // 7 axes for a goal of 5 draw a full bar, while the text still reads 7 / 5.
    const float fill = Clamp01(static_cast<float>(Count()) / static_cast<float>(Goal()));
    bar->text->SetText(Format("{0} / {1}", Count(), Goal()));
    fullDot->SetActive(Count() >= Goal());

    tween::Kill(*this);
    // The pulse that was just stopped may have left the icon enlarged.
    icon->scale = {kIconRest, kIconRest};
    if (isFirst) return bar->SetValue(fill);
    tween::Value(*this, bar->value(), fill, 0.8, [this](float value) {
        bar->SetValue(value);
    }).SetEase(Ease::outBack);
    tween::Sequence(*this)
        .Append(tween::Scale(*icon, 1, 0.16).SetEase(Ease::outCubic))
        .AppendInterval(0.16)
        .Append(tween::Scale(*icon, kIconRest, 0.48).SetEase(Ease::outBack));
}

void TicketRow::Renewal(bool isFirst) {
    const int count = DataManager::instance->dailyTicketCount;
    const int slots = static_cast<int>(tickets.size());
    for (int i = 0; i < slots; ++i) {
        // Going from 3 to 5 axes, slots 3 and 4 pop in and the others stay untouched.
        if (isFirst || (i < count) != (i < _shown)) ShowTicket(*tickets[i], i < count, isFirst);
    }
    _shown = count;

    overflow->SetText(count > slots ? GainText(ToText(count - slots)) : "");
    if (count <= slots || isFirst) return;
    tween::Kill(overflow->node());
    tween::Scale(overflow->node(), 1, 0.5).From(0.2f).SetEase(Ease::outBack, kTicketOvershoot);
}

}  // namespace tavern
