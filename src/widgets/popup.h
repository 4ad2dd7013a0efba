#pragma once

#include "widgets/buttons.h"

namespace tavern::widgets {

// What a popup's close button closes, unless it is told otherwise: the nearest of these above it.
class PopupOwner : public Component {
public:
    virtual void ClosePopup() = 0;
};

struct PopupLook {
    // A text key; without one the title is left for the popup to write.
    std::string_view title;
    float width = 570;
    float height = 480;
    // The main screen's dark ground instead of paper, for pages that hold lists of rows.
    bool dark = false;
    bool closeButton = true;
    OnClick onClose;
    bool popsIn = true;
    // A dim background of its own, for a popup that no host shows.
    bool dim = false;
};

struct PopupFrame {
    // Covers the whole host and starts hidden. The popup's component goes here.
    Node& node;
    // The framed window in its middle.
    Node& window;
    // The room under the title: 48 narrower and 108 lower than the window.
    Node& body;
    Label& title;
    // Null without a close button.
    Node* close;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return node.Add<T>(std::forward<Args>(args)...);
    }
};

PopupFrame Popup(Node& host, std::string name, PopupLook look);
// A popup that takes nearly the whole screen, for lists.
PopupFrame Page(Node& host, std::string name, std::string_view title, OnClick onClose = {});

// Lets a window that holds a list take most of the extra height of a tall screen.
void GrowWithScreen(Node& window);

// A cross, named "Close", on the top right corner of `window`.
Node& CloseButton(Node& window, OnClick onClose);

// The place of one of `count` equal buttons along the bottom of `body`, counted in reading order.
Node& FooterSlot(Node& body, std::string name, int index = 0, int count = 1);
inline constexpr float kFooterHeight = 76;

}  // namespace tavern::widgets
