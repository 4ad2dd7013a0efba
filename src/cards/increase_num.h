#pragma once

#include <deque>

#include "amount/big_amount.h"
#include "engine/node.h"

namespace tavern {

class Image;
class Label;

// The toast that counts a card bonus from its old value to its new one. Requests wait their turn.
class IncreaseNum : public Component {
public:
    // `index` is a CardBonus; the amounts are percents.
    void StartIncreaseEffect(bool isShort, int index, const BigAmount& before, const BigAmount& after);

    Node* panel = nullptr;
    Node* bg = nullptr;
    Node* texts = nullptr;
    Image* icon = nullptr;
    Image* arrow = nullptr;
    Label* nameText = nullptr;
    Label* amountText = nullptr;
    Label* increaseText = nullptr;

private:
    struct Entry {
        bool isShort;
        int index;
        BigAmount before;
        BigAmount after;
    };

    Routine ShowQueue();
    void PopupOn(const Entry& entry);
    Routine Close();

    std::deque<Entry> _queue;
    RoutineHandle _showing;
};

}  // namespace tavern
