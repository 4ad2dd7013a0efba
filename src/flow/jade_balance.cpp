/*
 * Redraws a jade label from DataManager's nowCash, once when its node is enabled and again
 * whenever cashRenewalEvent fires.
 */
#include "flow/jade_balance.h"

#include "state/data_manager.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

// Keeps a label at the player's jade.
class JadeBalance : public Component {
public:
    explicit JadeBalance(Label& amount) : _amount(amount) {}

    void OnEnable() override {
        // The subscription lasts only while enabled, so a change made in between is picked up
        // here.
        CashRenewal();
        DataManager::cashRenewalEvent.Subscribe(WhileEnabled(), [this] { CashRenewal(); });
    }

private:
    void CashRenewal() { _amount.SetText(FormatN0(DataManager::instance->nowCash)); }

    Label& _amount;
};

}  // namespace

void BuildJadeBalance(Node& node) {
    node.Add<JadeBalance>(*widgets::Pill(node, "ui/jade").amount);
}

}  // namespace tavern
