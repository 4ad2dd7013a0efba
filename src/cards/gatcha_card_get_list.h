#pragma once

#include <string>
#include <string_view>

#include "engine/tween.h"

namespace tavern {

class CardBursts;
class Image;
class Label;

// The hop with which a tile or an arrow appears, for a node that rests at zero.
Tween HopIn(Node& node);

// A card that turns up on a result popup. Each `time` is the wait before it does.
class GatchaCardGetList : public Component {
public:
    static constexpr float kSide = 112;

    explicit GatchaCardGetList(CardBursts& bursts) : _bursts(bursts) {}

    // How long a first copy of that grade trembles face down before it turns up.
    static double SuspenseSeconds(int grade);

    void SetGetCard(std::string_view id, double time, bool isFirst);
    void SetUpgradeCard(std::string_view id, int beforeLv, double time);
    void SetRevolutionCard(std::string_view id, int exp, double time, bool isResult);
    void SetOffCard();
    // Jumps to the end, unless the card is there already.
    void SetComplete();

protected:
    void OnAdded() override;

private:
    void Dress(std::string_view id, const std::string& caption);
    void Deal(double time, int seals);
    Routine Reveal(double time, int seals);
    Routine FirstOpenAnim(int seals);
    void ShowFace();
    void StartIdleGlow();

    CardBursts& _bursts;
    int _gradeNum = 1;
    Node* _face = nullptr;
    Node* _newMark = nullptr;
    Image* _frame = nullptr;
    Image* _icon = nullptr;
    Image* _cover = nullptr;
    Image* _back = nullptr;
    Image* _rim = nullptr;
    Image* _glow = nullptr;
    Label* _caption = nullptr;
    RoutineHandle _reveal;
    Tween _motion;
    Tween _idle;
};

}  // namespace tavern
