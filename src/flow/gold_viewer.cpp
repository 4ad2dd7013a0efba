/*
 * Keeps the hotteok counter's texts and icon up to date and animates them. Awake prepares two kept
 * tweens that are restarted later, for landings and for income changes, and subscribes to the data
 * manager's events; the amount itself is pushed in through Set.
 */
#include "flow/gold_viewer.h"

#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {

Tween CounterBump(Node& counter, float height) {
    // Read once, when the tween is built, so restarting in mid-hop still comes back to the same
    // place; the node must already stand where it belongs.
    const float rest = counter.position.y;
    return tween::Sequence(counter)
        .Append(tween::MoveY(counter, rest - height, 0.03))
        .Append(tween::MoveY(counter, rest, 0.3).SetEase(Ease::outBack, 2))
        .Keep()
        .Pause();
}

void GoldViewer::Awake() {
    DataManager::GoldIncreaseEvent.Subscribe(*this, [this] { GoldRenewal(); });
    DataManager::goldChangeEvent.Subscribe(*this, [this] { SetIcon(); });
    icon->sprite = DataManager::instance->currentGold();
    _addAnim = tween::Scale(goldAdd->node().Hidden(), 1, 0.65)
                   .From(1.62f)
                   .SetDelay(0.1)
                   .SetEase(Ease::outBounce)
                   .Keep()
                   .Pause();
    _goldmove = CounterBump(node(), 14)
                    .Insert(0, tween::ScaleY(node(), 1.2f, 0.02))
                    .Insert(0.03, tween::ScaleY(node(), 1, 0.3).SetEase(Ease::outBack, 2));
}

void GoldViewer::Set(const BigAmount& nowGold) {
    gold->SetText(GoldStringChanger::GetGoldString(nowGold));
}

void GoldViewer::GoldRenewal() {
    const DataManager& data = *DataManager::instance;
    // Shown from the first income or the first rebirth on; nothing here hides it again, even when
    // income is 0.
    if (data.incGold > 0 || data.ach_rebirthCount > 0) goldAdd->node().SetActive(true);
    goldAdd->SetText(GoldStringChanger::GetGoldString(data.incGold) + "/s");
    _addAnim.Restart();
}

void GoldViewer::SetIcon() {
    icon->sprite = DataManager::instance->currentGoldB();
    changeParticle->Play();
    // A second change in mid-animation would otherwise leave two sequences scaling one icon.
    tween::Kill(*icon);
    tween::Sequence(*icon)
        .Append(tween::Scale(icon->node(), 3.5f, 0.4).From(1).SetEase(Ease::outBack, 4))
        .AppendInterval(0.5)
        .Append(tween::Scale(icon->node(), 1, 0.35).SetEase(Ease::outBounce))
        .OnComplete([this] { icon->sprite = DataManager::instance->currentGold(); });
}

}  // namespace tavern
