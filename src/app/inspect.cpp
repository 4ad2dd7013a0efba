/*
 * Reads the page state and a save snapshot through the scene singletons, and answers with empty
 * values while these are null.
 */
#include "app/inspect.h"

#include "flow/game_manager.h"
#include "state/data_manager.h"

namespace tavern {

std::string InspectPageState() {
    return GameManager::instance ? std::string(PageStateName(GameManager::instance->pageState)) : "";
}

SaveDocument InspectSave() {
    return DataManager::instance ? DataManager::instance->Snapshot() : SaveDocument();
}

}  // namespace tavern
