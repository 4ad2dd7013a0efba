#pragma once

#include <vector>

#include "cards/gatcha_card_get_list.h"
#include "flow/page_state.h"

namespace tavern {

class CardBursts;

// A popup on which cards turn up one after another, followed by its buttons. The first tap or back key
// completes all that at once; only the next one goes on.
class CardReveal : public Component, public IClosePopup {
public:
    void OnDisable() override;

    void OnClose() override;
    void OnTouchPage();

    Node* stage = nullptr;
    CardBursts* bursts = nullptr;
    std::vector<Node*> buttons;

protected:
    // Clears the stage and takes the back key. The popup must be shown.
    void BeginPage();
    // Sets out that many more tiles around the middle of a band of the stage, the larger the fewer they are.
    std::vector<GatchaCardGetList*> AddTiles(int count, float middle, float height);
    // The buttons appear after `delay`, and the page is complete `settle` after the last of them.
    void OpenBtn(double delay, double settle = 0);

    virtual void Skip();
    // What closing a complete page leads to.
    virtual void Proceed() = 0;

private:
    Routine ShowButtons(double delay, double settle);
    void ClearTiles();

    std::vector<GatchaCardGetList*> _tiles;
    size_t _tilesInUse = 0;
    bool _isEffectComplete = false;
    RoutineHandle _btnAnim;
};

}  // namespace tavern
