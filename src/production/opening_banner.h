#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/tween.h"

namespace tavern {

// The band that sweeps over a row when its facility opens or its staff member is hired, and over the foot of
// the page when the staff tab opens.
class OpeningBanner : public Component {
public:
    // Does nothing during a sweep. With `isSkipOn` a tap ends it early.
    void StartEvent(bool isSkipOn);
    void ForceOff();

    Node* bg = nullptr;
    Node* circle1Pos = nullptr;
    Node* circle2Pos = nullptr;
    Node* imageObj = nullptr;
    Node* textPos = nullptr;
    Node* iconPos = nullptr;

private:
    void Show(bool isOn);

    Tween _sweep;
    bool _isSkipOn = false;
};

struct BannerContent {
    std::string title;
    std::string subtitle;
    Sprite picture;
    Sprite icon;
    Color color;
};

// A new, hidden child of `row`.
OpeningBanner& BuildOpeningBanner(Node& row, const BannerContent& content);

}  // namespace tavern
