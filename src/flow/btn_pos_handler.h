#pragma once

#include <vector>

#include "engine/node.h"

namespace tavern {

// Keeps the side buttons that are shown in the topmost of their slots, without gaps. The slots are where
// the children stand when it is created.
class BtnPosHandler : public Component {
public:
    void Awake() override;
    // Whatever shows or hides a button, the column closes up before it is drawn.
    void LateUpdate() override;
    void SetPosition();

private:
    std::vector<Vec2> _slots;
    // Which children were shown when they were last packed.
    std::vector<bool> _packed;
};

}  // namespace tavern
