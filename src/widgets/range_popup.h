#pragma once

#include "widgets/popup.h"

namespace tavern::widgets {

// The popup that tells of one lasting upgrade: its icon, name and level, what it gives from its first level
// to its last, and a line about it.
struct RangePopup {
    static RangePopup On(Node& host, std::string name);

    void ShowLevel(int level, int maxLevel) const;

    // Covers the host and starts hidden. The popup's component goes here.
    Node* node = nullptr;
    Label* titleText = nullptr;
    Image* iconImage = nullptr;
    // Its node holds its plate too.
    Label* lvText = nullptr;
    Label* contextText = nullptr;
    Label* flaverText = nullptr;
};

// The two ends of a range as arguments of a text, coloured from the one to the other in reading order.
struct ColoredRange {
    ColoredRange(const std::string& from, const std::string& to);

    std::string first;
    std::string last;
};

}  // namespace tavern::widgets
