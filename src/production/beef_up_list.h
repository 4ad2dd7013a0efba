#pragma once

#include <vector>

#include "widgets/buttons.h"

namespace tavern {

struct BeefUpData;

// One card of the enhancement page: a step of the scenery or a kind of hotteok. Buying it also buys the
// earlier cards of its set that are still missing.
class BeefUpList : public Component {
public:
    enum class State { locked, forSale, done, shown, notShown };

    explicit BeefUpList(const BeefUpData& row) : _data(row) {}

    void OnEnable() override;
    void OnTouch();

    State GetState() const;
    // Owned, or affordable now.
    bool IsInReach() const;

    Image* icon = nullptr;
    Label* titleName = nullptr;
    Label* effectText = nullptr;
    // Shows either its price or, in every other state, its caption.
    widgets::PushButton* button = nullptr;
    Node* price = nullptr;
    Node* ownedMark = nullptr;

private:
    // From this card back to the earliest.
    std::vector<const BeefUpData*> MissingSteps() const;
    double GetCurrentCost() const;
    void SetBtn();
    void ShowCaption(State state);
    Routine CheckBtn(double cost);
    void Buy();
    void ChooseKind();

    const BeefUpData& _data;
    RoutineHandle _checkBtn;
};

}  // namespace tavern
