#pragma once

#include <array>
#include <vector>

#include "widgets/buttons.h"

namespace tavern {

class ScrollView;
struct GrowPurchaseData;

// One milestone of the growth pass, with a gift of jade on each of its three tracks.
class GrowList : public Component {
public:
    static constexpr float kPitch = 112;
    static constexpr int kTrackCount = 3;

    struct Track {
        widgets::PushButton* button = nullptr;
        Label* amount = nullptr;
        Node* tick = nullptr;
        Node* noti = nullptr;
    };

    void SetData(const GrowPurchaseData& milestone);
    void OnTouch(int index);

    Label* dayText = nullptr;
    Shape* medal = nullptr;
    std::array<Track, kTrackCount> tracks;

private:
    void ChangeBtn() const;

    const GrowPurchaseData* _milestone = nullptr;
};

// The growth pass: a ladder of days that pay jade once each, over a normal and an advanced page.
class GrowPackage : public Component {
public:
    // The advanced page opens when the best day is past this.
    static constexpr int kLastNormalStage = 1500;

    // The rows are built at the first opening.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangePage(bool isAdvanced);
    void OnRetry() { CheckPage(true); }

    Node* window = nullptr;
    Label* titleText = nullptr;
    Image* banner = nullptr;
    Label* contextText = nullptr;
    Shape* ground = nullptr;
    ScrollView* list = nullptr;
    Node* scrollBar = nullptr;
    // Runs down the ladder as far as the player has come; the cover darkens the rest.
    Node* progress = nullptr;
    Node* cover = nullptr;
    widgets::PushButton* beforeBtn = nullptr;
    widgets::PushButton* nextBtn = nullptr;
    Node* beforeNoti = nullptr;
    Node* nextNoti = nullptr;
    Node* nextLock = nullptr;
    Node* noWifiObj = nullptr;

private:
    void SetList();
    void CheckPage(bool isPlayAnim);
    void Dress() const;
    float GetScrollPos() const;
    void ShakeAnim(bool left);

    std::vector<GrowList*> _growList;
    bool _isNormalPage = true;
    Tween _slide;
    Tween _scroll;
    Tween _shake;
};

GrowList& BuildGrowList(Node& content, int slot);

}  // namespace tavern
