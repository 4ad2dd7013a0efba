#include "flow/btn_pos_handler.h"

namespace tavern {

void BtnPosHandler::Awake() {
    for (const auto& child : node().children()) _slots.push_back(child->position);
}

void BtnPosHandler::SetPosition() {
    size_t next = 0;
    for (const auto& child : node().children()) {
        if (child->activeSelf()) child->position = _slots[next++];
    }
}

}  // namespace tavern
