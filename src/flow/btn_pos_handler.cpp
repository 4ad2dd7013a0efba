/*
 * Once a frame, compares which children are active with the last packing, and at the first
 * difference moves the active ones, in child order, into the leading slots recorded by Awake.
 */
#include "flow/btn_pos_handler.h"

namespace tavern {

void BtnPosHandler::Awake() {
    for (const auto& child : node().children()) _slots.push_back(child->position);
    _packed.assign(_slots.size(), false);
}

void BtnPosHandler::LateUpdate() {
    for (size_t i = 0; const auto& child : node().children()) {
        if (child->activeSelf() != _packed[i++]) return SetPosition();
    }
}

void BtnPosHandler::SetPosition() {
    size_t next = 0;
    for (size_t i = 0; const auto& child : node().children()) {
        _packed[i++] = child->activeSelf();
        if (child->activeSelf()) child->position = _slots[next++];
    }
}

}  // namespace tavern
