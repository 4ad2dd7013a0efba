#pragma once

#include <vector>

#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {

class AchieveList;
class ScrollView;

// The achievement page: a row for each counter, the nearest to its goal first, and the jade that every few
// claims earn.
class AchievePopup : public Component {
public:
    static constexpr float kRowHeight = 132;
    static constexpr float kRowPitch = kRowHeight + theme::kGap;
    static constexpr Color kBarColor = theme::kJade;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The level reward's button.
    void OnTouch();
    void CallAllPopup();

    ScrollView* scroll = nullptr;
    Label* levelText = nullptr;
    widgets::Gauge* progressBar = nullptr;
    widgets::PushButton* btnReward = nullptr;
    Node* notiIcon = nullptr;

private:
    void Renewal(bool isAnimated);
    void ListSort(bool isAnimated);
    Routine KeepRowsFresh();

    std::vector<AchieveList*> _list;
};

}  // namespace tavern
