#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class IngameCameraCont : public Component {
public:
    static inline Event<float> changedCamera;
    static inline Event<float, float> changedSafe;
    void SetMove(float /*x*/, float /*y*/) {}
    void SetProfileCamera(bool) {}
};

}  // namespace tavern
