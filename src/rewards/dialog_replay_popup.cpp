/*
 * Filters the scene table into a list of pointers, puts the unclaimed scenes first and gives their
 * number to the recycling list; SceneAt then finds a scene by its index. A change of filter
 * rebuilds the list from the start.
 */
#include "rewards/dialog_replay_popup.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "rewards/dialog_replay_list.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

// In the order of DialogListState, whose value is the index here. The length also makes the filter
// button wrap: (2 + 1) % 3 goes back to 0.
constexpr std::array kFilterKeys = {"DR_StateAll", "DR_StateGet", "DR_StateNoGet"};
constexpr float kRiseHeight = 50;

}  // namespace

void DialogRewardAnim::StartAnim(int count, const Node& over) {
    Node& mark = node();
    amountText->SetText(fmt::format("+ {}", count));
    mark.SetActive(true);
    // A second claim can come while the mark still rises, and the relative move needs a fresh
    // start.
    _rise.Kill();
    mark.position = mark.PositionOver(over);
    _rise = tween::Sequence(mark)
                .Append(tween::MoveY(mark, -kRiseHeight, 1).SetRelative())
                .Join(tween::Fade(mark, 0, 0.9).From(1.0f).SetEase(Ease::inQuad))
                .OnComplete([&mark] { mark.SetActive(false); });
}

void DialogReplayPopup::SetList() {
    const DataManager& data = *DataManager::instance;
    int seenCount = 0;
    _scenes.clear();
    for (const DialogList& row : DialogList::All()) {
        const bool isSeen = data.HasSeenDialog(row.DialogId);
        seenCount += isSeen;
        // A seen scene is left out only under isOff and an unseen one only under isOn, so both
        // pass under all.
        if (_currentState != (isSeen ? DialogListState::isOff : DialogListState::isOn))
            _scenes.push_back(&row);
    }
    // Stable, so each group keeps the table's order.
    std::ranges::stable_partition(_scenes, [](const DialogList* row) { return IsSceneUnclaimed(*row); });

    const std::string count = fmt::format("{}/{}", seenCount, DialogList::CountEntities());
    storyCountText->SetText(InReadingOrder({Tr("DR_CollectCount"), ":", " ", count}));
    currentStateText->SetText(Tr(kFilterKeys.at(static_cast<size_t>(_currentState))));
    emptyNote->SetActive(_scenes.empty());
    scroll->StopMovement();
    scroll->SetCount(_scenes.size());
    scroll->SetOffset(0);
}

void DialogReplayPopup::SetListState() {
    widgets::PlayUi("Btn");
    _currentState =
        static_cast<DialogListState>((static_cast<size_t>(_currentState) + 1) % kFilterKeys.size());
    SetList();
}

}  // namespace tavern
