#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/buttons.h"
#include "widgets/popup.h"

// The one shape of the services' notices: a picture, a few lines of text and buttons.
namespace tavern {

struct NoticeLook {
    // A text key.
    std::string_view title;
    // None when empty.
    std::string_view picture;
    float textHeight = 130;
    // Room between the text and the buttons.
    float extraHeight = 0;
    // A popup host brings its own dim background, and closes the notice from its cross.
    bool isHosted = false;
};

struct NoticeButton {
    const char* name;
    std::string_view textKey;
    widgets::Tone tone;
    widgets::OnClick onTap;
};

// A notice's parts. It starts hidden.
struct Notice : widgets::PopupFrame {
    // Lines the buttons up along the bottom, in reading order.
    std::vector<widgets::PushButton*> AddButtons(std::initializer_list<NoticeButton> buttons) const;

    Label& text;
    Node& extra;
};

// The same action, with the sound of a button.
widgets::OnClick WithClick(widgets::OnClick action);

Notice BuildNotice(Node& host, std::string name, const NoticeLook& look);

}  // namespace tavern
