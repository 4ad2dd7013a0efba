/*
 * Finds out which enabled areas overlap and tells their listeners who came and who left. CheckAll
 * measures every area before the first listener runs, so that all comparisons use the same moment,
 * then calls Check on each area that has listeners. `_inside` holds the nodes already announced,
 * which keeps `entered` from being raised again while an overlap lasts.
 */
#include "engine/trigger_area.h"

#include <algorithm>

namespace tavern {
namespace {

std::vector<Handle<TriggerArea>> enabledAreas;

}  // namespace

void TriggerArea::OnEnable() {
    enabledAreas.emplace_back(this);
    // Nowhere until it has been measured: a pooled area must not strike where it last was.
    _bounds = {};
}

void TriggerArea::OnDisable() {
    std::erase(enabledAreas, Handle(this));
    _inside.clear();
}

void TriggerArea::CheckAll() {
    // A copy, since listeners show and hide areas.
    static std::vector<Handle<TriggerArea>> areas;
    areas = enabledAreas;
    for (const auto& area : areas) area->_bounds = area->node().ToCanvas().Bounds(area->node().LocalRect());
    for (const auto& area : areas) {
        // An earlier listener may have destroyed this area, so the handle is tested again.
        if (area && (area->entered.HasListeners() || area->left.HasListeners())) area->Check(areas);
    }
    areas.clear();
}

void TriggerArea::Check(const std::vector<Handle<TriggerArea>>& areas) {
    const auto touches = [this](const TriggerArea* other) {
        return other && other != this && _bounds.Overlaps(other->_bounds) && IsRunning() &&
               other->IsRunning() && !_bounds.Empty() && !other->_bounds.Empty();
    };
    for (size_t i = 0; i < _inside.size();) {
        Node* other = _inside[i].Get();
        if (other && touches(other->Get<TriggerArea>())) {
            ++i;
            continue;
        }
        // Erased before the event, so listeners see an up-to-date inside(). The index stays put
        // because the next entry moves into its place, and it copes with a listener that empties
        // the list by disabling this area. A destroyed node goes without an event.
        _inside.erase(_inside.begin() + i);
        if (other) left.Raise(*other);
    }
    for (const auto& area : areas) {
        if (!touches(area.Get())) continue;
        if (std::ranges::find(_inside, &area->node(), &Handle<Node>::Get) != _inside.end()) continue;
        _inside.emplace_back(area->node());
        entered.Raise(area->node());
    }
}

}  // namespace tavern
