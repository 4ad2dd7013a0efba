#pragma once

#include "widgets/buttons.h"

namespace tavern::widgets {

struct LevelRowLook {
    Sprite icon;
    std::string name;
    std::string description;
    // The buy button's caption, coin and colour.
    std::string caption;
    Sprite currency;
    Tone tone = Tone::buy;
    OnClick onBuy;
    OnClick onInfo;
};

// The row of a lasting upgrade that is bought a level at a time: its icon, which is the "Info" button, its
// level, its effect now and at the next level, and the "Buy" button.
struct LevelRow {
    static constexpr float kHeight = 150;

    // Dresses a node that is kHeight high.
    static LevelRow On(Node& node, LevelRowLook look);

    void ShowLevel(int level) const;
    void ShowEffect(std::string_view now, std::string_view next) const;
    // For good: there is no next effect and no price.
    void ShowMax() const;
    // The flash, the bounce, the sparkles and the sound of a level just bought.
    void LvUpEffect() const;

    Image* thmBase = nullptr;
    Shape* thm = nullptr;
    Label* lvText = nullptr;
    Label* beforeAmount = nullptr;
    Label* afterAmount = nullptr;
    PushButton* btn = nullptr;
    Node* sparkles = nullptr;
};

}  // namespace tavern::widgets
