#pragma once

#include <vector>

#include "engine/canvas.h"
#include "engine/node.h"

namespace tavern {

// Interface units in one unit of the battle camera's world. The camera's fit keeps this true on every screen.
inline constexpr float kUnitsPerWorld = 113.6f;
// The battlefield as a 9:16 screen shows it.
inline constexpr Vec2 kFieldSize{640, 380};
inline constexpr float kTopBarHeight = 86;
inline constexpr float kTabsHeight = 100;
// The strip above the facility list and the staff list.
inline constexpr float kListHeaderHeight = 84;

// What one-time upgrades reveal. Whoever builds one of these puts it here.
struct Unlockables {
    Node* achieveBtn = nullptr;
    Node* achieveObj = nullptr;
    Node* dialogReplayBtn = nullptr;
    Node* profileBtn = nullptr;
    Node* hurdleBtn = nullptr;
    Node* boosterBtn = nullptr;
    Node* boosterBtn2 = nullptr;
    Node* dailyRewardBtn = nullptr;
    Node* growPackageBtn = nullptr;
    Node* enemyCount = nullptr;
    Node* feverGauge = nullptr;
    Node* rebirthCount = nullptr;
    Node* buildGatcha = nullptr;
    Node* guardianGatcha = nullptr;
    Node* buildMultiBtn = nullptr;
    Node* guardianMultiBtn = nullptr;
};

// The frame of the main scene: its two cameras and the empty layers that the screens are built into, listed
// from the back to the front.
struct MainScreen {
    explicit MainScreen(Node& sceneRoot);

    // From 0, the panel under the battlefield, to 1, the panel over nearly all of it.
    void RaisePanel(float share);

    // For components that have no look.
    Node* root;
    Camera* gameCamera;
    Camera* uiCamera;
    Canvas* worldCanvas;
    Canvas* uiCanvas;

    // Seen by the battle camera. Positions count in interface units from the field's top left corner; the
    // layers are points there.
    Node* backdrop;
    Node* scenery;
    Node* actors;
    Node* fieldEffects;

    // The interface over the battlefield, as large as the part of it that shows.
    Node* battle;
    // The same, for what keeps clear of a notch.
    Node* battleHud;

    // Everything below the battlefield.
    Node* panel;
    Node* pages;
    Node* buildPage;
    Node* buildHeader;
    Node* foodPage;
    Node* foodHeader;
    Node* toolPage;
    Node* rebirthPage;
    Node* shopPage;
    Node* hurdlePage;
    Node* topBar;
    Node* tabs;

    // From here on each layer covers the whole canvas.
    // Banners, cut-ins, flying rewards and the goal card: over the main screen, under every page.
    Node* banners;
    Node* mainPages;
    Node* subPages;
    Node* popups;
    Node* endPopups;
    // Shown by themselves rather than by a host: the profile card, the jade shortage, the pay-out.
    Node* overlays;
    Node* dialogs;
    // The pointing finger and whatever else is shown over any page.
    Node* effects;
    // What shuts everything else out: wipes, the loading overlay, power saving, the save error.
    Node* covers;

    Unlockables unlockables;
    // Hidden for the length of a challenge run.
    std::vector<Node*> hurdleOffObjs;
};

}  // namespace tavern
