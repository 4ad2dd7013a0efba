#pragma once

#include <functional>

#include "engine/node.h"

namespace tavern {

// What plays between a draw button and its cards: a map unrolls, Velka points, and the view dives in.
class GatchaHandEffect : public Component {
public:
    // `onLanded` is called when the effect is over and hidden.
    void CallEffect(std::function<void()> onLanded);

    Node* panel = nullptr;
    Node* map = nullptr;
    Node* mask = nullptr;
    Node* roller = nullptr;
    Node* hand = nullptr;
    Node* fade = nullptr;

private:
    void SetRect(float height);
    static Vec2 SetResultPos();
};

}  // namespace tavern
