#pragma once

#include "rewards/talk_window.h"
#include "widgets/readouts.h"

namespace tavern {

struct DialogData;

// Plays the story scene that the hub's `dialogId` names. A scene counts as seen from the moment it opens.
class Dialog : public TalkWindow {
public:
    void OnSkip() override;

    widgets::Gauge* progress = nullptr;

private:
    void Begin() override;
    void Advance() override;
    void RecordSeen(const std::string& id);
    // `previous` is null for a scene's first line.
    void Draw(const DialogData* previous);

    const DialogData* _data = nullptr;
    int _dialogCount = 0;
    int _nowCount = 0;
    bool _isReplay = false;
    bool _isRebirthDialog = false;
    Tween _progressMotion;
};

}  // namespace tavern
