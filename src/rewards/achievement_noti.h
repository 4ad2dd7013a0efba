#pragma once

#include <deque>
#include <string>

#include "engine/node.h"
#include "widgets/graded_icon.h"

namespace tavern {

class Label;
class ParticleSystem;

// The banner that announces reached tiers, one after another. Its node is hidden until the player has bought
// the upgrade that opens achievements, and tiers reached before that pass in silence.
class AchievementNoti : public Component {
public:
    void SetNoti(const std::string& id);

    Node* bgPos = nullptr;
    Node* glowIcon = nullptr;
    ParticleSystem* sparkles = nullptr;
    Label* context = nullptr;
    widgets::GradedIcon icon;

private:
    void PlayNext();

    std::deque<std::string> _waiting;
};

}  // namespace tavern
