#pragma once

#include <array>

#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// Draws the fever meter: one bar for each grade, the points just gained and the battle's speed.
class LikeViewer : public Component {
public:
    static constexpr float kFullWidth = 276;

    void Awake() override;

    void NewSet();
    void TextRenewal(float addLike);
    // By fever state; 0 shows nothing.
    void SetFeverText(int index);

    std::array<Node*, 3> bars{};
    Label* countText = nullptr;
    Label* percentText = nullptr;
    ParticleSystem* particle = nullptr;

private:
    Tween _textAnim;
    Tween _speedTextAnim;
};

}  // namespace tavern
