#pragma once

#include "cards/card_draw.h"
#include "cards/card_reveal.h"

namespace tavern {

class GatchaCardGet;

// Draws the cards, books them and shows them, and offers to draw again.
class GatchaResult : public CardReveal {
public:
    explicit GatchaResult(GatchaCardGet& drawScreen) : _gatchaPopup(drawScreen) {}

    void OnDisable() override;

    // Opens the popup. The draw has been paid for.
    void SetResult(const CardDraw& draw);
    void OnTouchNormal();
    void OnTouchBig();

    Node* fade = nullptr;

private:
    void Proceed() override;
    // Answers when the last card turns up.
    double DrawCards(const CardDraw& draw);
    void BookDraw(int count);

    GatchaCardGet& _gatchaPopup;
    CardSide _side;
};

}  // namespace tavern
