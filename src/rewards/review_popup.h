#pragma once

#include "rewards/talk_window.h"
#include "widgets/buttons.h"

namespace tavern {

// Once in a save, Velka asks whether the player enjoys the game and, if so, whether they would rate it.
class ReviewPopup : public TalkWindow {
public:
    void OnChoose(bool isYes);

    widgets::PushButton* yesBtn = nullptr;
    widgets::PushButton* noBtn = nullptr;

private:
    void Begin() override;
    void Advance() override;
    void ShowStep(int line);
    void RequestReview();

    // The n of the text "Review_n" that is shown.
    int _line = 0;
};

}  // namespace tavern
