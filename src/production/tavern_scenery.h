#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ordered_map.h"
#include "engine/tween.h"

namespace tavern {

class Image;
struct MainScreen;

// The flying ship's gentle bob.
class ShipAnim : public Component {
public:
    void OnEnable() override { AnimRestart(); }
    void AnimRestart();

private:
    Tween _anim;
};

// The parts of the field that enhancements change. Each shows the best look that is owned.
class TavernScenery : public Component {
public:
    struct Part {
        // Moved as a whole; the wall has its near half too.
        std::vector<Image*> images;
        // Hidden except while it plays.
        Node* dust = nullptr;
        Vec2 cameraMotion;
        // A new game shows step 00 of it; the others are not there at first.
        bool hasBaseLook = false;
        // The table index of the enhancement shown.
        int shownIndex = kNone;

        static constexpr int kNone = -1;
    };

    // Shows what is owned, at once.
    void Reset();
    // Drops a newly bought look in, unless its part has a better one.
    void BuildUpgrade(const std::string& name);

    // By the text before the "_" of an enhancement's name.
    OrderedMap<Part> parts;
    ShipAnim* shipAnim = nullptr;

private:
    Part* PartOf(std::string_view name);
    void BuildFirstUpgrade(std::string_view name);
    void ChangeGround(Part& ground, const std::string& name);
    Routine RaiseDust(Node* dust, double delay);

    bool _isGroundChanging = false;
};

TavernScenery& BuildScenery(MainScreen& screen);

}  // namespace tavern
