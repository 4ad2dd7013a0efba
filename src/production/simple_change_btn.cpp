/*
 * Swaps a page between its two lists and keeps the button's look in step. No flag is held here:
 * which list is active is itself the state, and OnTouch flips it, stores the choice and raises the
 * event that redraws the button.
 */
#include "production/simple_change_btn.h"

#include "production/row_list.h"
#include "state/data_manager.h"
#include "widgets/buttons.h"

namespace tavern {
namespace {

// The list that comes up starts this far down and springs into place.
constexpr float kEntryDrop = 120;

}  // namespace

bool SimpleChangeBtn::IsSimple() const {
    return simpleList.node().activeSelf();
}

void SimpleChangeBtn::OnTouch() {
    DataManager& data = *DataManager::instance;
    const bool isSimple = !IsSimple();
    (baseList.type == DataType::build ? data.isBuildSimple : data.isGuardianSimple) = isSimple;
    // From here until the next line neither list is active. The new choice was worked out
    // beforehand, because IsSimple follows the nodes.
    ShownList().node().SetActive(false);
    (isSimple ? simpleList : baseList).node().SetActive(true);
    // ShownList now answers with the list that has just come up.
    ShownList().view.SetOffset(-kEntryDrop);
    switched.Raise();
}

void BuildCompactSwitch(Node& node, SimpleChangeBtn& lists) {
    widgets::PushButton& button = widgets::IconButton(node, {}, [&lists] {
        widgets::PlayUi("Btn");
        lists.OnTouch();
    });
    const auto show = [&button, &lists] {
        button.icon->sprite = lists.IsSimple() ? "ui/compact" : "ui/list";
        button.node().Get<Shape>()->color = lists.IsSimple() ? theme::kRose : theme::kRow;
    };
    lists.switched.Subscribe(button, show);
    // The event is raised only by a switch, so the first look has to be set by hand.
    show();
}

}  // namespace tavern
