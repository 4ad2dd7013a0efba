#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/text/label.h"

namespace tavern {

// The chatter of the staff and the guests, one bubble at a time. It lives on the field, so it stays with its
// speaker through every camera fit and move.
class SpeechBubbles : public Component {
public:
    struct Speaker {
        // The staff row, which also names the pool of lines.
        std::string name;
        Vec2 head;
    };

    void StartSpeech();
    // Fits the balloon to its text and shows it.
    void ShowAt(Vec2 tip);
    void Hide() { speechObj->SetActive(false); }
    // Where the shown balloon and its tail are on the field; empty while nobody speaks.
    Rect ShownArea() const;

    // In the order of hiring.
    std::vector<Speaker> chaPos;
    // A point at the tip of the tail.
    Node* speechObj = nullptr;
    Node* balloon = nullptr;
    Shape* plate = nullptr;
    Node* speechShout = nullptr;
    Image* tail = nullptr;
    Label* speechText = nullptr;

private:
    Routine Speech();
    Routine StaffSpeaks();
    Routine GuestSpeaks();
    int GetSpeechChaIndex() const;
    void SetSpeechText(std::string_view dataName, bool isGuest);

    RoutineHandle _speech;
};

}  // namespace tavern
