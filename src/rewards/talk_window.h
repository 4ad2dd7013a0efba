#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// What story scenes and the review prompt share: a speaker, a name and a line, advanced by taps or keys.
// Its motions run in real time.
class TalkWindow : public Component {
public:
    void Awake() override;
    void OnEnable() override;

    // Ignored for a moment after opening, so that a player who was busy tapping misses nothing.
    void OnTouch();
    // Ends the talk at once.
    virtual void OnSkip();

    Node* window = nullptr;
    Image* bgImage = nullptr;
    Image* chaImage = nullptr;
    Label* nameText = nullptr;
    Label* textText = nullptr;
    Node* nextBtn = nullptr;

protected:
    enum class Arrival { enter, change, stay };

    virtual void Begin() = 0;
    virtual void Advance() = 0;

    void ShowPortrait(std::string_view bust, Arrival arrival);
    void ShowName(const std::string& name, bool isFirst);
    void ShowLine(const std::string& line, bool isFirst);

private:
    Routine AcceptTouchesSoon();

    bool _isTouch = false;
    Tween _popIn, _entrance, _change, _firstName, _laterName, _firstLine, _laterLine, _nudge;
};

}  // namespace tavern
