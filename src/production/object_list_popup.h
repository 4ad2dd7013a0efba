#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "widgets/graded_icon.h"
#include "widgets/readouts.h"

namespace tavern {

class RecyclingList;

// One cell of the collection grid.
struct ObjectListList {
    Node* node;
    widgets::GradedIcon icon;
    // Stands in for the picture of an achievement that is not reached.
    Node* secret;
};

// The collection grid: every achievement, those not reached as blanks, or every upgrade that is owned.
class ObjectListPopup : public Component {
public:
    void Awake() override;

    // Fills the grid, as many cells to a line as the window's width allows.
    void SetPopup(bool isAchieve);
    // Shows an item in a cell and names the cell after it.
    void SetData(const ObjectListList& cell, int index) const;
    // Opens the information popup of an achievement or an upgrade.
    void OnTouch(const std::string& dataName) const;

    Node* window = nullptr;
    Label* titleText = nullptr;
    widgets::Gauge* progressBar = nullptr;
    RecyclingList* scroll = nullptr;

private:
    void ListAchievements();
    void ListUpgrades();
    void ShowShare(const char* captionKey, int count, int total);

    std::vector<std::string> _names;
    bool _isCurrentAchieve = false;
};

ObjectListPopup& BuildObjectList(Node& host);

}  // namespace tavern
