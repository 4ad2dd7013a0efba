#pragma once

#include "widgets/buttons.h"

namespace tavern {

struct DialogList;

// Seen, with its jade still to be taken.
bool IsSceneUnclaimed(const DialogList& scene);

// One entry of the story album.
class DialogReplayList : public Component {
public:
    static constexpr int kRewardCashCount = 5;

    void SetData(const DialogList& scene);
    // Claims the scene's jade or, once that is taken, replays it.
    void OnTouch();

    Image* bg = nullptr;
    Image* thm = nullptr;
    // Hides an unseen scene's first line.
    Node* cover = nullptr;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    widgets::PushButton* baseBtn = nullptr;
    Node* rewardBtn = nullptr;

private:
    void ShowThumbnail(bool isSeen);
    void Claim();

    const DialogList* _scene = nullptr;
};

}  // namespace tavern
