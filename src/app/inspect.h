#pragma once

#include <string>

#include "platform/save_value.h"

// A look into the running game that changes nothing, for the driver and the tests.
namespace tavern {

// The name of the hub's page state; empty outside the main scene.
std::string InspectPageState();

// What a save now would hold; empty outside the main scene.
SaveDocument InspectSave();

}  // namespace tavern
