#pragma once

#include "engine/node.h"

namespace tavern {

class Image;
class Label;

// A nearly black screen with a few numbers. Behind it the game runs on without being drawn.
class PowerSaveingMode : public Component {
public:
    void OnSavingMode();
    void OffSavingMode();

    Label* stageNum = nullptr;
    Label* enemyCount = nullptr;
    Label* currentGoldCount = nullptr;
    Label* cashAmount = nullptr;
    Label* currentTime = nullptr;
    Label* batteryPercent = nullptr;
    Node* batteryFill = nullptr;
    Node* reward = nullptr;
    Label* rewardAmount = nullptr;
    Image* sleeper = nullptr;

private:
    void SetCamera(bool isSavingMode);
    Routine RefreshFast();
    Routine RefreshSlow();
    Routine Breathe();
    Routine ShowReward();
};

}  // namespace tavern
