#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/card_side.h"
#include "flow/page_state.h"
#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {

class CardRack;
class GatchaCardList;
class GatchaRevolution;
class GatchaUpgrade;
class RecyclingList;
struct CardLevelUps;

// The card collection, one side at a time: its cards, its equip slots and what they add.
class GatchaMain : public Component, public IClosePopup {
public:
    // One of the side's two bonus totals.
    struct Total {
        Label* name = nullptr;
        widgets::IconAmount readout{};
    };

    void OnEnable() override { Set(false); }
    void OnDisable() override;

    // Leaves change mode, or else the page.
    void OnClose() override;
    // What any way of closing the page must do.
    void OnCloseFromEscape();
    void OnAllEnhance();
    void GoToGatcha();
    // To the other side.
    void GoTo();
    // A tap on a slot.
    void CallInfoPopup(int index);

    // With no slot free, the player is asked which card to swap out: change mode.
    void EquipCard(const std::string& cardName);
    void UnEquipCard(const std::string& cardName);
    // Redraws the tiles, the slots and the totals.
    void RenewalCard();
    void CheckUpgradeNoti();

    CardSide side;
    std::vector<std::string> cards;  // the side's, in table order

    Node* page = nullptr;
    Node* equip = nullptr;
    Label* titleText = nullptr;
    std::array<CardRack*, 2> racks{};  // by SideIndex
    Total equipTotal;
    Total getTotal;
    RecyclingList* list = nullptr;
    widgets::PushButton* switchBtn = nullptr;
    widgets::PushButton* enhanceBtn = nullptr;
    widgets::PushButton* drawBtn = nullptr;
    Node* notiGet = nullptr;
    Node* notiEnhance = nullptr;
    Node* changeObj = nullptr;
    Label* changeText = nullptr;
    GatchaCardList* changeCard = nullptr;
    GatchaUpgrade* gatchaUpgrade = nullptr;
    GatchaRevolution* gatchaRevolution = nullptr;

private:
    void Set(bool isSwitch);
    void SetPage();
    void SlideIn(bool isSwitch);
    void CheckGoBtn();
    CardRack& Rack() const;
    std::string SideText(std::string_view name) const;

    void AllRevolution();
    void AllEnhance();
    CardLevelUps LevelUpAll() const;

    void ChangeCard(int index, const std::string& entry);
    bool IsChanging() const { return !_changeCardName.empty(); }
    // An empty name ends change mode.
    void SetChangeMode(std::string cardName);

    std::string _changeCardName;
    Tween _slide;
};

}  // namespace tavern
