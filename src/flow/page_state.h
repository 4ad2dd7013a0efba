#pragma once

#include <string_view>

namespace tavern {

// What has the player's attention, and so what the back key does.
enum class PageState {
    main,
    mainOther,
    subpage,
    popup,
    welcomeBack,
    rewardAD,
    endPopup,
    getReward,
    noCashPopup,
    dialog,
    mainpage,
    savingMode,
    dailyRewarding,
    profile,
    welcomeBackBonus,
    gatcha,
    gatchaHand,
    confirmPopup,
    hurdle,
    noneEscape,
};

std::string_view PageStateName(PageState state);

// A card screen that the back key closes, whatever else is open.
class IClosePopup {
public:
    virtual void OnClose() = 0;

protected:
    ~IClosePopup() = default;
};

}  // namespace tavern
