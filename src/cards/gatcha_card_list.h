#pragma once

#include <string_view>

#include "widgets/readouts.h"

namespace tavern {

struct GatchaCardData;

// A card in the collection's grid: a silhouette until it is owned, then its level, copies and marks.
class GatchaCardList : public Component {
public:
    static constexpr Vec2 kSize{112, 148};

    void SetCard(std::string_view id);
    void CallInfoPopup();

protected:
    void OnAdded() override;

private:
    const GatchaCardData* _cardData = nullptr;
    Image* _grade = nullptr;
    Image* _icon = nullptr;
    Node* _owned = nullptr;
    widgets::Gauge* _slider = nullptr;
    Label* _levelText = nullptr;
    Node* _upgradeArrow = nullptr;
    Node* _notiIcon = nullptr;
    Node* _equipIcon = nullptr;
};

// Fills a gauge with an owned card's copies, and answers whether they are enough for its next step.
bool ShowCopies(widgets::Gauge& gauge, std::string_view card);
// A hidden arrow that hops, to say that a card can grow.
Node& AddUpgradeArrow(Node& parent, Vec2 point, Vec2 offset);
void OpenCardInfo(std::string_view card);

}  // namespace tavern
