#pragma once

#include <vector>

#include "engine/tween.h"
#include "widgets/readouts.h"

// What the pond's page shows of the player's stock. With `isFirst` a change is drawn without animation.
namespace tavern {

// The silver or the gold axes collected towards a lot of jade.
class AxeGauge : public Component {
public:
    explicit AxeGauge(bool isGold) : _isGold(isGold) {}

    int& Count() const;
    int Goal() const;
    int Jade() const;
    void Renewal(bool isFirst);

    static constexpr float kIconRest = 0.6f;

    widgets::Gauge* bar = nullptr;
    Node* icon = nullptr;
    Node* fullDot = nullptr;

private:
    bool _isGold;
};

// The axes left to throw: one in each slot, and a number for those that do not fit.
class TicketRow : public Component {
public:
    void Renewal(bool isFirst);

    std::vector<Node*> tickets;
    Label* overflow = nullptr;

private:
    int _shown = 0;
};

}  // namespace tavern
