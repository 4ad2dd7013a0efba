#pragma once

#include <optional>

#include "widgets/readouts.h"

namespace tavern::widgets {

// A bar that shows how far a level has come within its ten, for effects that double every ten levels.
class TensGauge : public Component {
public:
    static TensGauge& On(Node& node);

    // At once the first time, and moving from then on.
    void Show(int level);

private:
    Gauge* _bar = nullptr;
    std::optional<int> _tens;
};

}  // namespace tavern::widgets
