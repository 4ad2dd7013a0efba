#pragma once

#include "cards/card_side.h"
#include "engine/tween.h"

namespace tavern {

// The button above a list that opens that side's card collection.
class GatchaBtn : public Component {
public:
    enum Mark { none, exclamation, newCard };

    explicit GatchaBtn(CardSide side) : _side(side) {}

    void OnEnable() override;
    void Start() override { CheckNoti(); }

    void OnTouch();
    void CheckNoti();
    // A Mark; any other number changes nothing.
    void SetNotiIcon(int index);

    Node* notiIcon = nullptr;
    Node* notiIconNew = nullptr;

private:
    bool CanOpenSlot() const;

    CardSide _side;
    Tween _slide;
};

// Brings the marks of both buttons up to date, after cards were drawn, spent or looked at.
void RenewCardMarks();

}  // namespace tavern
