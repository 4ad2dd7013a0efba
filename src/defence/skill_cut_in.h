#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/tween.h"

namespace tavern {

// A band across the screen that announces a skill and then hides itself. Every part that moves rests at
// its parent's origin, so the timelines speak in offsets.
class SkillCutIn : public Component {
public:
    // Does nothing while it is still playing.
    void Show();

    Graphic* coverI = nullptr;
    Node* nameT = nullptr;

protected:
    // Puts the parts in their opening state and schedules them, in seconds from the showing.
    virtual void Compose(Tween& timeline) = 0;

    // The band unfolds out of a white flash, and at `whiteOutAt` goes back into one.
    void Unfold(Tween& timeline, double whiteOutAt);
    Tween Cover(float from, float to, double seconds) const;

private:
    Tween _timeline;
};

// The auto-tap: a blur of hands over the griddle.
class Skill1CutIn : public SkillCutIn {
public:
    Node* scene = nullptr;
    Node* hand = nullptr;
    Node* handParent = nullptr;
    Image* line = nullptr;

private:
    void Compose(Tween& timeline) override;
};

// The tap income: a pinch of sugar, then Velka's flourish.
class Skill2Cutin : public SkillCutIn {
public:
    Node* velkaT = nullptr;
    Node* hotteokT = nullptr;
    Node* saltT = nullptr;

private:
    void Compose(Tween& timeline) override;
    void SetObj(bool isFirst);
};

// All facilities: Velka drums the cauldron on.
class Skill3CutIn : public SkillCutIn {
public:
    Node* velkaT = nullptr;
    Node* buildT = nullptr;
    Node* twinkleT = nullptr;
    Image* lineT = nullptr;

private:
    void Compose(Tween& timeline) override;
};

// All staff: Velka opens her eyes.
class Skill4Cutin : public SkillCutIn {
public:
    Node* velkaT = nullptr;
    Node* eyebrowT = nullptr;
    Node* lineT = nullptr;
    Node* circleT = nullptr;
    Image* scrollLineT = nullptr;
    Image* eyesI = nullptr;
    // From shut to wide open.
    std::array<Sprite, 4> eyes;

private:
    void Compose(Tween& timeline) override;
    void OpenEyes(Tween& timeline, double at);
};

// Makes a placed band the hidden cut-in of skill 0 to 3.
SkillCutIn& BuildSkillCutIn(Node& band, int skill);

}  // namespace tavern
