#pragma once

#include <vector>

#include "widgets/buttons.h"

namespace tavern {

class BeefUpList;
class ScrollView;
struct BeefUpData;
struct MainScreen;

// The enhancement page: the kinds of hotteok on one tab, the tavern's looks on the other.
class BeefUp : public Component {
public:
    static constexpr float kCardPitch = 185;
    static constexpr float kCardGap = 15;

    // One set of enhancements: its tab, its row of cards and its bonus in the header.
    struct Set {
        widgets::PushButton* tab = nullptr;
        ScrollView* scroll = nullptr;
        std::vector<BeefUpList*> cards;
        Label* amount = nullptr;
        // The factor that `amount` last settled on.
        double shownFactor = 1;
    };

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void SelectTab(bool isBuild);

    // The lower part of the main screen, all of which it covers but the wallet.
    const Node* panel = nullptr;
    Node* sheet = nullptr;
    Label* gradeAmount = nullptr;
    Set gold;
    Set build;
    // They show the current kind of hotteok.
    std::vector<Image*> goldIcons;

private:
    void SetIcon();
    Routine TextAnim();
};

void BuildBeefUp(MainScreen& screen);
BeefUpList& BuildBeefUpCard(Node& node, const BeefUpData& row);

}  // namespace tavern
