#pragma once

#include <vector>

#include "engine/render/image.h"

namespace tavern {

// A group of buttons, the children of its node, that slide out from behind a toggle and fold up by
// themselves.
class BtnExpand : public Component {
public:
    void Awake() override;
    void OnDisable() override { Fold(); }
    void OnTouch();
    void Fold();

    Image* icon = nullptr;

private:
    void Unfold();

    std::vector<float> _btnPosX;
    bool _isOpen = false;
    RoutineHandle _autoClose;
};

}  // namespace tavern
