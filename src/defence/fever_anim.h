#pragma once

#include "engine/tween.h"

namespace tavern {

// The banners that sweep across the field when fever begins and when it ends.
class FeverAnim : public Component {
public:
    void Awake() override;

    void Show(bool isFeverOn);
    void Close();

    Node* on = nullptr;
    Node* off = nullptr;

private:
    Tween _onAnim;
    Tween _offAnim;
};

}  // namespace tavern
