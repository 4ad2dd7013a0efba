#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/tween.h"
#include "engine/ui/recycling_list.h"

namespace tavern {

struct DialogList;

// Which scenes the album lists: all, the seen ones or the unseen ones.
enum class DialogListState { all, isOn, isOff };

// The jade that rises from a claimed entry. The album has one, since the entry itself moves away.
class DialogRewardAnim : public Component {
public:
    void StartAnim(int count, const Node& over);

    Label* amountText = nullptr;

private:
    Tween _rise;
};

// The story album: every scene, with its jade to claim and then its replay.
class DialogReplayPopup : public Component {
public:
    void OnEnable() override { SetList(); }

    // Lists the scenes anew, those with unclaimed jade first, and goes back to the top.
    void SetList();
    // The filter button.
    void SetListState();
    const DialogList& SceneAt(int index) const { return *_scenes.at(index); }

    RecyclingList* scroll = nullptr;
    Label* storyCountText = nullptr;
    Label* currentStateText = nullptr;
    Node* emptyNote = nullptr;
    DialogRewardAnim* anim = nullptr;

private:
    DialogListState _currentState = DialogListState::all;
    std::vector<const DialogList*> _scenes;
};

}  // namespace tavern
