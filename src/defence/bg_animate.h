#pragma once

#include <vector>

#include "engine/render/image.h"
#include "widgets/motions.h"

namespace tavern {

// The living backdrop: the tavern's flag sways, and the clouds drift, or race during fever.
class BgAnimate : public Component {
public:
    void Start() override;
    void Update() override;

    // Night falls for a challenge run, and ghost lights rise from the yard.
    void SetNight(bool isNight);

    Node* jumakObj = nullptr;
    // Tiled, and wider than any screen.
    Image* clouds = nullptr;
    std::vector<Node*> nightLayers;
};

// The shop flag's slow rise and fall on its cord.
class IngameShopAnim : public ShownMotion {
private:
    Tween Make() override;
};

}  // namespace tavern
